/*
 * Keeps the recent-projects list in the store cleaned up: every read normalizes paths, drops empty
 * and repeated entries and stops at kMaxCount, and Add and Remove rewrite the store from that
 * cleaned list.
 */
#include "project/recent_projects.h"

#include <QDir>

#include "platform/projects.h"

namespace tarnwick {
namespace {

// "/a/b/" and "/a/./b" are the same folder as "/a/b".
QString Normal(const QString& folder) {
    return QDir::cleanPath(folder);
}

}  // namespace

QStringList RecentProjects::Folders() const {
    QStringList folders;
    for (const QString& f : store_.Load()) {
        const QString folder = Normal(f);
        // Stored "/a/b/", "/a/./b" and "/c" read back as "/a/b" and "/c".
        if (!f.isEmpty() && !folders.contains(folder)) folders.append(folder);
        if (folders.size() == kMaxCount) break;
    }
    return folders;
}

void RecentProjects::Add(const QString& folder) {
    QStringList folders = Folders();
    folders.removeAll(Normal(folder));
    folders.prepend(Normal(folder));
    store_.Save(folders.mid(0, kMaxCount));
}

void RecentProjects::Remove(const QString& folder) {
    QStringList folders = Folders();
    folders.removeAll(Normal(folder));
    store_.Save(folders);
}

}  // namespace tarnwick
