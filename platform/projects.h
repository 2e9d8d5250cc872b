// What reopening a project, the recent-projects list and the live preview ask of the outside
// world. The Qt versions are in qt_projects.h; tests use fakes.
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

// Starts the live preview program, pointed at the editor's local server, with `token` in its
// environment (not its command line, which every user of the machine can read).
class LivePreviewLauncher {
  public:
    virtual ~LivePreviewLauncher() = default;
    // Throws UserError when the program cannot be started.
    virtual void Start(const QString& serverName, const QByteArray& token) = 0;
    // True while the program last started has not ended.
    virtual bool Running() const = 0;
};

}  // namespace tarnwick
