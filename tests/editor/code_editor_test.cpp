#include "editor/code_editor.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QImage>
#include <QKeyEvent>
#include <algorithm>
#include <climits>
#include <functional>
#include <utility>

#include "editor/editor_font.h"
#include "editor/multi_scheme_lexer.h"
#include "tests/editor/editor_test_support.h"

namespace tarnwick {
namespace {

using test::U8;

class CodeEditorTest : public ::testing::Test {
  protected:
    // Puts text into a fresh editor the way the program does, with no undo history left.
    void Load(const QString& text) {
        editor.SetSelText(text);
        editor.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    }

    AppFirst app_;
    CodeEditor editor;
};

TEST_F(CodeEditorTest, TextAndLinesFollowTheLineModel) {
    struct Case {
        const char* name;
        QString input;
        QString text;
        QStringList lines;
    };
    const Case cases[] = {
        {"empty", u""_qs, u""_qs, {}},
        {"one line", u"abc"_qs, u"abc"_qs, {u"abc"_qs}},
        {"two lines", u"a\r\nb"_qs, u"a\r\nb"_qs, {u"a"_qs, u"b"_qs}},
        {"empty last line", u"a\r\n"_qs, u"a\r\n"_qs, {u"a"_qs, u""_qs}},
        {"lone LF and CR become CR LF",
         u"a\nb\rc"_qs,
         u"a\r\nb\r\nc"_qs,
         {u"a"_qs, u"b"_qs, u"c"_qs}},
        {"CJK and emoji",
         u"按钮😀\r\n\u3000x"_qs,
         u"按钮😀\r\n\u3000x"_qs,
         {u"按钮😀"_qs, u"\u3000x"_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor.Clear();
        editor.SetSelText(c.input);
        EXPECT_EQ(U8(editor.Text()), U8(c.text));
        EXPECT_EQ(editor.TextLength(), c.text.size());
        ASSERT_EQ(editor.LineCount(), c.lines.size());
        for (int i = 0; i < c.lines.size(); ++i) EXPECT_EQ(U8(editor.Line(i)), U8(c.lines[i]));
    }
}

// A large text goes in with word wrap off for speed; the editor wraps again afterwards, and the
// text, the caret and the undo step are those of any other SetSelText.
TEST_F(CodeEditorTest, ALargeTextKeepsWordWrapAndIsOneUndoStep) {
    Load(u"<p>\r\n"_qs);
    editor.SetSelStart(3);
    QString big;
    while (big.size() < (3 << 19)) big += u"\r\n<a href=\"#\">按钮</a>"_qs;
    editor.SetSelText(big);
    EXPECT_EQ(editor.wrapMode(), QsciScintilla::WrapWord);
    EXPECT_EQ(editor.TextLength(), 5 + big.size());
    EXPECT_EQ(editor.SelStart(), 3 + big.size());
    editor.undo();
    EXPECT_EQ(U8(editor.Text()), "<p>\r\n");
    // So do the bytes of a restored session.
    editor.AppendUtf8(big.toUtf8());
    EXPECT_EQ(editor.wrapMode(), QsciScintilla::WrapWord);
    EXPECT_EQ(editor.TextLength(), 5 + big.size());
}

// Opening a text replaces everything, converts it as SetSelText does, and leaves the caret and
// the view at the start (the last line shown first would style every line above it first);
// undo empties the editor again. Small and large (inserted with word wrap off) alike.
TEST_F(CodeEditorTest, AnOpenedTextStartsAtTheTopAndIsOneUndoStep) {
    QString big;
    while (big.size() < (3 << 19)) big += u"<a href=\"#\">按钮</a>\r\n"_qs;
    const struct {
        const char* name;
        QString text;
        std::string expected;
    } cases[] = {
        {"line breaks", u"a\nb\rc\r\nd"_qs, "a\r\nb\r\nc\r\nd"},
        {"NUL and a noncharacter", QString::fromUtf16(u"x\0y\uFFFE", 4),
         std::string("x\0y\xEF\xBF\xBD", 6)},
        {"large", big, big.toStdString()},
        {"empty", QString(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load(u"old text\r\nmore"_qs);
        editor.resize(400, 200);
        editor.show();
        editor.OpenText(c.text);
        // Only what is in view is styled yet.
        const long length = editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
        if (length > (1 << 20)) {
            EXPECT_LT(editor.SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED), length / 10);
        }
        EXPECT_EQ(editor.Utf8Copy().toStdString(), c.expected);
        EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS), 0);
        EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_GETANCHOR), 0);
        EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE), 0);
        EXPECT_EQ(editor.wrapMode(), QsciScintilla::WrapWord);
        editor.undo();
        EXPECT_EQ(editor.TextLength(), 0);
        EXPECT_FALSE(editor.isUndoAvailable());
    }
}

