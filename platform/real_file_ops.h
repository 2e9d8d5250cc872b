// The save's file operations on the real file system.
#pragma once

#include "file_ops.h"

namespace tarnwick {

class RealFileOps : public FileOps {
  public:
    bool FileExists(const QString& path) const override;
    bool CreateFolder(const QString& path) override;
    bool CopyFile(const QString& from, const QString& to) override;
    void CopyTree(const QString& from, const QString& to) override;
    void WriteFile(const QString& path, const QByteArray& bytes) override;
};

// The text of a failed page write, as the user sees it (before the full-stop rule).
QString CannotCreateFileText(const QString& path, const QString& reason);

}  // namespace tarnwick
