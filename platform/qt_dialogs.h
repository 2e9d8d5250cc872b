// The real boxes, on Qt Widgets. The error box and the folder picker belong to a window: the one
// given, else the one found when they are shown (OwnerWindow), so that they can be made before
// the main window exists.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/dialogs.h"

namespace tarnwick {

// The window a box shown now belongs to: a modal box already open, else the active window, else
// the program's visible main window (a report that arrives while another program has the focus
// still sits over the editor); null when there is none.
QWidget* OwnerWindow();

class QtErrorBox : public ErrorBox {
  public:
    explicit QtErrorBox(QWidget* owner = nullptr) : parent_(owner) {}
    void ShowError(const QString& text) override;

  private:
    QWidget* Owner() const { return parent_ ? parent_.data() : OwnerWindow(); }
    QPointer<QWidget> parent_;  // null: found when shown
};

// The Yes/No question: no icon, application title, Yes the default. It has no parent widget, so
// that Qt centres it on the screen; it is modal over the whole application.
class QtQuestionBox : public QuestionBox {
  public:
    bool AskYesNo(const QString& text) override;
};

// A non-native QFileDialog for existing folders only, with its new-folder button and file-name
// box hidden, modal over its owner window.
class QtFolderPicker : public FolderPicker {
  public:
    explicit QtFolderPicker(QWidget* owner = nullptr) : parent_(owner) {}
    QString PickFolder(const QString& caption) override;

  private:
    QWidget* Owner() const { return parent_ ? parent_.data() : OwnerWindow(); }
    QPointer<QWidget> parent_;  // null: found when shown
};

}  // namespace tarnwick
