// The editor as an accessibility client sees it, through Qt's accessibility API.
#include "editor/code_editor_accessible.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleEvent>
#include <QKeyEvent>
#include <vector>

#include "editor/code_editor.h"
#include "editor/insert_snippet.h"
#include "tests/editor/editor_test_support.h"

namespace tarnwick {
namespace {

using test::U8;
using Sci = QsciScintillaBase;

// A text with two-unit characters (an emoji), Chinese, a long line and an empty last line.
const QString kText =
    u"<!-- 按钮 -->\r\n    <a href=\"#\">按钮 😀 ok.</a> Next one? Yes.\r\nx = a_b + 12;\r\n"
    "the quick brown fox jumps over the lazy dog, the quick brown fox.\r\n"_qs;

// Text events as an accessibility bridge receives them.
struct Seen {
    // The event kind; only inserts, removals and caret moves are recorded.
    QAccessible::Event type;
    // The change position for text events, or the new caret position for caret moves, in UTF-16
    // units.
    int position;
    // The inserted or removed text; empty for caret moves.
    QString text;
};

// The editor, with the events it hands to Qt's bridge recorded (the offscreen platform has no
// bridge that would pass them on).
class ListenedEditor : public CodeEditor {
  public:
    std::vector<Seen> seen;

  protected:
    // Records the event and then passes it on to the base class, so the editor's own reporting
    // still happens. Each cast relies on the event's type matching its event class.
    void ReportAccessibilityEvent(QAccessibleEvent* event) override {
        switch (event->type()) {
            case QAccessible::TextInserted: {
                auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
                seen.push_back({e->type(), e->changePosition(), e->textInserted()});
                break;
            }
            case QAccessible::TextRemoved: {
                auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
                seen.push_back({e->type(), e->changePosition(), e->textRemoved()});
                break;
            }
            case QAccessible::TextCaretMoved: {
                auto* e = static_cast<QAccessibleTextCursorEvent*>(event);
                seen.push_back({e->type(), e->cursorPosition(), QString()});
                break;
            }
            default:
                break;
        }
        CodeEditor::ReportAccessibilityEvent(event);
    }
};

class CodeEditorAccessibleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        editor.SetSelText(kText);
        // Clears undo history so that undo in a test can only reach edits made by that test, never
        // the setup text.
        editor.SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
        iface = QAccessible::queryAccessibleInterface(&editor);
        ASSERT_NE(iface, nullptr);
        text = iface->textInterface();
        ASSERT_NE(text, nullptr);
    }
    // Accessibility being active is process-wide state, so turning it off keeps Listen in one test
    // from affecting the next.
    void TearDown() override { QAccessible::setActive(false); }
    // An accessibility client turns up.
    void Listen() { QAccessible::setActive(true); }
    // Keeps only insertions and removals, so caret moves reported along with an edit do not upset
    // counts and replays.
    std::vector<Seen> TextChanges() const {
        std::vector<Seen> changes;
        for (const Seen& s : editor.seen)
            if (s.type != QAccessible::TextCaretMoved) changes.push_back(s);
        return changes;
    }

    // Declared before the editor, so it is constructed before the editor and destroyed after it,
    // since members are built in declaration order.
    AppFirst app_;
    ListenedEditor editor;
    QAccessibleInterface* iface = nullptr;
    QAccessibleTextInterface* text = nullptr;
};

TEST_F(CodeEditorAccessibleTest, IsOurEditableTextObject) {
    EXPECT_NE(dynamic_cast<CodeEditorAccessible*>(iface), nullptr);
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_NE(iface->editableTextInterface(), nullptr);
    EXPECT_NE(iface->valueInterface(), nullptr);
    const QAccessible::State st = iface->state();
    EXPECT_TRUE(st.editable && st.multiLine && st.selectableText && !st.readOnly);
    // Making the editor read-only must flip the state both ways: readOnly on and editable off.
    editor.setReadOnly(true);
    EXPECT_TRUE(iface->state().readOnly);
    EXPECT_FALSE(iface->state().editable);
}

