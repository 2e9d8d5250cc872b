// The preview window: one saved page in a bare web view, reloaded whenever the page file changes.
// The page sees its own folder and nothing outside it.
#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QString>
#include <QTimer>
#include <QWebEngineView>

#include "preview/project_scheme.h"

namespace tarnwick {

class PreviewWindow : public QWebEngineView {
    Q_OBJECT
  public:
    // `pagePath` is a local file path, as the save records it.
    explicit PreviewWindow(const QString& pagePath, QWidget* parent = nullptr);

    static constexpr int kLeft = 20, kTop = 20, kWidth = 513, kHeight = 600;

  signals:
    // After each reload caused by a change of the page file (for tests and curious users).
    void PageReloaded();

  private:
    void Watch();
    void ReloadIfChanged();

    QString path_;
    ProjectSchemeHandler handler_;
    QByteArray shownContent_;  // the page file as last loaded
    QFileSystemWatcher watcher_;
    QTimer settle_;  // a save touches the folder several times: reload once it is done
};

}  // namespace tarnwick