// UTF-8 that is already as the editor stores it goes in byte for byte; any other gives what the
// text it decodes to gives.
TEST_F(CodeEditorTest, OpenedUtf8IsStoredAsItsTextWouldBe) {
    const std::string cases[] = {
        "plain\r\n\xE4\xB8\xAD\xE6\x96\x87",
        "lone LF\nhere",
        "lone CR\rhere",
        "CR at the end\r",
        std::string("NUL\0inside", 10),
        "\xEF\xBB\xBFleading U+FEFF",
        "noncharacters \xEF\xB7\x90 \xEF\xB7\xAF \xEF\xBF\xBE \xEF\xBF\xBF \xF0\x9F\xBF\xBF "
        "\xF4\x8F\xBF\xBE",
        "next to them \xEF\xB7\x8F \xEF\xB7\xB0 \xEF\xBF\xBD \xF0\x9F\x98\x80",
        "invalid \xFF \xC0\xAF \xED\xA0\x80 \xE4\xB8",
        "",
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        editor.OpenText(DocumentUtf8ToText(bytes.data(), qsizetype(bytes.size())));
        const QByteArray expected = editor.Utf8Copy();
        editor.OpenUtf8(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
        EXPECT_EQ(editor.Utf8Copy(), expected);
        EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS), 0);
    }
}

TEST_F(CodeEditorTest, IndexesCountUtf16UnitsAcrossLinesAndSurrogatePairs) {
    // a 😀 b CR LF 中 😀 c: the emoji are two UTF-16 units and four UTF-8 bytes each.
    Load(u"a😀b\r\n中😀c"_qs);
    ASSERT_EQ(editor.TextLength(), 10);
    for (int index : {0, 1, 3, 4, 6, 7, 9, 10}) {
        SCOPED_TRACE(index);
        editor.SetSelStart(index);
        EXPECT_EQ(editor.SelStart(), index);
        EXPECT_EQ(editor.SelLength(), 0);
    }
    editor.SetSelStart(3);  // after the first emoji
    editor.SetSelText(u"X"_qs);
    EXPECT_EQ(U8(editor.Text()), U8(u"a😀Xb\r\n中😀c"_qs));
    editor.SetSelStart(8);  // before the second emoji, on the second line
    editor.SetSelLength(2);
    EXPECT_EQ(U8(editor.SelText()), U8(u"😀"_qs));
}

TEST_F(CodeEditorTest, SelStartAtTheEndPutsTheCaretAfterTheLastCharacter) {
    Load(u"one\r\ntwo\r\nthree"_qs);
    editor.SetSelStart(editor.Text().size());
    editor.SetSelLength(0);
    int line = -1, col = -1;
    editor.getCursorPosition(&line, &col);
    EXPECT_EQ(line, 2);
    EXPECT_EQ(col, 5);
    editor.SetSelText(u"!"_qs);
    EXPECT_EQ(U8(editor.Text()), "one\r\ntwo\r\nthree!");
}

