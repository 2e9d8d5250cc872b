// The window as a screen reader sees it through Qt's accessibility interfaces: what it is told
// (names, values, the tree) and what its actions do.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "app/property_page.h"
#include "tests/app/form_fixture.h"

namespace tarnwick {
namespace {

QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Runs `check` once the event loop has run for a moment: also inside a menu's own loop.
void Soon(std::function<void()> check) {
    QTimer::singleShot(200, &TestApp(), std::move(check));
}

class AccessibilityTest : public Form1Test {};

TEST_F(AccessibilityTest, ListsAreNamedByTheirLabelAndTellTheirValue) {
    ShowPage(22);  // the page: Theme, content tag, id, class
    auto* theme = Find<QComboBox>("sComboBox71");
    ASSERT_NE(theme, nullptr);
    QAccessibleInterface* list = Accessible(theme);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::ComboBox);
    EXPECT_EQ(list->text(QAccessible::Name), "Theme 主题");
    EXPECT_EQ(list->text(QAccessible::Value), "Default");
    // The items are there to be picked, and the edit box to be typed into.
    ASSERT_EQ(list->childCount(), 2);
    EXPECT_EQ(list->child(0)->childCount(), theme->count());
    EXPECT_EQ(list->child(1)->object(), theme->lineEdit());
    EXPECT_EQ(list->indexOfChild(list->child(1)), 1);
    EXPECT_EQ(list->child(0)->parent()->object(), theme);

    QAccessibleInterface* edit = Accessible(Find("sEdit98"));
    EXPECT_EQ(edit->text(QAccessible::Name), "ID 标识");
}

// Toggle on a list item picks it, as a click on it does; browsing the open list with the keys
// does not change the field until an item is chosen.
TEST_F(AccessibilityTest, ToggleOnAListItemPicksIt) {
    ShowPage(22);
    auto* theme = Find<QComboBox>("sComboBox71");
    QAccessibleInterface* items = Accessible(theme)->child(0);
    ASSERT_NE(items, nullptr);
    QAccessibleInterface* second = nullptr;
    for (int i = 0; i < items->childCount(); ++i)
        if (items->child(i)->text(QAccessible::Name) == "b (灰色)") second = items->child(i);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second->actionInterface(), nullptr);
    ASSERT_TRUE(second->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::toggleAction()));
    second->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(theme->currentText(), "b (灰色)");
    EXPECT_EQ(Accessible(theme)->text(QAccessible::Value), "b (灰色)");
    EXPECT_FALSE(theme->view()->isVisible());

    theme->showPopup();
    QTest::keyClick(theme->view(), Qt::Key_Up);
    EXPECT_EQ(theme->currentText(), "b (灰色)") << "browsing changed the field";
    QTest::keyClick(theme->view(), Qt::Key_Escape);
    EXPECT_EQ(theme->currentText(), "b (灰色)");
}

// The tools button opens its menu on the screen reader's ShowMenu and Press; a menu item's Press
// runs its command and closes the menu.
TEST_F(AccessibilityTest, ToolsMenuOpensAndItsItemsRunAndCloseIt) {
    auto* tools = Find<QToolButton>("sSpeedButton23");
    auto* menu = Find<QMenu>("PopupMenu1");
    ASSERT_NE(tools, nullptr);
    ASSERT_NE(menu, nullptr);
    QAccessibleInterface* button = Accessible(tools);
    EXPECT_EQ(button->text(QAccessible::Name), "工具");
    ASSERT_NE(button->actionInterface(), nullptr);
    const QStringList actions = button->actionInterface()->actionNames();
    EXPECT_TRUE(actions.contains(QAccessibleActionInterface::showMenuAction()));
    EXPECT_TRUE(actions.contains(QAccessibleActionInterface::pressAction()));

    for (const QString& action : actions) {
        SCOPED_TRACE(action.toStdString());
        bool opened = false;
        Soon([&] {
            opened = menu->isVisible();
            menu->hide();
        });
        button->actionInterface()->doAction(action);
        QTest::qWait(400);
        EXPECT_TRUE(opened) << "the menu did not open";
    }

    ShowPage(0);
    Click("sBitBtn4");
    ASSERT_FALSE(EditorText().isEmpty());
    bool closed = false;
    Soon([&] {
        QAccessibleInterface* items = Accessible(menu);
        QAccessibleInterface* clear = nullptr;
        for (int i = 0; i < items->childCount(); ++i)
            if (items->child(i)->text(QAccessible::Name) == "清空内容") clear = items->child(i);
        ASSERT_NE(clear, nullptr);
        clear->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        closed = !menu->isVisible();
        menu->hide();
    });
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::qWait(400);
    EXPECT_TRUE(closed) << "the menu stayed open";
    EXPECT_TRUE(EditorText().isEmpty()) << "the item's command did not run";
}

// Nothing in the tree is a widget the user never sees: the save-state fields are not there.
TEST_F(AccessibilityTest, HiddenSaveFieldsAreNotInTheTree) {
    ShowPage(0);
    QStringList hiddenInTree;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (!node) return;
        if (auto* edit = qobject_cast<QLineEdit*>(node->object()); edit && edit->isHidden())
            hiddenInTree << edit->objectName();
        for (int i = 0; i < node->childCount(); ++i) walk(node->child(i));
    };
    walk(Accessible(form_.get()));
    EXPECT_TRUE(hiddenInTree.isEmpty()) << hiddenInTree.join(", ").toStdString();
    // They are still the window's, holding the save state.
    EXPECT_NE(Find<QLineEdit>("sEdit3"), nullptr);
    EXPECT_NE(Find<QLineEdit>("sEdit4"), nullptr);
}

}  // namespace
}  // namespace tarnwick
