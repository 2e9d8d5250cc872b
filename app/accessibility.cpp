/*
 * Supplies Qt accessible interfaces through one installed factory, which Qt asks whenever it needs
 * an accessible object for a widget. LabelledList gets a combo-box interface named by its
 * accessible name, with its popup view and its line edit (when editable) as children. MenuButton
 * gets a menu-button interface whose ShowMenu and Press actions open its menu. A plain QWidget
 * gets a container interface that hides marked children, but only if one of its children already
 * carries the mark when the factory runs. KeepOutOfAccessibilityTree sets that mark as a dynamic
 * property, which both the factory and the container read.
 */
#include "app/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QToolButton>

namespace tarnwick {

namespace {

// Name of the dynamic property that KeepOutOfAccessibilityTree sets; a true value puts a widget
// outside the tree.
constexpr char kOutOfTree[] = "tarnwickOutOfAccessibilityTree";

// An unset property gives an invalid QVariant, which converts to false, so unmarked objects and
// null both give false.
bool Marked(const QObject* object, const char* property) {
    return object && object->property(property).toBool();
}

// An editable drop-down list: its label's caption as its name, its text as its value; the list
// of items and the edit box as its children, as Qt's own has them.
class LabelledListAccessible : public QAccessibleWidget {
  public:
    explicit LabelledListAccessible(QComboBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {}

    // The cast holds because the constructor accepts only a QComboBox.
    QComboBox* List() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = List()->accessibleName();
            // With no accessible name set, the base text is used instead.
            return name.isEmpty() ? QAccessibleWidget::text(t) : name;
        }
        if (t == QAccessible::Value) return List()->currentText();
        return QAccessibleWidget::text(t);
    }

    // The view is always child 0; the line edit exists only on an editable list, so the count is 1
    // or 2.
    int childCount() const override { return List()->lineEdit() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(List()->view());
        if (index == 1 && List()->lineEdit())
            return QAccessible::queryAccessibleInterface(List()->lineEdit());
        return nullptr;
    }

    // Must match child(): view at 0, line edit at 1, anything else -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        if (child->object() == List()->view()) return 0;
        if (List()->lineEdit() && child->object() == List()->lineEdit()) return 1;
        return -1;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = List()->isEditable();
        s.expandable = true;
        // Expanded follows whether the popup view is on screen.
        s.expanded = List()->view()->isVisible();
        s.hasPopup = true;
        return s;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString& action) override {
        // Both accepted actions toggle the popup: an open one is hidden, a closed one shown.
        if (action != showMenuAction() && action != pressAction()) return;
        if (List()->view()->isVisible())
            List()->hidePopup();
        else
            List()->showPopup();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// A button that only opens its menu: ShowMenu and Press both open it. The menu runs its own
// event loop, so it is opened after the screen reader's call has returned.
class MenuButtonAccessible : public QAccessibleWidget {
  public:
    explicit MenuButtonAccessible(QToolButton* button)
        : QAccessibleWidget(button, QAccessible::ButtonMenu) {}

    QToolButton* Button() const { return static_cast<QToolButton*>(widget()); }

    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        // A button with no name of its own is named by its tooltip.
        if (t == QAccessible::Name && text.isEmpty()) text = Button()->toolTip();
        return text;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.hasPopup = true;
        s.pressed = Button()->isDown();
        return s;
    }

    // The menu is the button's one child, so that a screen reader finds its items from the
    // window down.
    int childCount() const override { return Button()->menu() ? 1 : 0; }

    QAccessibleInterface* child(int index) const override {
        return index == 0 && Button()->menu()
                   ? QAccessible::queryAccessibleInterface(Button()->menu())
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && Button()->menu() && child->object() == Button()->menu() ? 0 : -1;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString& action) override {
        // A disabled button and any other action name do nothing.
        if (!Button()->isEnabled() || (action != showMenuAction() && action != pressAction()))
            return;
        // Queued, so showMenu runs from the event loop after doAction has returned, and the menu's
        // own loop does not block the screen reader's call.
        QMetaObject::invokeMethod(Button(), &QToolButton::showMenu, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// A plain container whose never-shown children are left out of its children.
class ContainerAccessible : public QAccessibleWidget {
  public:
    explicit ContainerAccessible(QWidget* container) : QAccessibleWidget(container) {}

    // Recomputed on every call, so a mark changed later is seen at once.
    int childCount() const override { return int(Children().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = Children();
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        // A non-widget child casts to nullptr, which is not in the list, so it gives -1 like an
        // unknown child.
        return int(Children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

  private:
    // The children Qt would list, in its order, without the marked ones.
    QList<QWidget*> Children() const {
        QList<QWidget*> children;
        // The base class is called explicitly; calling this class's own childCount or child here
        // would recurse into Children.
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* iface = QAccessibleWidget::child(i);
            auto* w = iface ? qobject_cast<QWidget*>(iface->object()) : nullptr;
            if (w && !Marked(w, kOutOfTree)) children.push_back(w);
        }
        return children;
    }
};

// Only direct children are checked, not deeper descendants.
bool HasMarkedChild(const QObject* object) {
    for (const QObject* child : object->children())
        if (Marked(child, kOutOfTree)) return true;
    return false;
}

// Matches the exact class name, so subclasses of these classes and of QWidget are not caught;
// nullptr leaves Qt to make its own interface.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String(LabelledList::staticMetaObject.className()))
        return new LabelledListAccessible(static_cast<LabelledList*>(object));
    if (className == QLatin1String(MenuButton::staticMetaObject.className()))
        return new MenuButtonAccessible(static_cast<MenuButton*>(object));
    if (className == QLatin1String("QWidget") && object && object->isWidgetType() &&
        HasMarkedChild(object))
        return new ContainerAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    QAccessible::installFactory(&Factory);  // a second install of the same factory is ignored
}

void KeepOutOfAccessibilityTree(QWidget* widget, bool out) {
    // Setting false keeps the property but makes Marked return false.
    widget->setProperty(kOutOfTree, out);
}

}  // namespace tarnwick