TEST_F(CodeEditorTest, SelLengthSelectsFromTheSelStart) {
    Load(u"one\r\ntwo"_qs);
    editor.SetSelStart(2);
    editor.SetSelLength(4);
    EXPECT_EQ(editor.SelStart(), 2);
    EXPECT_EQ(editor.SelLength(), 4);
    EXPECT_EQ(U8(editor.SelText()), "e\r\nt");
    editor.SetSelText(u"-"_qs);
    EXPECT_EQ(U8(editor.Text()), "on-wo");

    editor.SetSelStart(1);
    editor.SetSelLength(2);
    editor.SetSelLength(0);
    EXPECT_EQ(editor.SelStart(), 1);
    EXPECT_EQ(editor.SelLength(), 0);
    editor.SetSelLength(1000);  // clamped to the end of the text
    EXPECT_EQ(U8(editor.SelText()), "n-wo");
}

TEST_F(CodeEditorTest, PositionsAreClampedAndKeptOffTheMiddleOfAPair) {
    // Index 8 lies inside the emoji's surrogate pair (units 7 and 8), 3 between CR and LF.
    const QString text = u"l1\r\nl2 😀x\r\nl3"_qs;
    const struct {
        const char* name;
        int start;
        int length;
        int selStart;
        int selLength;
    } cases[] = {
        {"start inside the pair", 8, 0, 7, 0},         {"end inside the pair", 4, 4, 4, 3},
        {"start between CR and LF", 3, 0, 2, 0},       {"start before the text", -5, 2, 0, 2},
        {"start past the end", INT_MAX, 0, 14, 0},     {"length past the end", 4, INT_MAX, 4, 10},
        {"length before the start", 4, INT_MIN, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        editor.Clear();
        Load(text);
        ASSERT_EQ(editor.TextLength(), 14);
        editor.SetSelStart(c.start);
        editor.SetSelLength(c.length);
        EXPECT_EQ(editor.SelStart(), c.selStart);
        EXPECT_EQ(editor.SelLength(), c.selLength);
        // Replacing the selection touches nothing outside it.
        editor.SetSelText(u"Z"_qs);
        EXPECT_EQ(U8(editor.Text()), U8(QString(text).replace(c.selStart, c.selLength, u"Z"_qs)));
    }

    for (const auto& [first, count] : {std::pair{1, INT_MAX}, {INT_MAX, 1}, {INT_MAX, INT_MAX}}) {
        editor.Clear();
        Load(text);
        editor.DeleteLines(first, count);
        EXPECT_EQ(U8(editor.Text()), first == 1 ? "l1" : U8(text));
    }
}

// Text put in through the inherited editor interface may hold lone CR or LF; the index model
// counts them as the editor does, one unit each, so every index means the same place in Text.
TEST_F(CodeEditorTest, LoneLineBreaksFromTheInheritedInterfaceKeepTheIndexModel) {
    const QString text = u"<p>a</p>\nb\rc\r\n😀\n"_qs;
    for (int index = 0; index <= text.size(); ++index) {
        SCOPED_TRACE(index);
        editor.setText(text);
        ASSERT_EQ(editor.TextLength(), editor.Text().size());
        const QString before = editor.Text();
        editor.SetSelStart(index);
        const int at = editor.SelStart();
        EXPECT_LE(index - at, 1);
        editor.SetSelText(u"X"_qs);
        EXPECT_EQ(U8(editor.Text()), U8(QString(before).insert(at, u"X"_qs)));
        EXPECT_EQ(editor.TextLength(), editor.Text().size());
    }
}

// Found by fuzzing: the editor counts a noncharacter such as U+FFFF as three units, so later
// indexes were off by two.
TEST_F(CodeEditorTest, NoncharactersAreStoredAsTheReplacementCharacter) {
    // U+FFFF, U+FDD8 and U+10FFFE (a surrogate pair).
    Load(u"a"_qs + QChar(0xFFFF) + u"b"_qs + QChar(0xFDD8) + u"\U0010FFFEc"_qs);
    EXPECT_EQ(editor.Text(), u"a\uFFFDb\uFFFD\uFFFDc"_qs);
    EXPECT_EQ(editor.TextLength(), 6);
    editor.SetSelStart(5);
    editor.SetSelText(u"X"_qs);
    EXPECT_EQ(editor.Text(), u"a\uFFFDb\uFFFD\uFFFDXc"_qs);
}

// Found by fuzzing: the text after a NUL character was lost.
TEST_F(CodeEditorTest, SetSelTextKeepsNulCharacters) {
    const QString text = u"a\r\nb"_qs + QChar(0) + u"c\r\nd"_qs;
    Load(u"[]"_qs);
    editor.SetSelStart(1);
    editor.SetSelText(text);
    EXPECT_EQ(editor.Text(), u"["_qs + text + u"]"_qs);
    EXPECT_EQ(editor.SelStart(), 1 + text.size());
    editor.undo();
    EXPECT_EQ(U8(editor.Text()), "[]");
}

// Found by fuzzing: a U+FEFF at the start of the text, of a line or of the selection was dropped
// as if it were a byte-order mark.
TEST_F(CodeEditorTest, ALeadingZeroWidthNoBreakSpaceIsKept) {
    const QString text = u"\uFEFFa\r\n\uFEFFb"_qs;
    Load(u""_qs);
    editor.SetSelText(text);
    EXPECT_EQ(editor.Text(), text);
    EXPECT_EQ(editor.TextLength(), text.size());
    EXPECT_EQ(editor.Line(1), u"\uFEFFb"_qs);
    editor.SetSelStart(4);
    editor.SetSelLength(2);
    EXPECT_EQ(editor.SelText(), u"\uFEFFb"_qs);
}

// Every way the text changes reports Changed() once, after the change, with Utf8() showing it.
TEST_F(CodeEditorTest, ChangedIsRaisedOnceAfterEachWayOfChangingTheText) {
    struct Case {
        const char* name;
        std::function<void(CodeEditor&)> change;
        QByteArray after;
    };
    const Case cases[] = {
        {"insertion", [](CodeEditor& e) { e.SetSelText(u"x\r\ny"_qs); }, "abx\r\ny"},
        {"two changes in one turn",
         [](CodeEditor& e) {
             e.SetSelText(u"1"_qs);
             e.DeleteLine(0);
         },
         ""},
        {"inherited interface", [](CodeEditor& e) { e.setText(u"z"_qs); }, "z"},
        {"undo", [](CodeEditor& e) { e.undo(); }, ""},
        {"clear", [](CodeEditor& e) { e.Clear(); }, ""},
        {"typed key",
         [](CodeEditor& e) {
             QKeyEvent key(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, u"q"_qs);
             QCoreApplication::sendEvent(&e, &key);
         },
         "abq"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor.Clear();
        editor.SetSelText(u"ab"_qs);
        QCoreApplication::processEvents();
        int changed = 0;
        QByteArray seen;
        const QMetaObject::Connection watch = QObject::connect(&editor, &CodeEditor::Changed, [&] {
            ++changed;
            seen = editor.Utf8().toByteArray();
        });
        c.change(editor);
        EXPECT_EQ(changed, 0);  // never inside the change
        QCoreApplication::processEvents();
        QObject::disconnect(watch);
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(seen, c.after);
    }
}

TEST_F(CodeEditorTest, DeleteLineMovesLaterLinesUp) {
    struct Case {
        const char* name;
        QString text;
        int line;
        QString after;
    };
    const Case cases[] = {
        {"first", u"a\r\nb\r\nc"_qs, 0, u"b\r\nc"_qs},
        {"middle", u"a\r\nb\r\nc"_qs, 1, u"a\r\nc"_qs},
        {"last goes with the break before it", u"a\r\nb\r\nc"_qs, 2, u"a\r\nb"_qs},
        {"empty last line", u"a\r\n"_qs, 1, u"a"_qs},
        {"only line", u"abc"_qs, 0, u""_qs},
        {"out of range", u"a\r\nb"_qs, 2, u"a\r\nb"_qs},
        {"negative", u"a\r\nb"_qs, -1, u"a\r\nb"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor.Clear();
        editor.SetSelText(c.text);
        editor.DeleteLine(c.line);
        EXPECT_EQ(U8(editor.Text()), U8(c.after));
    }
}

bool IsEmptyOrSpaces(std::string_view utf8) {
    return utf8.find_first_not_of(' ') == std::string_view::npos;
}

// The document is read and changed in place around the editor's gap (the free space of its
// buffer, which sits wherever the last change was): a line cut by it, even between CR and LF,
// must be found whole, and the deletions must hit the right lines from either side of it.
TEST_F(CodeEditorTest, LineRunsAreFoundAndDeletedWhereverTheGapIs) {
    struct Case {
        std::string text;
        std::vector<CodeEditor::LineRun> runs;
        std::string after;
    };
    const Case cases[] = {
        {"a\r\n\r\n  \r\nbc\r\nd\r\n \r\n", {{1, 2}, {5, 6}}, "a\r\nbc\r\nd"},
        {" \r\nbc\r\n\r\ne ", {{0, 0}, {2, 2}}, "bc\r\ne "},
    };
    for (const Case& c : cases) {
        for (size_t gap = 0; gap <= c.text.size(); ++gap) {
            SCOPED_TRACE(c.text + " gap " + std::to_string(gap));
            editor.Clear();
            // An extra byte at the gap position, deleted again, leaves the gap there.
            std::string withExtra = c.text;
            withExtra.insert(gap, "Z");
            editor.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, withExtra.size(),
                                 withExtra.c_str());
            editor.SendScintilla(QsciScintillaBase::SCI_DELETERANGE, gap, 1L);
            ASSERT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_GETGAPPOSITION),
                      static_cast<long>(gap));

            const std::vector<CodeEditor::LineRun> runs = editor.FindLineRuns(&IsEmptyOrSpaces);
            EXPECT_EQ(runs, c.runs);
            editor.DeleteLineRuns(runs);
            EXPECT_EQ(U8(editor.Text()), c.after);
        }
    }
}

