// The page check in the main window: its count, the marks it leaves in the editor and the keys
// that go from problem to problem, as a user and a screen reader meet them.
#include "app/problem_bar.h"

#include <QAccessible>
#include <QToolButton>

#include "editor/problem_marks.h"
#include "project/page_checker.h"
#include "tests/app/form_fixture.h"

namespace tarnwick {
namespace {

class ProblemBarTest : public Form1Test {
  protected:
    QToolButton* Count() { return Find<QToolButton>("sProblemCount"); }
    // Waits for the check of the text as it is now.
    bool WaitForCount(const QString& text) {
        return QTest::qWaitFor([&] { return Count()->text() == text; }, 5000);
    }
    QString EditorDescription() {
        return QAccessible::queryAccessibleInterface(&form_->Editor())
            ->text(QAccessible::Description);
    }
    int Caret() {
        return QAccessible::queryAccessibleInterface(&form_->Editor())
            ->textInterface()
            ->cursorPosition();
    }
};

TEST_F(ProblemBarTest, TypedTextIsCheckedAndF8GoesFromProblemToProblem) {
    ASSERT_NE(Count(), nullptr);
    EXPECT_TRUE(Count()->isVisible());
    EXPECT_TRUE(WaitForCount(u"页面检查：没有问题"_qs));

    const QString text =
        u"<div id=\"p\" data-role=\"page\">\r\n<a href=\"#nowhere\">x</a>\r\n"
        "<div data-role=\"header\" data-theme=\"q\"></div>\r\n</div>"_qs;
    form_->Editor().SetSelText(text);
    ASSERT_TRUE(WaitForCount(u"页面检查：1 个错误，1 个警告"_qs)) << Count()->text().toStdString();
    EXPECT_EQ(Count()->accessibleName(), Count()->text());
    ASSERT_EQ(form_->Problems().Marks().Count(), 2);

    form_->activateWindow();
    form_->Editor().setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    form_->Editor().SetSelStart(0);
    QTest::keyClick(&form_->Editor(), Qt::Key_F8);
    EXPECT_EQ(Caret(), text.indexOf(u"#nowhere"));
    EXPECT_TRUE(EditorDescription().contains(u"missing target"_qs))
        << EditorDescription().toStdString();
    QTest::keyClick(&form_->Editor(), Qt::Key_F8);
    EXPECT_EQ(Caret(), text.indexOf(u"\"q\"") + 1);
    EXPECT_TRUE(EditorDescription().contains(u"unknown swatch"_qs));
    QTest::keyClick(&form_->Editor(), Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(Caret(), text.indexOf(u"#nowhere"));
    EXPECT_TRUE(form_->Editor().hasFocus());

    // Mended, the marks go.
    form_->Editor().SelectAll();
    form_->Editor().SetSelText(u"<div id=\"p\" data-role=\"page\"></div>"_qs);
    EXPECT_TRUE(WaitForCount(u"页面检查：没有问题"_qs));
    EXPECT_EQ(form_->Problems().Marks().Count(), 0);
}

// Two insertions left at their initial ids clash, and the check says so after the insertion.
TEST_F(ProblemBarTest, AnInsertionIsChecked) {
    const QString page = u"<div id=\"p\" data-role=\"page\">\r\n\r\n</div>"_qs;
    form_->Editor().SetSelText(page);
    form_->Editor().SetSelStart(int(page.indexOf(u"\r\n\r\n")) + 2);  // inside the page
    ShowPage(19);
    Click("sBitBtn29");
    Click("sBitBtn28");  // another option, its id again radio1
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto& marks = form_->Problems().Marks().Marks();
            return marks.size() == 1 && marks[0].message.contains(u"duplicate id"_qs);
        },
        5000))
        << Count()->text().toStdString() << "\n"
        << EditorText().toStdString();
}

}  // namespace
}  // namespace tarnwick
