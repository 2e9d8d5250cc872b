// The page check's marks in the editor, as a screen reader and a mouse meet them.
#include "editor/problem_marks.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleEvent>

#include "editor/code_editor.h"
#include "tests/editor/editor_test_support.h"

namespace tarnwick {
namespace {

using Sci = QsciScintillaBase;

// Line 2 has an error on "#x", line 3 a warning on "e" after a smiley (two UTF-16 units).
const QString kText =
    u"<div data-role=\"page\">\r\n<a href=\"#x\">a</a>\r\n😀<i data-theme=\"e\"></i>\r\n</div>"_qs;

// The editor, with the description changes it hands to Qt's bridge recorded (the offscreen
// platform has no bridge that would pass them on).
class ListenedEditor : public CodeEditor {
  public:
    std::vector<QString> descriptions;

  protected:
    void ReportAccessibilityEvent(QAccessibleEvent* event) override {
        if (event->type() == QAccessible::DescriptionChanged)
            descriptions.push_back(accessibleDescription());
        CodeEditor::ReportAccessibilityEvent(event);
    }
};

class ProblemMarksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Shown: the editor tells of caret moves as it paints.
        editor.resize(600, 300);
        editor.show();
        editor.SetSelText(kText);
        link = int(kText.indexOf(u"#x"));
        swatch = int(kText.indexOf(u"\"e\"")) + 1;
        marks.SetMarks({{swatch, 1, u"swatch e (unknown swatch)"_qs, false},
                        {link, 2, u"no #x (missing target)"_qs, true}});
        iface = QAccessible::queryAccessibleInterface(&editor);
    }
    QString Description() const { return iface->text(QAccessible::Description); }
    int Caret() const { return iface->textInterface()->cursorPosition(); }
    void Paint() {
        editor.viewport()->repaint();
        QCoreApplication::processEvents();
    }

    AppFirst app_;
    ListenedEditor editor;
    ProblemMarks marks{editor};
    int link = 0, swatch = 0;
    QAccessibleInterface* iface = nullptr;
};

TEST_F(ProblemMarksTest, EachMarkHasItsRangeItsLineMarkerAndItsMessage) {
    ASSERT_EQ(marks.Count(), 2);
    EXPECT_EQ(marks.Marks()[0].start, link);  // kept in text order
    EXPECT_EQ(marks.MarkAt(link - 1), nullptr);
    ASSERT_NE(marks.MarkAt(link), nullptr);
    EXPECT_EQ(marks.MarkAt(link + 1)->message, u"no #x (missing target)"_qs);
    EXPECT_EQ(marks.MarkAt(link + 2), nullptr);
    ASSERT_NE(marks.MarkAt(swatch), nullptr);
    EXPECT_FALSE(marks.MarkAt(swatch)->error);
    // A marker on the two lines with a problem, none elsewhere.
    EXPECT_EQ(editor.markersAtLine(0), 0u);
    EXPECT_NE(editor.markersAtLine(1), 0u);
    EXPECT_NE(editor.markersAtLine(2), 0u);
    EXPECT_EQ(editor.markersAtLine(3), 0u);
    EXPECT_GT(editor.marginWidth(1), 0);

    marks.SetMarks({});
    EXPECT_EQ(marks.MarkAt(link), nullptr);
    EXPECT_EQ(editor.markersAtLine(1), 0u);
}

TEST_F(ProblemMarksTest, AMarkFollowsTheTextUntilTheNextCheck) {
    editor.SetSelStart(0);
    editor.SetSelText(u"中文\r\n"_qs);
    EXPECT_EQ(marks.MarkAt(link), nullptr);
    ASSERT_NE(marks.MarkAt(link + 4), nullptr);
    EXPECT_TRUE(marks.MarkAt(link + 4)->error);
}

TEST_F(ProblemMarksTest, NextAndPreviousMoveTheCaretAndAnnounceTheMessage) {
    editor.SetSelStart(0);
    ASSERT_TRUE(marks.GoToNext());
    EXPECT_EQ(Caret(), link);
    EXPECT_EQ(Description(), u"no #x (missing target)"_qs);
    ASSERT_TRUE(marks.GoToNext());
    EXPECT_EQ(Caret(), swatch);
    EXPECT_EQ(Description(), u"swatch e (unknown swatch)"_qs);
    ASSERT_TRUE(marks.GoToNext());  // around the end
    EXPECT_EQ(Caret(), link);
    ASSERT_TRUE(marks.GoToPrevious());  // around the start
    EXPECT_EQ(Caret(), swatch);
    ASSERT_TRUE(marks.GoToPrevious());
    EXPECT_EQ(Caret(), link);
    // Each step told the bridge once, the same message twice in a row included.
    const std::vector<QString> expected{
        u"no #x (missing target)"_qs, u"swatch e (unknown swatch)"_qs, u"no #x (missing target)"_qs,
        u"swatch e (unknown swatch)"_qs, u"no #x (missing target)"_qs};
    std::vector<QString> told;
    for (const QString& d : editor.descriptions)
        if (!d.isEmpty()) told.push_back(d);
    EXPECT_EQ(told, expected);

    marks.SetMarks({});
    EXPECT_FALSE(marks.GoToNext());
}

TEST_F(ProblemMarksTest, TheCaretEnteringARangeAnnouncesItsMessageAndLeavingItClearsIt) {
    int announced = 0;
    QObject::connect(&marks, &ProblemMarks::Announced, [&announced] { ++announced; });
    editor.SetSelStart(link + 1);
    Paint();
    EXPECT_EQ(Description(), u"no #x (missing target)"_qs);
    ASSERT_EQ(announced, 1);
    editor.SetSelStart(link + 2);  // still in: told once
    Paint();
    EXPECT_EQ(announced, 1);
    editor.SetSelStart(0);
    Paint();
    EXPECT_EQ(Description(), QString());
}

}  // namespace
}  // namespace tarnwick
