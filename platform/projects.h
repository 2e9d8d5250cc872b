// What the recent-projects list and the live preview ask of the outside world. The Qt versions
// are in qt_projects.h; tests use fakes. Reading a project back goes through FileOps (file_ops.h).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tarnwick {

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