// Readers that copy or walk the text take it where it lies, on both sides of the gap, and move
// nothing: the next insertion at the caret then has nothing to move back.
TEST_F(CodeEditorTest, TheTextReadInPlaceIsTheTextAndLeavesTheGapWhereItIs) {
    const std::string text =
        "ab\r\n\xE4\xB8\xAD"
        "cd\r\nef";
    for (size_t gap = 0; gap <= text.size(); ++gap) {
        SCOPED_TRACE("gap " + std::to_string(gap));
        editor.Clear();
        std::string withExtra = text;
        withExtra.insert(gap, "Z");
        editor.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, withExtra.size(),
                             withExtra.c_str());
        editor.SendScintilla(QsciScintillaBase::SCI_DELETERANGE, gap, 1L);
        const CodeEditor::Utf8Runs runs = editor.Utf8InPlace();
        EXPECT_EQ(runs.first.size(), qsizetype(gap));
        EXPECT_EQ(editor.Utf8Copy().toStdString(), text);
        for (auto [from, to] : {std::pair{0, 3}, {2, 9}, {5, 13}, {13, 13}, {-1, 99}, {7, 3}}) {
            const size_t a = std::clamp<size_t>(size_t(std::max(from, 0)), 0, text.size());
            const size_t b = std::clamp<size_t>(size_t(std::max(to, 0)), a, text.size());
            EXPECT_EQ(runs.Mid(from, to).toStdString(), text.substr(a, b - a))
                << from << ".." << to;
        }
        for (size_t i = 0; i < text.size(); ++i) EXPECT_EQ(runs.at(qsizetype(i)), text[i]);
        EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_GETGAPPOSITION), long(gap));
    }
}

