/*
 * Tests IsBlankLine, InsertSnippet, SynMemoDelete and the CodeEditor's TouchedLines record.
 * InsertSnippet replaces the selection with a snippet, removes every line whose characters are all
 * at or below U+0020 anywhere in the text, and leaves the caret at the very end, all as one undo
 * step. Each fixture case clears the editor and loads its text with an empty undo history, so undo
 * checks see only the insertion. Later tests make blank lines between two insertions, by typing,
 * undo and redo, or QScintilla's own setText and insertAt, and check that the second insertion
 * still removes them. The last test checks that only lines changed since an insertion are
 * recorded.
 */
#include "editor/insert_snippet.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <functional>

#include "editor/code_editor.h"
#include "tests/editor/editor_test_support.h"

namespace tarnwick {
namespace {

using test::U8;

// The button snippet with every field at its initial value.
const QString kButton =
    u"\r\n<!-- 按钮 -->\r\n    <a href=\"#\" data-role=\"button\" data-iconpos=\"Left\" "
    "data-icon=\"Left arrow\">按钮</a>\r\n"_qs;
const QString kButtonLines =
    u"<!-- 按钮 -->\r\n    <a href=\"#\" data-role=\"button\" data-iconpos=\"Left\" "
    "data-icon=\"Left arrow\">按钮</a>"_qs;

// IsBlankLine takes UTF-8 bytes: the empty line is blank, while U+00A0, U+3000 and 0x7f lie above
// U+0020 and are not.
TEST(IsBlankLineTest, BlankMeansEveryCharacterAtMostU0020) {
    struct Case {
        const char* line;
        bool blank;
    };
    const Case cases[] = {
        {"", true},
        {"   ", true},
        {"\t\t", true},
        {"\x01\x1f ", true},
        {" x ", false},
        {"\xc2\xa0", false} /* U+00A0 */,
        {"\xe3\x80\x80", false} /* U+3000 */,
        {"\x7f", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(IsBlankLine(c.line), c.blank);
    }
}

class InsertSnippetTest : public ::testing::Test {
  protected:
    void Load(const QString& text) {
        // The text is inserted at the caret, then the undo history is emptied so the loaded text
        // is where undo stops.
        editor.SetSelText(text);
        editor.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    }

    void ExpectCaretAtTheEnd() {
        // The caret must sit at the end of the whole text, not after the inserted snippet, with
        // nothing selected.
        EXPECT_EQ(editor.SelStart(), editor.Text().size());
        EXPECT_EQ(editor.SelLength(), 0);
    }

    // Declared before editor, so it is built first.
    AppFirst app_;
    CodeEditor editor;
};

TEST_F(InsertSnippetTest, ReplacesTheSelectionAndRemovesEveryBlankLine) {
    struct Case {
        const char* name;
        QString text;
        int selStart;
        int selLength;
        QString snippet;
        QString after;
    };
    // Worked example for "selection spanning lines": selecting 9 characters from 2 in
    // "one\r\ntwo\r\nthree" removes "e\r\ntwo\r\nt", and the snippet's lines go between "on" and
    // "hree". In "emoji before the caret", offset 2 lies between the two emoji, so offsets count
    // UTF-16 units.
    const Case cases[] = {
        {"empty editor", u""_qs, 0, 0, kButton, kButtonLines},
        {"caret in mid-line splits the line", u"<p>ab</p>"_qs, 5, 0, u"\r\n<br>\r\n"_qs,
         u"<p>ab\r\n<br>\r\n</p>"_qs},
        {"caret at the start of a line", u"x\r\ny"_qs, 3, 0, u"\r\n<br>\r\n"_qs,
         u"x\r\n<br>\r\ny"_qs},
        {"selection spanning lines", u"one\r\ntwo\r\nthree"_qs, 2, 9, u"\r\nS\r\n"_qs,
         u"on\r\nS\r\nhree"_qs},
        {"blank and tab-only lines far from the caret", u"a\r\n\r\n \t \r\nb\r\n\t\r\n\r\nc"_qs, 0,
         0, u"\r\nS\r\n"_qs, u"S\r\na\r\nb\r\nc"_qs},
        {"ideographic and no-break space lines kept", u"a\r\n\u3000\u3000\r\n\u00a0\r\nb"_qs, 0, 0,
         u"\r\nS\r\n"_qs, u"S\r\na\r\n\u3000\u3000\r\n\u00a0\r\nb"_qs},
        {"control characters are blank", u"a\r\n\x01\x1f\r\nb"_qs, 0, 0, u"\r\nS\r\n"_qs,
         u"S\r\na\r\nb"_qs},
        {"text ending in empty lines ends without a line break", u"a\r\n\r\n"_qs, 1, 0,
         u"\r\nS\r\n"_qs, u"a\r\nS"_qs},
        {"blank lines inside the snippet", u""_qs, 0, 0, u"\r\nA\r\n   \r\n\r\nB\r\n"_qs,
         u"A\r\nB"_qs},
        {"only blank text", u" \r\n\t"_qs, 1, 0, u"\r\n\r\n"_qs, u""_qs},
        {"emoji before the caret", u"😀😀"_qs, 2, 0, u"\r\nS\r\n"_qs, u"😀\r\nS\r\n😀"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty editor, so no earlier case's text or undo history carries
        // over.
        editor.Clear();
        Load(c.text);
        editor.SetSelStart(c.selStart);
        editor.SetSelLength(c.selLength);
        InsertSnippet(editor, c.snippet);
        EXPECT_EQ(U8(editor.Text()), U8(c.after));
        ExpectCaretAtTheEnd();
    }
}

TEST_F(InsertSnippetTest, TwoItemsInARowLandAtTheEnd) {
    Load(u"<ul>\r\n</ul>\r\n<p>x</p>"_qs);
    editor.SetSelStart(4);  // after <ul>
    InsertSnippet(editor, u"\r\n<li>1</li>\r\n"_qs);
    // The caret ended at the end of the text, so the second item goes after "</p>", not after the
    // first item.
    EXPECT_EQ(U8(editor.Text()), "<ul>\r\n<li>1</li>\r\n</ul>\r\n<p>x</p>");
    InsertSnippet(editor, u"\r\n<li>2</li>\r\n"_qs);
    EXPECT_EQ(U8(editor.Text()), "<ul>\r\n<li>1</li>\r\n</ul>\r\n<p>x</p>\r\n<li>2</li>");
    ExpectCaretAtTheEnd();
}

TEST_F(InsertSnippetTest, OneInsertionIsOneUndoStep) {
    const QString before = u"typed\r\n\r\n  \r\nkept"_qs;
    Load(before);
    editor.SetSelStart(2);
    editor.SetSelLength(3);
    InsertSnippet(editor, kButton);
    const QString after = editor.Text();
    // Selecting 3 from 2 takes "ped"; the blank lines between "typed" and "kept" go too.
    ASSERT_EQ(U8(after), U8(u"ty\r\n"_qs + kButtonLines + u"\r\nkept"_qs));

    editor.undo();
    // One undo brings back both the selected text and the removed blank lines.
    EXPECT_EQ(U8(editor.Text()), U8(before)) << "blank lines and selected text come back";
    EXPECT_FALSE(editor.isUndoAvailable());
    editor.redo();
    EXPECT_EQ(U8(editor.Text()), U8(after));
}

TEST_F(InsertSnippetTest, TypingBeforeAnInsertionIsItsOwnUndoStep) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, u"a"_qs);
    // Two typed "a" keys, sent before any insertion.
    QApplication::sendEvent(&editor, &key);
    QApplication::sendEvent(&editor, &key);
    InsertSnippet(editor, u"\r\n<br>\r\n"_qs);
    EXPECT_EQ(U8(editor.Text()), "aa\r\n<br>");
    editor.undo();
    // One undo removes only the insertion; the typing stays as an undo step of its own.
    EXPECT_EQ(U8(editor.Text()), "aa");
}

TEST_F(InsertSnippetTest, LinesBrokenByALoneCrAreCountedAsTheEditorCountsThem) {
    // Text that reached the editor around this class: a lone CR breaks a line too, and a
    // miscounted line would delete the wrong one.
    editor.setText(u"a\r\rb\r\n\r\nc\r"_qs);
    // "a\r\rb\r\n\r\nc\r" has the lines a, an empty one, b, another empty one, c and a final empty
    // one; the blank lines go with their breaks, as does the break after c, leaving 6 characters.
    SynMemoDelete(editor);
    // The lines a, b and c are kept, each with the line break it had.
    EXPECT_EQ(U8(editor.Text()), "a\rb\r\nc");
    EXPECT_EQ(editor.TextLength(), 6);
}

// Blank lines made between two insertions, in every way the text can change, are removed by the
// second one exactly as if it had looked at every line.
TEST_F(InsertSnippetTest, BlankLinesMadeBetweenInsertionsAreRemoved) {
    auto key = [this](int k, const QString& text = QString()) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        // Sent straight to the editor, so no window needs focus.
        QApplication::sendEvent(&editor, &press);
    };
    struct Case {
        const char* name;
        QString text;                // cleaned by a first insertion at its end
        std::function<void()> edit;  // then this
        int at;  // caret for the second insertion; -1: at the end, -2: the second line selected
        QString after;
    };
    const Case cases[] = {
        {"typed line breaks far from the insertion", u"a\r\nb\r\nc"_qs,
         [&] {
             editor.SetSelStart(1);
             key(Qt::Key_Return);
             key(Qt::Key_Return);
         },
         -1, u"a\r\nb\r\nc\r\nS\r\nT"_qs},
        {"a typed line of blanks", u"a\r\nb"_qs,
         [&] {
             editor.SetSelStart(1);
             key(Qt::Key_Return);
             key(Qt::Key_Space, u" "_qs);
             key(Qt::Key_Tab, u"\t"_qs);
         },
         0, u"T\r\na\r\nb\r\nS"_qs},
        {"a line's last character deleted", u"a\r\nx\r\nb"_qs,
         [&] {
             editor.SetSelStart(4);
             key(Qt::Key_Backspace);
         },
         -1, u"a\r\nb\r\nS\r\nT"_qs},
        {"blank lines undone in a loaded text come back", u"a\r\n\r\n\r\nb"_qs,
         [&] { editor.undo(); }, 0, u"T\r\na\r\nb"_qs},
        {"typed line breaks undone and redone", u"a\r\nb"_qs,
         [&] {
             editor.SetSelStart(1);
             key(Qt::Key_Return);
             key(Qt::Key_Return);
             editor.undo();
             editor.redo();
         },
         -1, u"a\r\nb\r\nS\r\nT"_qs},
        {"text set through the inherited interface", u"a"_qs,
         [&] { editor.setText(u"p\r\n\r\n \r\nq\r\n"_qs); }, 0, u"T\r\np\r\nq"_qs},
        {"a line break inserted through the inherited interface", u"a\r\nb\r\nc"_qs,
         [&] { editor.insertAt(u"\r\n"_qs, 0, 1); }, -1, u"a\r\nb\r\nc\r\nS\r\nT"_qs},
        {"a selection that leaves blank lines on both sides", u"a\r\nbc\r\nd"_qs, [&] {}, -2,
         u"a\r\nT\r\nd\r\nS"_qs},
        {"the first line emptied", u"ab\r\nc"_qs,
         [&] {
             editor.SetSelStart(0);
             editor.SetSelLength(2);
             key(Qt::Key_Delete);
         },
         -1, u"c\r\nS\r\nT"_qs},
        {"the last line blank, insertion at the start", u"a"_qs,
         [&] {
             key(Qt::Key_Return);
             key(Qt::Key_Space, u" "_qs);
         },
         0, u"T\r\na\r\nS"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor.Clear();
        Load(c.text);
        // The first insertion at the end cleans the text and leaves nothing recorded, so any later
        // blank lines come only from the edit.
        editor.SetSelStart(editor.TextLength());
        InsertSnippet(editor, u"\r\nS\r\n"_qs);
        c.edit();
        if (c.at == -2) {  // "bc", the whole second line
            editor.SetSelStart(3);
            editor.SetSelLength(2);
        } else {
            editor.SetSelStart(c.at == -1 ? editor.TextLength() : c.at);
        }
        // Worked case: after selecting "bc" in "a\r\nbc\r\nd\r\nS", the snippet's outer breaks
        // make empty lines on both sides of T, and both are removed.
        InsertSnippet(editor, u"\r\nT\r\n"_qs);
        EXPECT_EQ(U8(editor.Text()), U8(c.after));
        ExpectCaretAtTheEnd();
    }
}

// After an insertion nothing is left to look at; a change marks its own lines and the lines on
// either side, wherever it is in the text.
TEST_F(InsertSnippetTest, OnlyTheLinesChangedSinceAreLookedAt) {
    QString text;
    for (int i = 0; i < 100; ++i) text += u"line\r\n"_qs;
    Load(text);
    InsertSnippet(editor, u"\r\nS\r\n"_qs);
    // Right after an insertion, no line is left recorded as changed.
    EXPECT_EQ(editor.TouchedLines(), std::vector<CodeEditor::LineRun>{});
    editor.SetSelStart(50 * 6 + 2);  // inside line 50
    editor.SetSelText(u"x"_qs);
    EXPECT_EQ(editor.TouchedLines(), (std::vector<CodeEditor::LineRun>{{49, 51}}));
    editor.SetSelStart(0);
    editor.SetSelText(u"\r\n"_qs);  // a new line 0: line 50 is now line 51
    EXPECT_EQ(editor.TouchedLines(), (std::vector<CodeEditor::LineRun>{{0, 2}, {50, 52}}));
}

}  // namespace
}  // namespace tarnwick