TEST_F(CodeEditorAccessibleTest, ReadsTheWholeTextAndAnyRange) {
    // The count is in UTF-16 units, so the emoji counts as 2.
    EXPECT_EQ(text->characterCount(), kText.size());
    EXPECT_EQ(U8(text->text(0, -1)), U8(kText));
    EXPECT_EQ(U8(iface->valueInterface()->currentValue().toString()), U8(kText));
    const int emoji = static_cast<int>(kText.indexOf(u"😀"_qs));
    // The ranges include the whole emoji, a range that straddles it, and an end far past the text
    // that must be clipped the same way QString::mid clips it.
    const struct {
        int start, end;
    } ranges[] = {{0, 4},
                  {emoji, emoji + 2},
                  {emoji - 3, emoji + 5},
                  {10, 40},
                  {static_cast<int>(kText.size()) - 5, static_cast<int>(kText.size())},
                  {5, 1000000}};
    for (const auto& r : ranges)
        EXPECT_EQ(U8(text->text(r.start, r.end)), U8(kText.mid(r.start, r.end - r.start)))
            << r.start << ".." << r.end;
    // An empty range yields empty text.
    EXPECT_EQ(U8(text->text(7, 7)), "");
}

// Every offset, for each unit a screen reader walks by: the unit at the offset holds it, and the
// units before and after it are its neighbours, so that walking them reads the text once.
TEST_F(CodeEditorAccessibleTest, UnitsAroundEveryOffsetTileTheText) {
    const QAccessible::TextBoundaryType kinds[] = {
        QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
        QAccessible::LineBoundary};
    const int length = static_cast<int>(kText.size());
    for (const QAccessible::TextBoundaryType kind : kinds) {
        for (int offset = 0; offset < length; ++offset) {
            const std::string where =
                "kind " + std::to_string(kind) + " offset " + std::to_string(offset);
            // Set to -2, so a call that never writes its outputs fails the range check.
            int s = -2, e = -2;
            const QString at = text->textAtOffset(offset, kind, &s, &e);
            // The unit found must contain the offset, with its start at or before it and its end
            // past it.
            ASSERT_TRUE(s <= offset && offset < e) << where << ": " << s << ".." << e;
            ASSERT_EQ(U8(at), U8(kText.mid(s, e - s))) << where;
            int bs = -2, be = -2, as = -2, ae = -2;
            const QString before = text->textBeforeOffset(offset, kind, &bs, &be);
            const QString after = text->textAfterOffset(offset, kind, &as, &ae);
            // At the first unit there is nothing before it. Otherwise the previous unit must end
            // exactly where this one starts, and the next must start where this one ends, so there
            // are no gaps or overlaps.
            if (s == 0) {
                ASSERT_TRUE(before.isEmpty()) << where;
            } else {
                ASSERT_EQ(be, s) << where;
                ASSERT_EQ(U8(before), U8(kText.mid(bs, be - bs))) << where;
            }
            if (e == length) {
                ASSERT_TRUE(after.isEmpty()) << where;
            } else {
                ASSERT_EQ(as, e) << where;
                ASSERT_EQ(U8(after), U8(kText.mid(as, ae - as))) << where;
            }
        }
    }
}