// Once the caret rests far from the last change, the editor moves its gaps there ahead of the
// next insertion, and nothing the user or the program can see changes: text, styles, marks,
// selection, target, undo history, the unsaved state, and no change is reported.
TEST_F(CodeEditorTest, TheGapFollowsTheRestingCaretAndNothingElseChanges) {
    using Sci = QsciScintillaBase;
    QString text;
    for (int i = 0; i < 4000; ++i)
        text += u"<div id=\"p%1\" class=\"a\">line %1</div>\r\n"_qs.arg(i);
    Load(text);
    editor.SendScintilla(Sci::SCI_SETSAVEPOINT);
    editor.resize(500, 300);
    editor.show();
    // An edit at the end leaves both gaps there; an undo step and an unsaved text to keep.
    editor.SendScintilla(Sci::SCI_DOCUMENTEND);
    editor.SetSelText(u"<p>end</p>"_qs);
    const long caret = 300;  // near the start, far from the gap
    editor.SendScintilla(Sci::SCI_SETSEL, 290UL, caret);
    editor.SendScintilla(Sci::SCI_SETTARGETRANGE, 10UL, 20L);
    editor.SendScintilla(Sci::SCI_SETINDICATORCURRENT, 9UL);
    editor.SendScintilla(Sci::SCI_INDICATORFILLRANGE, 295UL, 10L);
    editor.markerDefine(QsciScintilla::Circle, 1);
    const int marker = editor.markerAdd(7, 1);
    for (int i = 0; i < 50 && editor.SendScintilla(Sci::SCI_GETENDSTYLED) < 2000; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();  // the edit's own report

    const QByteArray before = editor.Utf8Copy();
    auto styles = [this] {
        std::string s;
        for (long p = 250; p < 350; ++p)
            s += char(editor.SendScintilla(Sci::SCI_GETSTYLEAT, static_cast<unsigned long>(p)));
        return s;
    };
    auto marks = [this] {
        std::string s;
        for (long p = 290; p < 310; ++p)
            s += char('0' + editor.SendScintilla(Sci::SCI_INDICATORVALUEAT, 9UL, p));
        return s;
    };
    const std::string stylesBefore = styles(), marksBefore = marks();
    const long styledBefore = editor.SendScintilla(Sci::SCI_GETENDSTYLED);
    ASSERT_GT(std::abs(editor.SendScintilla(Sci::SCI_GETGAPPOSITION) - caret), 64L << 10);
    int changed = 0;
    QObject::connect(&editor, &CodeEditor::Changed, [&changed] { ++changed; });
    editor.ForgetTouchedLines();

    QElapsedTimer waited;
    waited.start();
    while (editor.SendScintilla(Sci::SCI_GETGAPPOSITION) != caret && waited.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(editor.SendScintilla(Sci::SCI_GETGAPPOSITION), caret);
    QCoreApplication::processEvents();

    EXPECT_EQ(editor.Utf8Copy(), before);
    EXPECT_EQ(styles(), stylesBefore);
    EXPECT_GE(editor.SendScintilla(Sci::SCI_GETENDSTYLED), styledBefore);  // nothing to restyle
    EXPECT_EQ(marks(), marksBefore);
    EXPECT_EQ(editor.markerLine(marker), 7);
    EXPECT_EQ(editor.SendScintilla(Sci::SCI_GETANCHOR), 290);
    EXPECT_EQ(editor.SendScintilla(Sci::SCI_GETCURRENTPOS), caret);
    EXPECT_EQ(editor.SendScintilla(Sci::SCI_GETTARGETSTART), 10);
    EXPECT_EQ(editor.SendScintilla(Sci::SCI_GETTARGETEND), 20);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(editor.TouchedLines(), std::vector<CodeEditor::LineRun>{});
    EXPECT_TRUE(editor.isModified());
    editor.undo();
    EXPECT_EQ(U8(editor.Text()), U8(text));
    EXPECT_FALSE(editor.isModified());
    EXPECT_FALSE(editor.isUndoAvailable());
}

TEST_F(CodeEditorTest, SelectAllAndCopyPutTheWholeTextOnTheClipboard) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(u"kept"_qs);

    editor.SelectAll();
    editor.CopyToClipboard();
    EXPECT_EQ(U8(clipboard->text()), "kept") << "an empty editor leaves the clipboard alone";

    Load(u"<a>按钮</a>\r\n😀"_qs);
    editor.SelectAll();
    EXPECT_EQ(editor.SelStart(), 0);
    EXPECT_EQ(editor.SelLength(), editor.TextLength());
    EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS),
              editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH))
        << "caret at the end";
    editor.CopyToClipboard();
    EXPECT_EQ(U8(clipboard->text()), U8(u"<a>按钮</a>\r\n😀"_qs));
    EXPECT_EQ(editor.SelLength(), editor.TextLength()) << "the selection stays";

    editor.SetSelStart(0);
    clipboard->setText(u"kept"_qs);
    editor.CopyToClipboard();
    EXPECT_EQ(U8(clipboard->text()), "kept") << "nothing selected: nothing copied";
}

