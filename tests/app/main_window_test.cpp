/*
 * Tests of the main window built fresh by Form1Test: its title, font and the pixel geometry of its
 * regions at the design size of 799 x 560 and after a resize, the top panel's captions, icons,
 * hints and menu checked against golden::kPalette, how category and palette buttons switch their
 * panels, an insert that fails, closing, and keyboard order. The tests act through Click and
 * ShowPage, which deliver mouse clicks at screen spots, so a button only reacts when a user could
 * reach it.
 */
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>

#include "app/property_page.h"
#include "tests/app/form_fixture.h"

namespace tarnwick {
namespace {

TEST_F(Form1Test, StartsWithTitleSizePalettePageZeroAndNothingElse) {
    EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("Tarnwick V0.1"));
    EXPECT_EQ(form_->objectName(), QStringLiteral("Form1"));
    const QString title = form_->windowTitle();
    EXPECT_TRUE(title.startsWith(QStringLiteral("Tarnwick V0.1  "))) << title.toStdString();
    // Index 15 follows "Tarnwick V0.1" (13 characters) and its two blanks, so a third blank fails
    // here.
    EXPECT_NE(title.at(15), QChar(u' ')) << "exactly two blanks before the tagline";
    EXPECT_FALSE(title.contains(QStringLiteral("www.")) || title.contains(QStringLiteral("://")))
        << "the tagline names no web address";

    // The regions tile the window: the top panel is 153 high with the 80-high palette control at y
    // 73 inside it, and below it the 240-wide property panel and the editor panel share the
    // remaining 407 rows (560 − 153), the editor taking 799 − 240 = 559.
    EXPECT_EQ(form_->size(), QSize(799, 560));
    EXPECT_EQ(form_->findChild<QMenuBar*>(), nullptr);
    EXPECT_EQ(form_->findChild<QStatusBar*>(), nullptr);
    EXPECT_EQ(form_->font().families().value(0), QStringLiteral("Tahoma"));
    EXPECT_EQ(form_->font().pointSize(), 8);

    // Regions at the initial size.
    EXPECT_EQ(Find("sPanel2")->geometry(), QRect(0, 0, 799, 153));
    EXPECT_EQ(Find("sPanel1")->geometry(), QRect(0, 153, 240, 407));
    EXPECT_EQ(Find("sPanel3")->geometry(), QRect(240, 153, 559, 407));
    EXPECT_EQ(Find("SynMemo1")->size(), QSize(559, 407));
    EXPECT_EQ(Find("sPageControl1")->geometry(), QRect(0, 73, 799, 80));

    // At start palette page 0 is shown as sTabSheet1 and no property page is chosen, reported as
    // −1.
    EXPECT_EQ(form_->CurrentPalettePage(), 0);
    EXPECT_EQ(Find<QStackedWidget>("sPageControl1")->currentWidget()->objectName(),
              QStringLiteral("sTabSheet1"));
    EXPECT_EQ(form_->CurrentPropertyPage(), -1);
    // The empty property panel offers nothing to click or type into.
    for (QWidget* w : Find("sPanel1")->findChildren<QWidget*>())
        EXPECT_FALSE(w->isVisible() && (qobject_cast<QAbstractButton*>(w) ||
                                        qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)))
            << w->objectName().toStdString();

    EXPECT_TRUE(EditorText().isEmpty());
    EXPECT_FALSE(Find("SynMemo1")->accessibleName().isEmpty());
    // The two save-state fields exist from the start but are hidden and empty.
    for (const char* hidden : {"sEdit3", "sEdit4"}) {
        auto* edit = Find<QLineEdit>(hidden);
        ASSERT_NE(edit, nullptr) << hidden;
        EXPECT_FALSE(edit->isVisible()) << hidden;
        EXPECT_TRUE(edit->text().isEmpty()) << hidden;
    }
}

// Closing the window with text in the editor asks nothing and lets the window go.
TEST_F(Form1Test, ClosingAsksNoQuestion) {
    const FakeQuestionBox& questions = fakes_.questionBox;
    ShowPage(0);
    Click("sBitBtn4");
    ASSERT_FALSE(EditorText().isEmpty());
    // close returning true means the close was accepted although page 0's insert put text in the
    // editor.
    EXPECT_TRUE(form_->close());
    EXPECT_FALSE(form_->isVisible());
    EXPECT_TRUE(questions.asked.isEmpty());
}

