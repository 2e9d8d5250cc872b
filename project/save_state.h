// The save state of a run: the page path and the chosen folder. The main window keeps them in two
// hidden line edits (app/hidden_save_fields.h); tests keep them in memory.
#pragma once

#include <QString>

namespace tarnwick {

class SaveFields {
  public:
    virtual ~SaveFields() = default;
    // Empty until a first save has got a folder; once set, every save is a later save.
    virtual QString PagePath() const = 0;
    virtual void SetPagePath(const QString& path) = 0;
    // First the chosen folder as the picker returned it, then that folder's html sub-folder.
    virtual QString Folder() const = 0;
    virtual void SetFolder(const QString& folder) = 0;
};

class MemorySaveFields : public SaveFields {
  public:
    QString PagePath() const override { return pagePath_; }
    void SetPagePath(const QString& path) override { pagePath_ = path; }
    QString Folder() const override { return folder_; }
    void SetFolder(const QString& folder) override { folder_ = folder; }

  private:
    QString pagePath_, folder_;
};

}  // namespace tarnwick
