// The last project folders opened or saved, newest first, kept between runs.
#pragma once

#include <QStringList>

namespace tarnwick {

class RecentStore;

class RecentProjects {
  public:
    static constexpr int kMaxCount = 8;

    explicit RecentProjects(RecentStore& store) : store_(store) {}

    // Newest first, at most kMaxCount, no folder twice.
    QStringList Folders() const;
    // Puts `folder` first, dropping an earlier mention and the oldest beyond kMaxCount.
    void Add(const QString& folder);
    void Remove(const QString& folder);

  private:
    RecentStore& store_;
};

}  // namespace tarnwick
