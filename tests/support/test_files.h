// Files for tests on disk: whole-file reads and writes, and a folder made read-only for a while.
#pragma once

#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace tarnwick {

// The whole file, or "<missing>" when it cannot be read.
inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Writes `content` as the whole file, making its folders first.
inline void PutFile(const QString& path, const QByteArray& content) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(content), content.size());
}

// While alive, `folder` (inside `parent`) cannot be written by this thread; afterwards it is the
// owner's to write again. As root, permissions bind only once the file-system user is someone
// else, so the thread takes the nobody user meanwhile.
class ReadOnlyFolder {
  public:
    ReadOnlyFolder(const QString& parent, const QString& folder) : folder_(folder) {
        // The file-system group stays root's, so the group may read and enter too.
        QFile::setPermissions(parent, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                          QFile::ExeOther);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        if (asRoot_) setfsuid(65534);
    }
    ~ReadOnlyFolder() {
        if (asRoot_) setfsuid(0);
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  private:
    QString folder_;
    bool asRoot_ = geteuid() == 0;
};

}  // namespace tarnwick
