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

// The editor, with the accessible-description changes it hands to Qt's bridge recorded (the
// offscreen platform has no bridge that would pass them on).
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

// Thousands of marks go in over several turns of the event loop, each in its place; an edit
// before they are all in leaves the rest out rather than in the wrong places.
TEST(ProblemMarksMany, ArePlacedInSlicesAndNeverMisplaced) {
    AppFirst app;
    CodeEditor editor;
    // 13 UTF-16 units a line; each mark on the "x" after the smiley.
    constexpr int kLine = 13, kX = 6, kLines = 40000;
    QString text;
    for (int i = 0; i < kLines; ++i) text += u"<p>中😀x</p>\r\n"_qs;
    editor.SetSelText(text);
    ProblemMarks marks(editor);
    std::vector<ProblemMarks::Mark> many;
    for (int i = 0; i < kLines; ++i)
        many.push_back({i * kLine + kX, 1, QString::number(i), i % 2 == 0});
    marks.SetMarks(many);
    for (int turn = 0; turn < 1000 && !marks.MarkAt((kLines - 1) * kLine + kX); ++turn)
        QCoreApplication::processEvents();
    for (int i : {0, 1, kLines / 2, kLines - 1}) {
        const ProblemMarks::Mark* m = marks.MarkAt(i * kLine + kX);
        ASSERT_NE(m, nullptr) << i;
        EXPECT_EQ(m->message, QString::number(i));
        EXPECT_EQ(marks.MarkAt(i * kLine + kX - 1), nullptr) << i;  // the smiley
        EXPECT_EQ(marks.MarkAt(i * kLine + kX + 1), nullptr) << i;  // "<" after the x
        EXPECT_NE(editor.markersAtLine(i), 0u);
    }

    marks.SetMarks(many);
    editor.SetSelStart(0);
    editor.SetSelText(u"ab"_qs);  // perhaps before the slices are done
    for (int turn = 0; turn < 50; ++turn) QCoreApplication::processEvents();
    // What was placed moved with the text; nothing lies where the old places were.
    ASSERT_NE(marks.MarkAt(2 + kX), nullptr);
    EXPECT_EQ(marks.MarkAt(2 + kX)->message, QStringLiteral("0"));
    for (int i = 1; i < kLines; i += 997) {
        if (const ProblemMarks::Mark* m = marks.MarkAt(2 + i * kLine + kX)) {
            EXPECT_EQ(m->message, QString::number(i));
        }
        EXPECT_EQ(marks.MarkAt(i * kLine + kX), nullptr) << i;
    }
}

}  // namespace
}  // namespace tarnwick
