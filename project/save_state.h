// The save state of a run: where the next save writes, and how. The main window shows it in two
// hidden line edits (app/hidden_save_fields.h); everything else reads and changes it here.
#pragma once

#include <QObject>
#include <QString>

#include "project/page_format.h"

namespace tarnwick {

class SaveState : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // Empty until a first save has written its page; once set, every save is a later save.
    QString PagePath() const { return pagePath_; }
    void SetPagePath(const QString& path) { Set(pagePath_, path); }
    // First the chosen folder as the picker returned it, then that folder's html sub-folder.
    QString Folder() const { return folder_; }
    void SetFolder(const QString& folder) { Set(folder_, folder); }
    // The reopened page had no line break before "</body>" (a first save's form): its next save
    // writes that form again, so that saving without a change gives the same page.
    bool NextSaveWithoutBreak() const { return withoutBreak_; }
    void SetNextSaveWithoutBreak(bool on) { withoutBreak_ = on; }

    // A kept session's text was put back with changes that its page does not have and that undo
    // can no longer take back: it counts as unsaved until the next save or opened project.
    bool RestoredUnsaved() const { return restoredUnsaved_; }
    void SetRestoredUnsaved(bool on) { restoredUnsaved_ = on; }
    // The editor text has just been written as the page, or a page opened into it.
    void MarkSaved() {
        restoredUnsaved_ = false;
        emit Saved();
    }

    // How the next save writes the page.
    SaveKind NextSaveKind() const {
        return pagePath_.isEmpty() || withoutBreak_ ? SaveKind::First : SaveKind::Later;
    }

  signals:
    // The page path or the folder changed.
    void Changed();
    // MarkSaved was called.
    void Saved();

  private:
    void Set(QString& field, const QString& value) {
        if (field == value) return;
        field = value;
        emit Changed();
    }

    QString pagePath_, folder_;
    bool withoutBreak_ = false;
    bool restoredUnsaved_ = false;
};

}  // namespace tarnwick
