// Accessible objects where Qt's own leave a screen reader user short:
// - a drop-down list of a property page is named by its label (Qt names a list by its value on
//   Linux, and links the label only by a relation);
// - a button that does nothing but open its menu (the tools button) opens it on the screen
//   reader's ShowMenu or Press (Qt's does nothing for such a button);
// - widgets marked as never shown (the save-state fields) are no part of the tree.
#pragma once

class QComboBox;
class QToolButton;
class QWidget;

namespace tarnwick {

// Installs the factory for the objects below; call before the first accessible object of the
// window is asked for (the window's constructor does). Safe to call more than once.
void InstallAccessibility();

// `list` is named by its accessible name (the label's caption) instead of its value.
void NameListByLabel(QComboBox* list);

// `button` opens its menu when a screen reader presses it.
void OpenMenuOnPress(QToolButton* button);

// `widget` is never shown and stays out of the accessibility tree.
void KeepOutOfAccessibilityTree(QWidget* widget);

}  // namespace tarnwick
