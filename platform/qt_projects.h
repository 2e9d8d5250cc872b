// The real recent-projects store.
#pragma once

#include "platform/projects.h"

namespace tarnwick {

// QSettings in the desktop's usual place for the user's configuration (on Linux
// ~/.config/Tarnwick/Tarnwick.ini), key "recentProjects".
class QtRecentStore : public RecentStore {
  public:
    QStringList Load() const override;
    void Save(const QStringList& folders) override;
};

}  // namespace tarnwick