TEST_F(CodeEditorTest, ClearEmptiesTextAndUndoAndRedo) {
    editor.SetSelText(u"one"_qs);
    editor.SetSelText(u"\r\ntwo"_qs);
    editor.undo();
    ASSERT_TRUE(editor.isUndoAvailable());
    ASSERT_TRUE(editor.isRedoAvailable());
    editor.Clear();
    EXPECT_EQ(U8(editor.Text()), "");
    EXPECT_EQ(editor.LineCount(), 0);
    EXPECT_FALSE(editor.isUndoAvailable());
    EXPECT_FALSE(editor.isRedoAvailable());
    editor.undo();
    EXPECT_EQ(U8(editor.Text()), "");
}

TEST_F(CodeEditorTest, TypedEnterInsertsCrLf) {
    Load(u"ab"_qs);
    editor.SetSelStart(1);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_qs);
    QApplication::sendEvent(&editor, &enter);
    EXPECT_EQ(U8(editor.Text()), "a\r\nb");
    EXPECT_EQ(editor.SelStart(), 3);
}

TEST_F(CodeEditorTest, StartsEmptyWithTheEditorSettings) {
    EXPECT_EQ(editor.LineCount(), 0);
    EXPECT_EQ(U8(editor.Text()), "");

    const QFont font = EditorFont();
    EXPECT_EQ(font.pointSize(), 10);
    EXPECT_TRUE(font.family() == u"Courier New"_qs || font.family() == u"Liberation Mono"_qs)
        << U8(font.family());
    EXPECT_TRUE(QFontInfo(font).fixedPitch());

    EXPECT_EQ(editor.marginType(0), QsciScintilla::NumberMargin);
    EXPECT_GE(editor.marginWidth(0),
              editor.SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH,
                                   QsciScintillaBase::STYLE_LINENUMBER, "00"));
    QByteArray numberFont(64, '\0');
    editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, QsciScintillaBase::STYLE_LINENUMBER,
                         numberFont.data());
    EXPECT_EQ(QString::fromUtf8(numberFont.constData()), font.family());
    EXPECT_EQ(editor.edgeMode(), QsciScintilla::EdgeLine);
    EXPECT_EQ(editor.edgeColumn(), 100);
    EXPECT_EQ(editor.wrapMode(), QsciScintilla::WrapWord);
    EXPECT_EQ(editor.eolMode(), QsciScintilla::EolWindows);
    EXPECT_NE(dynamic_cast<MultiSchemeLexer*>(editor.lexer()), nullptr);
}

