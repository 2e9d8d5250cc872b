// The file-system operations the save uses. RealFileOps (real_file_ops.h) does them on disk; tests
// may hand the save an in-memory fake.
#pragma once

#include <QByteArray>
#include <QString>

namespace tarnwick {

class FileOps {
  public:
    virtual ~FileOps() = default;

    // True only for an existing file; false for a folder or a missing path.
    virtual bool FileExists(const QString& path) const = 0;

    // Creates one folder level. False on failure (an existing folder counts as one); the save
    // passes such failures over.
    virtual bool CreateFolder(const QString& path) = 0;

    // Copies a file, replacing an existing target. False on failure.
    virtual bool CopyFile(const QString& from, const QString& to) = 0;

    // Copies the folder tree `from` into `to`: creates `to` with every missing level, then copies
    // every sub-folder and file, replacing existing files and deleting nothing; a file that cannot
    // be copied is passed over. Throws UserError with "The specified path was not found" when
    // `from` is no folder, "The source directory is the same as the destination directory" when
    // both name the same folder, or the system's text for a path it rejects.
    virtual void CopyTree(const QString& from, const QString& to) = 0;

    // Replaces the file's content with `bytes`, all or nothing: the old file stays as it was when
    // the write fails. Throws UserError "Cannot create file \"<path>\". <reason>" on failure.
    virtual void WriteFile(const QString& path, const QByteArray& bytes) = 0;
};

}  // namespace tarnwick
