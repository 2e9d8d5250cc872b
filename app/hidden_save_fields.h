// The window's view of the save state: the page path and the folder in two hidden line edits,
// sEdit3 and sEdit4, kept under the names and in the places of the window's layout so that
// saved expectations and tools that look for them find the same controls.
#pragma once

class QLineEdit;
class QWidget;

namespace tarnwick {

class SaveState;

class HiddenSaveFields {
  public:
    // Makes the two hidden line edits as children of `parent`, which owns them, and keeps them
    // showing `state` from now on.
    HiddenSaveFields(const SaveState& state, QWidget* parent);

  private:
    void Show(const SaveState& state);

    QLineEdit* pagePath_;
    QLineEdit* folder_;
};

}  // namespace tarnwick