// Pixels of strong colour: a colour emoji has many, text in the editor's colours has none.
int ColourfulPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor c = image.pixelColor(x, y); c.hsvSaturation() > 120 && c.value() > 80)
                ++count;
    return count;
}

// An emoji typed into the editor is drawn from the colour emoji font, not as an empty box.
TEST_F(CodeEditorTest, DrawsEmojiInColour) {
    editor.setLexer(nullptr);  // plain black text, so that only the emoji brings colour
    editor.setMarginWidth(0, 0);
    editor.resize(200, 60);
    Load(u"<h3>🏠 首页</h3>"_qs);
    editor.show();
    QCoreApplication::processEvents();
    const QImage shot = editor.viewport()->grab().toImage();
    EXPECT_GT(ColourfulPixels(shot), 20) << "no colour emoji font in the fallback";
}

TEST_F(CodeEditorTest, GutterGrowsWithTheLineCount) {
    const int twoDigits = editor.marginWidth(0);
    QString lines;
    for (int i = 0; i < 120; ++i) lines += u"x\r\n"_qs;
    editor.SetSelText(lines);
    EXPECT_GT(editor.marginWidth(0), twoDigits);
    editor.Clear();
    EXPECT_EQ(editor.marginWidth(0), twoDigits);
}

}  // namespace
}  // namespace tarnwick
