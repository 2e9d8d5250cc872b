// The real project reader and recent-projects store.
#pragma once

#include "platform/projects.h"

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

}  // namespace tarnwick
