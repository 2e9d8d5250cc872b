// What reopening a project and the recent-projects list ask of the outside world. The Qt versions
// are in qt_projects.h; tests use fakes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tarnwick {

// Reading a project folder back.
class ProjectFiles {
  public:
    virtual ~ProjectFiles() = default;
    virtual bool IsFolder(const QString& path) const = 0;
    virtual bool IsFile(const QString& path) const = 0;
    // False when the folder's entries cannot be listed (no permission, gone, not a folder).
    virtual bool CanReadFolder(const QString& path) const = 0;
    // The file's size in bytes, -1 when it cannot be told.
    virtual qint64 FileSize(const QString& path) const = 0;
    // The whole file. Throws UserError "Cannot open file \"<path>\". <reason>" on failure.
    virtual QByteArray ReadFile(const QString& path) const = 0;
};

// Where the recent-projects list is kept between runs, newest first.
class RecentStore {
  public:
    virtual ~RecentStore() = default;
    virtual QStringList Load() const = 0;
    virtual void Save(const QStringList& folders) = 0;
};

}  // namespace tarnwick
