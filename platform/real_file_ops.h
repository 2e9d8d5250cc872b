// The program's file operations on the real file system.
#pragma once

#include "platform/file_ops.h"

namespace tarnwick {

class RealFileOps : public FileOps {
  public:
    bool IsFile(const QString& path) const override;
    bool IsFolder(const QString& path) const override;
    bool CanReadFolder(const QString& path) const override;
    qint64 FileSize(const QString& path) const override;
    bool CreateFolder(const QString& path) override;
    bool CopyFile(const QString& from, const QString& to, QString* why = nullptr) override;
    void CopyTree(const QString& from, const QString& to, QStringList* failed = nullptr) override;
    QByteArray ReadFile(const QString& path, qint64 limit) const override;
    void WriteFile(const QString& path, const QByteArray& bytes, WriteRules rules = {}) override;
};

// The text of a failed page write, as the user sees it (before the full-stop rule).
QString CannotCreateFileText(const QString& path, const QString& reason);

}  // namespace tarnwick