TEST_F(Form1Test, TopPanelHoldsCategoryToolsAndPaletteButtonsAsDesigned) {
    const struct {
        const char* control;
        std::u16string_view caption;
        int x;
    } categories[] = {{"sBitBtn1", u"Page 页面", 24},
                      {"sBitBtn2", u"Content内容", 171},
                      {"sBitBtn3", u"Form 表单", 319}};
    for (const auto& c : categories) {
        SCOPED_TRACE(c.control);
        auto* button = Find<QAbstractButton>(c.control);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), Q(c.caption));
        EXPECT_EQ(button->accessibleName(), Q(c.caption));
        EXPECT_EQ(button->geometry(), QRect(c.x, 18, 115, 42));
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
    }

    auto* tools = Find<QToolButton>("sSpeedButton23");
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->geometry(), QRect(697, 17, 81, 41));
    EXPECT_TRUE(tools->text().isEmpty());
    EXPECT_FALSE(tools->icon().isNull());
    EXPECT_FALSE(tools->accessibleName().isEmpty());
    ASSERT_NE(tools->menu(), nullptr);
    EXPECT_EQ(tools->menu()->objectName(), QStringLiteral("PopupMenu1"));
    const QList<QAction*> items = tools->menu()->actions();
    const std::pair<const char*, std::u16string_view> menu[] = {
        {"N1", u"预览效果"},  {"N6", u"实时预览"},   {"N2", u"保存文件"},
        {"N7", u"打开项目…"}, {"N8", u"最近的项目"}, {"N9", u"新建项目…"},
        {"N3", u"复制代码"},  {"N4", u"清空内容"},   {"N5", u"关于软件"}};
    ASSERT_EQ(items.size(), int(std::size(menu)));
    for (int i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->objectName(), QString::fromLatin1(menu[i].first));
        EXPECT_EQ(items[i]->text(), Q(menu[i].second));
        // Every command has a key but clear, which empties the editor without a question.
        EXPECT_EQ(items[i]->shortcut().isEmpty(),
                  items[i]->objectName() == "N4" || items[i]->objectName() == "N8");
    }
    EXPECT_NE(items[4]->menu(), nullptr) << "the recent projects are a submenu";

    // Each palette button matches its golden row; sTabSheet numbers start at 1 while palettePage
    // starts at 0, and the icon must yield a 24-pixel pixmap.
    for (const golden::PaletteRow& row : golden::kPalette) {
        SCOPED_TRACE(row.control);
        auto* button = Find<QToolButton>(row.control);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), Q(row.caption));
        EXPECT_EQ(button->toolTip(), Q(row.hint));
        EXPECT_EQ(button->accessibleName(), Q(row.caption));
        EXPECT_EQ(button->accessibleDescription(), Q(row.hint));
        EXPECT_EQ(button->parentWidget()->objectName(),
                  QStringLiteral("sTabSheet%1").arg(row.palettePage + 1));
        EXPECT_EQ(button->geometry(), QRect(row.x, 7, 75, 56));
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_FALSE(button->icon().pixmap(24).isNull());
        EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
    }
}

// Category buttons switch the palette only; palette buttons switch the property page only.
TEST_F(Form1Test, CategoryAndPaletteButtonsSwitchTheirOwnPanelOnly) {
    // Each step gives the palette and property page expected after its click: a category button
    // keeps the property page (sBitBtn3 leaves 9), and −1 holds until a palette button is clicked.
    const struct {
        const char* click;
        int palette;
        int property;
    } steps[] = {
        {"sBitBtn2", 1, -1},       {"sSpeedButton12", 1, 9}, {"sBitBtn3", 2, 9},
        {"sSpeedButton22", 2, 21}, {"sBitBtn1", 0, 21},      {"sSpeedButton24", 0, 22},
        {"sSpeedButton9", 0, 5},   {"sBitBtn2", 1, 5},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.click);
        Click(step.click);
        EXPECT_EQ(form_->CurrentPalettePage(), step.palette);
        EXPECT_EQ(form_->CurrentPropertyPage(), step.property);
    }
    // A palette button of a page not shown cannot be reached.
    Click("sSpeedButton13");
    // sSpeedButton13 sits on a palette page not shown, so the click reaches nothing and page 5
    // stays.
    EXPECT_EQ(form_->CurrentPropertyPage(), 5);
    EXPECT_TRUE(errors_.shown.isEmpty());
}

