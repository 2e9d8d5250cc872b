// The real project reader, recent-projects store and live preview launcher.
#pragma once

#include <QPointer>
#include <QProcess>

#include "projects.h"

namespace tarnwick {

class RealProjectFiles : public ProjectFiles {
  public:
    bool IsFolder(const QString& path) const override;
    bool IsFile(const QString& path) const override;
    bool CanReadFolder(const QString& path) const override;
    qint64 FileSize(const QString& path) const override;
    QByteArray ReadFile(const QString& path) const override;
};

// QSettings in the desktop's usual place for the user's configuration (on Linux
// ~/.config/Tarnwick/Tarnwick.conf), key "recentProjects".
class QtRecentStore : public RecentStore {
  public:
    QStringList Load() const override;
    void Save(const QStringList& folders) override;
};

// `program --live SERVER`, a child process of the editor: it ends with the editor at the latest.
class QtLivePreviewLauncher : public LivePreviewLauncher {
  public:
    explicit QtLivePreviewLauncher(QString program) : program_(std::move(program)) {}
    ~QtLivePreviewLauncher() override;
    void Start(const QString& serverName, const QByteArray& token) override;
    bool Running() const override;

  private:
    QString program_;
    QPointer<QProcess> process_;
};

}  // namespace tarnwick