TEST_F(CodeEditorAccessibleTest, CharactersWordsAndLines) {
    const int emoji = static_cast<int>(kText.indexOf(u"😀"_qs));
    const int ok = static_cast<int>(kText.indexOf(u"ok"_qs));
    const int line2 = static_cast<int>(kText.indexOf(u"x = "_qs));
    const int line3 = static_cast<int>(kText.indexOf(u"the quick"_qs));
    const int length = static_cast<int>(kText.size());
    struct Case {
        int offset;
        QAccessible::TextBoundaryType kind;
        int step;
        QString text;
        int start;
    };
    // step -1 asks for the unit before the offset, 0 the unit at it, and 1 the unit after it. An
    // offset inside the emoji's surrogate pair still gives the whole emoji, and the unit before
    // emoji+2 is the emoji. The word after "ok" is ".", and "a_b" is a single word. A line unit
    // includes its CRLF. At the end of the text the line is empty and starts at length. An offset
    // of -1 is taken as the end of the text, where the character before is the final "\r\n" as one
    // unit starting at length - 2.
    const Case cases[] = {
        {emoji, QAccessible::CharBoundary, 0, u"😀"_qs, emoji},
        {emoji + 1, QAccessible::CharBoundary, 0, u"😀"_qs, emoji},
        {emoji + 2, QAccessible::CharBoundary, -1, u"😀"_qs, emoji},
        {ok + 1, QAccessible::WordBoundary, 0, u"ok"_qs, ok},
        {ok, QAccessible::WordBoundary, 1, u"."_qs, ok + 2},
        {line2 + 4, QAccessible::WordBoundary, 0, u"a_b"_qs, line2 + 4},
        {line2 + 5, QAccessible::LineBoundary, 0, u"x = a_b + 12;\r\n"_qs, line2},
        {line2, QAccessible::LineBoundary, -1,
         kText.mid(kText.indexOf(u"    <a"_qs), line2 - kText.indexOf(u"    <a"_qs)),
         static_cast<int>(kText.indexOf(u"    <a"_qs))},
        {line2, QAccessible::LineBoundary, 1, kText.mid(line3, length - line3), line3},
        {length, QAccessible::LineBoundary, 0, u""_qs, length},
        {length, QAccessible::LineBoundary, -1, kText.mid(line3, length - line3), line3},
        {-1, QAccessible::CharBoundary, -1, u"\r\n"_qs, length - 2},
    };
    for (const Case& c : cases) {
        int s = -2, e = -2;
        const QString got = c.step < 0   ? text->textBeforeOffset(c.offset, c.kind, &s, &e)
                            : c.step > 0 ? text->textAfterOffset(c.offset, c.kind, &s, &e)
                                         : text->textAtOffset(c.offset, c.kind, &s, &e);
        EXPECT_EQ(U8(got), U8(c.text)) << c.offset << " " << c.kind << " " << c.step;
        // For an empty result, the start is checked only for line units.
        if (!c.text.isEmpty() || c.kind == QAccessible::LineBoundary) {
            EXPECT_EQ(s, c.start) << c.offset << " " << c.kind << " " << c.step;
        }
    }
    int s = 0, e = 0;
    // NoBoundary gives the whole text, spanning 0..length, whatever the offset.
    EXPECT_EQ(U8(text->textAtOffset(3, QAccessible::NoBoundary, &s, &e)), U8(kText));
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, length);
    // An offset below -1 gives empty text and a start of -1.
    EXPECT_EQ(U8(text->textAtOffset(-5, QAccessible::LineBoundary, &s, &e)), "");
    EXPECT_EQ(s, -1);
}

TEST_F(CodeEditorAccessibleTest, CaretAndSelectionInUtf16Offsets) {
    const int afterEmoji = static_cast<int>(kText.indexOf(u"😀"_qs)) + 2;
    editor.SetSelStart(afterEmoji);
    EXPECT_EQ(text->cursorPosition(), afterEmoji);
    EXPECT_EQ(text->selectionCount(), 0);

    // afterEmoji - 2 .. afterEmoji + 3 covers the emoji's 2 units plus " ok", so the editor's
    // selection length must also be 5 in UTF-16 units.
    text->setSelection(0, afterEmoji - 2, afterEmoji + 3);
    EXPECT_EQ(editor.SelStart(), afterEmoji - 2);
    EXPECT_EQ(editor.SelLength(), 5);
    EXPECT_EQ(U8(editor.SelText()), U8(kText.mid(afterEmoji - 2, 5)));
    ASSERT_EQ(text->selectionCount(), 1);
    int s = 0, e = 0;
    text->selection(0, &s, &e);
    EXPECT_EQ(s, afterEmoji - 2);
    EXPECT_EQ(e, afterEmoji + 3);
    // After setting a selection, the caret sits at its end.
    EXPECT_EQ(text->cursorPosition(), afterEmoji + 3);

    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);
    text->setCursorPosition(static_cast<int>(kText.size()));
    EXPECT_EQ(editor.SelStart(), kText.size());
    EXPECT_EQ(text->cursorPosition(), kText.size());
}

