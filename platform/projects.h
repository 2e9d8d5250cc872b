// What the recent-projects list asks of the outside world. The Qt version is in qt_projects.h;
// tests use fakes. Reading a project back goes through FileOps (file_ops.h).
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

}  // namespace tarnwick