// The grid's column count must be a whole number: one error box, nothing inserted, the fields as
// they were, and the window goes on working.
TEST_F(Form1Test, GridColumnsThatAreNoNumberShowOneErrorAndInsertNothing) {
    ShowPage(3);
    auto* columns = Find<QComboBox>("sComboBox10");
    ASSERT_NE(columns, nullptr);
    columns->setEditText(QStringLiteral("two"));
    Find<QLineEdit>("sEdit11")->setText(QStringLiteral("g1"));
    // A snapshot of the grid page's fields, to prove the failed insert changes none of them.
    const FieldValues before = form_->PropertyPageAt(3).Values();

    Click("sBitBtn8");

    ASSERT_EQ(errors_.shown.size(), 1);
    // The guard adds the full stop to the message thrown for "two".
    EXPECT_EQ(errors_.shown[0], QStringLiteral("''two'' is not a valid integer value."));
    EXPECT_TRUE(EditorText().isEmpty());
    EXPECT_EQ(form_->PropertyPageAt(3).Values(), before);
    EXPECT_EQ(form_->CurrentPropertyPage(), 3);

    columns->setCurrentIndex(1);  // "3"
    Click("sBitBtn8");
    // The count staying at 1 shows the second insert raised no error; the id typed before the
    // failed attempt is still used.
    EXPECT_EQ(errors_.shown.size(), 1);
    EXPECT_TRUE(EditorText().contains(QStringLiteral("ui-grid-b")));
    EXPECT_TRUE(EditorText().contains(QStringLiteral("id=\"g1\"")));
}

TEST_F(Form1Test, ResizingKeepsToolsTopRightPaletteInProportionAndLeftPanelWidth) {
    ShowPage(9);
    form_->resize(1200, 800);
    QCoreApplication::processEvents();

    // The tools button keeps its 21-pixel gap from the right edge (799 − 697 − 81 = 21) while the
    // category buttons keep their design spots.
    EXPECT_EQ(Find("sSpeedButton23")->geometry(), QRect(1200 - 21 - 81, 17, 81, 41));
    EXPECT_EQ(Find("sBitBtn3")->geometry(), QRect(319, 18, 115, 42));
    EXPECT_EQ(Find("sPanel2")->geometry(), QRect(0, 0, 1200, 153));
    EXPECT_EQ(Find("sPageControl1")->geometry(), QRect(0, 73, 1200, 80));
    // The property panel keeps its 240 width; the editor takes the rest, 960 x 647 (800 − 153).
    EXPECT_EQ(Find("sPanel1")->geometry(), QRect(0, 153, 240, 647));
    EXPECT_EQ(Find("sPanel3")->geometry(), QRect(240, 153, 960, 647));
    EXPECT_EQ(Find("SynMemo1")->size(), QSize(960, 647));

    for (const golden::PaletteRow& row : golden::kPalette) {
        SCOPED_TRACE(row.control);
        Click("sBitBtn" + std::to_string(row.palettePage + 1));
        QWidget* button = Find(row.control);
        EXPECT_TRUE(button->isVisible());
        // Palette buttons keep their centre at the same fraction of the width: a button at design
        // x 100 centres at (100 + 37.5) / 799 ≈ 0.172, so at 1200 wide its centre must be near
        // 206.5, within one pixel.
        const double designCentre = (row.x + 75 / 2.0) / 799.0;
        const double centre = (button->x() + button->width() / 2.0) / 1200.0;
        EXPECT_NEAR(centre, designCentre, 1.0 / 1200);
        EXPECT_EQ(button->y(), 7);
        EXPECT_EQ(button->size(), QSize(75, 56));
    }

    // And back: the design positions return.
    form_->resize(799, 560);
    QCoreApplication::processEvents();
    for (const golden::PaletteRow& row : golden::kPalette) {
        // Clicking the category first makes the button's page the one shown, so its position is
        // laid out and read while visible.
        Click("sBitBtn" + std::to_string(row.palettePage + 1));
        EXPECT_EQ(Find(row.control)->x(), row.x) << row.control;
    }
    EXPECT_EQ(Find("sSpeedButton23")->x(), 697);
}

// Keyboard order runs top to bottom: category buttons, tools button, the palette page shown, the
// property page shown (fields and buttons as they stand), then the editor.
TEST_F(Form1Test, TabOrderRunsTopToBottom) {
    // The expected order is built from the golden tables: category buttons, tools button, the
    // buttons of palette page 1 (the page shown for property page 11), the page's controls in
    // their golden order, then the editor.
    ShowPage(11);  // the list view page has an add button between two group fields
    QStringList expected{"sBitBtn1", "sBitBtn2", "sBitBtn3", "sSpeedButton23"};
    for (const golden::PaletteRow& row : golden::kPalette)
        if (row.palettePage == 1) expected << row.control;
    for (const golden::Control& c : golden::Pages()[11].controls)
        expected << QString::fromLatin1(c.control.data(), qsizetype(c.control.size()));
    expected << "SynMemo1";

    QStringList order;
    QWidget* first = Find("sBitBtn1");
    QWidget* w = first;
    // Follows the focus chain from sBitBtn1 back to itself, keeping only visible, enabled, named
    // widgets that take Tab and are not Qt's own qt_ parts; the 200 cap ends a chain that never
    // returns to the start.
    do {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            order << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first && order.size() < 200);
    // A combo box's own line edit follows it in the chain; it is the same stop for the user.
    EXPECT_EQ(order, expected);
}

}  // namespace
}  // namespace tarnwick
