// The real boxes, on Qt Widgets. `parent` owns their modality.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/dialogs.h"

namespace tarnwick {

class QtErrorBox : public ErrorBox {
  public:
    explicit QtErrorBox(QWidget* parent) : parent_(parent) {}
    void ShowError(const QString& text) override;

  private:
    QPointer<QWidget> parent_;
};

// The Yes/No question: no icon, application title, Yes the default. It has no parent widget, so
// that Qt centres it on the screen; it is modal over the whole application.
class QtQuestionBox : public QuestionBox {
  public:
    bool AskYesNo(const QString& text) override;
};

// A non-native QFileDialog for existing folders only, with its new-folder button and file-name
// box hidden, modal over `parent`.
class QtFolderPicker : public FolderPicker {
  public:
    explicit QtFolderPicker(QWidget* parent) : parent_(parent) {}
    QString PickFolder(const QString& caption) override;

  private:
    QPointer<QWidget> parent_;
};

}  // namespace tarnwick