TEST_F(CodeEditorAccessibleTest, EditsGoThroughTheEditor) {
    QAccessibleEditableTextInterface* edit = iface->editableTextInterface();
    QString expected = kText;
    edit->insertText(4, u"ab\ncd"_qs);
    // The editor turns the bare \n into CRLF, so 5 inserted units become 6.
    expected.insert(4, u"ab\r\ncd"_qs);
    EXPECT_EQ(U8(editor.Text()), U8(expected));
    edit->deleteText(0, 4);
    expected.remove(0, 4);
    EXPECT_EQ(U8(editor.Text()), U8(expected));
    // Units 2..6 are 4 units replaced by the 2-unit emoji. The caret ends at 4, just after it.
    edit->replaceText(2, 6, u"😀"_qs);
    expected.replace(2, 4, u"😀"_qs);
    EXPECT_EQ(U8(editor.Text()), U8(expected));
    EXPECT_EQ(text->cursorPosition(), 4);

    // Setting the value replaces the whole text, with the same LF-to-CRLF change.
    iface->valueInterface()->setCurrentValue(u"one\ntwo"_qs);
    EXPECT_EQ(U8(editor.Text()), "one\r\ntwo");

    // While read-only, edits made through the interface are ignored.
    editor.setReadOnly(true);
    edit->insertText(0, u"x"_qs);
    EXPECT_EQ(U8(editor.Text()), "one\r\ntwo");
}

// Insert and delete notifications cost a count from the document's start in QScintilla's own
// handling; they stay off with or without a client.
TEST_F(CodeEditorAccessibleTest, NoInsertOrDeleteNotifications) {
    int textNotifications = 0;
    // Counts only modification notifications that carry the insert or delete flags.
    QObject::connect(&editor, &Sci::SCN_MODIFIED,
                     [&](int, int type, const char*, int, int, int, int, int, int, int) {
                         if (type & (Sci::SC_MOD_INSERTTEXT | Sci::SC_MOD_DELETETEXT))
                             ++textNotifications;
                     });
    auto typeAndDelete = [this] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, u"a"_qs);
        QApplication::sendEvent(&editor, &key);
        editor.SetSelText(u"b\r\nc"_qs);
        editor.DeleteLine(0);
    };
    // Runs once with no client and once after Listen. The count must stay zero both times, while
    // text changes still reach the bridge.
    typeAndDelete();
    Listen();
    typeAndDelete();
    EXPECT_EQ(textNotifications, 0);
    EXPECT_FALSE(TextChanges().empty());
}

// The changes, replayed in order on the text before them, give the text after them.
TEST_F(CodeEditorAccessibleTest, TextChangesAreReportedWithTheirOffsets) {
    Listen();
    editor.SetSelStart(static_cast<int>(kText.indexOf(u"ok"_qs)));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, u"z"_qs);
    QApplication::sendEvent(&editor, &key);
    QApplication::processEvents();
    ASSERT_EQ(TextChanges().size(), 1u);
    EXPECT_EQ(TextChanges()[0].type, QAccessible::TextInserted);
    EXPECT_EQ(TextChanges()[0].position, kText.indexOf(u"ok"_qs));
    EXPECT_EQ(U8(TextChanges()[0].text), "z");

    editor.seen.clear();
    const QString before = editor.Text();
    // The first line with its CRLF is 13 units long, so offset 20 is 7 units into the second line,
    // and the snippet splits that line.
    editor.SetSelStart(20);
    InsertSnippet(editor, u"\r\n<p>\r\n\r\n"_qs);  // splits a line; blank lines go
    editor.undo();
    editor.redo();
    QApplication::processEvents();
    QString replayed = before;
    // Replays each change on a copy of the old text. Each removal first checks that the reported
    // text is really at that place.
    for (const Seen& c : TextChanges()) {
        if (c.type == QAccessible::TextInserted) {
            replayed.insert(c.position, c.text);
        } else {
            ASSERT_EQ(U8(replayed.mid(c.position, c.text.size())), U8(c.text));
            replayed.remove(c.position, c.text.size());
        }
    }
    // Insertion, undo and redo together must report at least four changes, and replaying them must
    // rebuild the current text exactly.
    EXPECT_GE(TextChanges().size(), 4u);
    EXPECT_EQ(U8(replayed), U8(editor.Text()));
}

TEST_F(CodeEditorAccessibleTest, CaretMovesAreReportedOnceShown) {
    editor.resize(400, 300);
    editor.show();
    Listen();
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(&editor, &end);
    // grab renders the widget, giving it a paint after the key press and before the reports are
    // checked.
    editor.grab();
    QApplication::processEvents();
    ASSERT_FALSE(editor.seen.empty());
    EXPECT_EQ(editor.seen.back().type, QAccessible::TextCaretMoved);
    // Ctrl+End puts the caret at the end of the text, whose offset is kText.size() in UTF-16
    // units.
    EXPECT_EQ(editor.seen.back().position, kText.size());
}

}  // namespace
}  // namespace tarnwick
