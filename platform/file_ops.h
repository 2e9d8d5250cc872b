// The file system as the program uses it: the save (folders, framework files, the page and its
// backup) and reopening a project (what a path is, the page's bytes). RealFileOps
// (real_file_ops.h) does it on disk; tests hand the program an in-memory fake.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tarnwick {

// How WriteFile treats what is already at the path.
struct WriteRules {
    // A symbolic link at the path is replaced by the new file, its target left untouched. Off:
    // the link's target is written and the link stays, as editors do.
    bool replaceLink = false;
    // When the folder cannot take the temporary file of an all-or-nothing write, an existing
    // writable file is rewritten in place instead (no longer all or nothing).
    bool inPlaceFallback = false;
};

class FileOps {
  public:
    // ReadFile's limit for files the program ships itself (the framework files it copies).
    static constexpr qint64 kNoLimit = -1;

    virtual ~FileOps() = default;

    // True only for an existing file (through links); false for a folder or a missing path.
    virtual bool IsFile(const QString& path) const = 0;
    // True only for an existing folder (through links).
    virtual bool IsFolder(const QString& path) const = 0;
    // False when the folder's entries cannot be listed (no permission, gone, not a folder).
    virtual bool CanReadFolder(const QString& path) const = 0;
    // The file's size in bytes as the file system reports it, -1 when it cannot be told. Only a
    // hint: some files report 0 and yield without end, so ReadFile is what bounds a read.
    virtual qint64 FileSize(const QString& path) const = 0;

    // Creates one folder level; a symbolic link in its place is replaced by the folder. False on
    // failure (an existing folder counts as one); the save passes such failures over.
    virtual bool CreateFolder(const QString& path) = 0;

    // Copies a file, replacing an existing target as a file of its folder (a link in its place
    // is replaced, its target untouched), all or nothing. False on failure, with the system's
    // reason in `why` when given.
    virtual bool CopyFile(const QString& from, const QString& to, QString* why = nullptr) = 0;

    // Copies the folder tree `from` into `to`: creates `to` with every missing level, then copies
    // every sub-folder and file as CopyFile does, replacing existing files and deleting nothing;
    // a file or folder that cannot be made is passed over and, when `failed` is given, added to
    // it as "path: reason". Throws UserError with "The specified path was not found" when `from`
    // is no folder, "The source directory is the same as the destination directory" when both
    // name the same folder, or the system's text for a path it rejects.
    virtual void CopyTree(const QString& from, const QString& to,
                          QStringList* failed = nullptr) = 0;

    // The content of a regular file: all of it, or its first `limit` + 1 bytes when it holds
    // more, so that the caller can tell it is too long without reading further, whatever size
    // the file claims. Never waits for a writer: a FIFO, device or socket put where a file was
    // expected is refused. Throws UserError "Cannot open file \"<path>\". <reason>".
    virtual QByteArray ReadFile(const QString& path, qint64 limit) const = 0;

    // Replaces the file's content with `bytes`, all or nothing: the old file stays as it was when
    // the write fails (see WriteRules for the exceptions). Throws UserError
    // "Cannot create file \"<path>\". <reason>" on failure.
    virtual void WriteFile(const QString& path, const QByteArray& bytes, WriteRules rules = {}) = 0;
};

}  // namespace tarnwick
