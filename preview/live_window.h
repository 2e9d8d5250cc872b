// The live preview window: shows the pages the editor sends over its local socket, each as it
// would be saved, keeping the scroll position from one page to the next.
#pragma once

#include <QByteArray>
#include <QLocalSocket>
#include <QString>
#include <QTimer>
#include <QWebEngineView>
#include <optional>

#include "live/live_protocol.h"
#include "preview/project_scheme.h"

namespace tarnwick {

class LivePreviewWindow : public QWebEngineView {
    Q_OBJECT
  public:
    // Connects to the editor's server `serverName` and introduces itself with `token`.
    LivePreviewWindow(const QString& serverName, const QByteArray& token,
                      QWidget* parent = nullptr);

    // With `on`, each page records when the framework started and finished its work, and the
    // Shown message carries those times (for the benchmark).
    void RecordTimings(bool on);

  signals:
    void PageShown(qint64 serial);
    // The editor went away: nothing more will come.
    void EditorGone();

  private:
    void ReadMessages();
    void ShowPage(const live::Page& page);
    void PageLoaded();
    void Painted(const QString& times);

    QLocalSocket socket_;
    live::Reader reader_{live::kPreviewAccepts};
    ProjectSchemeHandler handler_;
    std::optional<live::Page> waiting_;  // the latest page that came in during a load
    bool loading_ = false;
    qint64 serial_ = 0;  // of the page being shown
    int keepY_ = 0;
    QTimer stuck_;  // a page whose frame never reports still lets the next one in
};

}  // namespace tarnwick
