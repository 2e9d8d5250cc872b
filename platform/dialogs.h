// Modal boxes the handlers use. The Qt versions are in qt_dialogs.h; tests use fakes.
#pragma once

#include <QString>

namespace tarnwick {

// The error box: titled with the application title, error icon, one OK button. `text` is shown as
// given (the caller has already applied the full-stop rule).
class ErrorBox {
  public:
    virtual ~ErrorBox() = default;
    virtual void ShowError(const QString& text) = 0;
};

// A Yes/No question: no icon, titled with the application title, Yes the default, centred on the
// screen. True only for Yes.
class QuestionBox {
  public:
    virtual ~QuestionBox() = default;
    virtual bool AskYesNo(const QString& text) = 0;
};

// A modal folder picker showing `caption` as its instruction; folders only, no new-folder button.
// Returns the chosen folder's path, or an empty string when cancelled.
class FolderPicker {
  public:
    virtual ~FolderPicker() = default;
    virtual QString PickFolder(const QString& caption) = 0;
};

}  // namespace tarnwick
