// Accessible objects where Qt's own leave a screen reader user short:
// - a drop-down list of a property page is named by its label (Qt names a list by its value on
//   Linux, and links the label only by a relation);
// - a button that does nothing but open its menu (the tools button) opens it on the screen
//   reader's ShowMenu or Press (Qt's does nothing for such a button);
// - widgets marked as never shown (the save-state fields) are no part of the tree.
#pragma once

#include <QComboBox>
#include <QToolButton>

class QWidget;

namespace tarnwick {

// Qt's own accessible objects of QComboBox and QToolButton take precedence over any installed
// factory, so the widgets that need ours are classes of their own.

// A drop-down list named by its accessible name (its label's caption) instead of its value.
class LabelledList : public QComboBox {
    Q_OBJECT
  public:
    using QComboBox::QComboBox;
};

// A button that only opens its menu, and opens it when a screen reader presses it; the menu (best
// made the button's child) is its accessible child.
class MenuButton : public QToolButton {
    Q_OBJECT
  public:
    using QToolButton::QToolButton;
};

// Installs the factory for the objects below; call before the first accessible object of the
// window is asked for (the window's constructor does). Safe to call more than once.
void InstallAccessibility();

// `widget` stays out of the accessibility tree (a field never shown), or out of it while `out` (a
// bar while it is hidden). Its parent must be a plain QWidget whose accessible object is made
// while the mark is set.
void KeepOutOfAccessibilityTree(QWidget* widget, bool out = true);

}  // namespace tarnwick
