/*
 * Tests SearchQuery, which finds literal or regular-expression matches as byte ranges in UTF-8
 * text under case, whole-word and regex options, and EditorSearch, which uses such a query to move
 * a CodeEditor's selection, count matches, replace text and mark matches. The query tests compare
 * matches as the matched texts, so each row reads as the words it expects. The fixture tests build
 * a 600 by 300 editor with an EditorSearch bound to it, then check wrapping, replacing and
 * marking. Last, GoToLine and CaretLine are checked for clamping.
 */
#include "editor/editor_search.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include "editor/code_editor.h"
#include "tests/editor/editor_test_support.h"

namespace tarnwick {
namespace {

using test::U8;

// The matches of a query as the matched texts, in order.
std::vector<std::string> Found(const QByteArray& text, const SearchQuery& query) {
    // Each match is a half-open [start, end) byte range into text, so end - start is its length
    // and mid slices raw UTF-8 bytes.
    std::vector<std::string> out;
    for (const SearchMatch& m : query.All(text))
        out.push_back(text.mid(m.start, m.end - m.start).toStdString());
    return out;
}

TEST(SearchQuery, FindsAsTheOptionsSay) {
    // The text holds CRLF breaks, Chinese, a character outside the BMP, underscores and non-ASCII
    // letters with case, so each row meets these boundaries.
    const QByteArray text = QStringLiteral(
                                "Page page PAGE pages\r\n"
                                "中文页面 page_1 𝄞page\r\n"
                                "data-role=\"page\" Ünïcode ünïcode")
                                .toUtf8();
    struct Row {
        const char* name;
        QString pattern;
        SearchOptions options;
        std::vector<std::string> expected;
    };
    // Worked counts: any-case "PAGE" finds 7 (Page, page, PAGE, the start of pages and of page_1,
    // the page after the note sign, the quoted page); whole word drops pages and page_1, leaving
    // 5; also requiring case leaves the 3 lower-case ones.
    const Row rows[] = {
        {"case-sensitive literal",
         "page",
         {.matchCase = true},
         {"page", "page", "page", "page", "page"}},
        {"any case, ASCII", "PAGE", {}, {"Page", "page", "PAGE", "page", "page", "page", "page"}},
        {"any case, beyond ASCII", "ÜNÏCODE", {}, {"Ünïcode", "ünïcode"}},
        // A note sign is no letter: "page" after it is a word of its own; "_" is a word character.
        {"whole word", "page", {.wholeWord = true}, {"Page", "page", "PAGE", "page", "page"}},
        {"whole word, case-sensitive",
         "page",
         {.matchCase = true, .wholeWord = true},
         {"page", "page", "page"}},
        {"Chinese", "页面", {.matchCase = true}, {"页面"}},
        {"after a surrogate pair", "𝄞p", {.matchCase = true}, {"𝄞p"}},
        {"regular expression",
         "page_\\d|p[a-z]+s",
         {.matchCase = true, .regex = true},
         {"pages", "page_1"}},
        {"regex, whole word",
         "pag.",
         {.wholeWord = true, .regex = true},
         {"Page", "page", "PAGE", "page", "page"}},
        {"regex over a line break", "pages\\r\\n中", {.regex = true}, {"pages\r\n中"}},
        {"regex anchors each line",
         "^\\S+",
         {.regex = true},
         {"Page", "中文页面", "data-role=\"page\""}},
        {"regex never matches empty", "x*", {.regex = true}, {}},
        {"no match", "absent", {}, {}},
        {"empty pattern", "", {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const SearchQuery query(row.pattern, row.options);
        // Every row's pattern must compile, so an empty result means no match rather than an
        // error.
        EXPECT_TRUE(query.Error().isEmpty());
        EXPECT_EQ(Found(text, query), row.expected);
        // Count must agree with the number of matches that All yields.
        EXPECT_EQ(query.Count(text), qsizetype(row.expected.size()));
    }
}

TEST(SearchQuery, AnInvalidRegexSaysWhyAndFindsNothing) {
    // The unbalanced group and class fail to compile: Error carries a message, and Next and Count
    // find nothing, even in text equal to the pattern.
    const SearchQuery query(QStringLiteral("page(["), {.regex = true});
    EXPECT_FALSE(query.Error().isEmpty());
    EXPECT_FALSE(query.Next("page([", 0));
    EXPECT_EQ(query.Count("page(["), 0);
}

TEST(SearchQuery, NextAndPreviousAroundAnOffset) {
    const QByteArray text = "ab ab ab";
    for (const bool regex : {false, true}) {
        SCOPED_TRACE(regex ? "regex" : "literal");
        const SearchQuery query(QStringLiteral("ab"), {.matchCase = true, .regex = regex});
        // Next gives the first match starting at or after the offset: from 1 it skips [0,2) and
        // gives [3,5), from 3 it gives the same match, and from 7 nothing starts, because the last
        // match is [6,8).
        EXPECT_EQ(query.Next(text, 1), (SearchMatch{3, 5}));
        EXPECT_EQ(query.Next(text, 3), (SearchMatch{3, 5}));
        EXPECT_FALSE(query.Next(text, 7));
        // Previous gives the last match before the offset: from 6 it is [3,5) and not [6,8), and
        // from 0 there is none.
        EXPECT_EQ(query.Previous(text, 6), (SearchMatch{3, 5}));
        EXPECT_FALSE(query.Previous(text, 0));
    }
}

// The any-case search folds the text in blocks: matches across a block's edge, and many in a row.
TEST(SearchQuery, AnyCaseFindsEveryMatchAcrossBlocks) {
    // These offsets put the six-byte needle ending exactly at byte 65536, starting at 65536, and
    // spanning byte 131072.
    for (const qsizetype at : {65530, 65536, 131070}) {
        QByteArray text(200000, 'x');
        text.replace(at, 6, "NeEdLe");
        const SearchQuery query(QStringLiteral("needle"), {});
        EXPECT_EQ(query.Next(text, 0), (SearchMatch{at, at + 6})) << at;
        EXPECT_EQ(query.Previous(text, text.size()), (SearchMatch{at, at + 6})) << at;
    }
    QByteArray many;
    // 30000 three-byte items alternate "AB " and "ab "; no item has the mixed case "aB", so the
    // case-sensitive count is 0.
    for (int i = 0; i < 30000; ++i) many += (i % 2) ? "ab " : "AB ";
    EXPECT_EQ(SearchQuery(QStringLiteral("aB"), {}).Count(many), 30000);
    EXPECT_EQ(SearchQuery(QStringLiteral("aB"), {.matchCase = true}).Count(many), 0);
}

TEST(SearchQuery, RegexReplacementTakesGroups) {
    const QByteArray text = "id=\"one\" id=\"two\"";
    const SearchQuery query(QStringLiteral("id=\"(\\w+)\""), {.regex = true});
    // Starting from 1 skips the match at 0, so the match found is the second id.
    const auto match = query.Next(text, 1);
    ASSERT_TRUE(match);
    EXPECT_EQ(query.Replacement(text, *match, QStringLiteral("data-id='\\1' \\\\")).toStdString(),
              "data-id='two' \\");
    // A literal search takes the replacement as it is.
    const SearchQuery literal(QStringLiteral("one"), {});
    // A literal query gives the replacement back unchanged, so \1 is not read as a group
    // reference.
    EXPECT_EQ(literal.Replacement(text, {5, 8}, QStringLiteral("\\1")).toStdString(), "\\1");
}

class EditorSearchTest : public ::testing::Test {
  protected:
    void SetUp() override { editor_.resize(600, 300); }
    QString Selected() const { return editor_.SelText(); }

    // Members are built in the order they are declared, so the application exists before the
    // editor, and the editor exists before search_ binds to it.
    QApplication& app_ = TestApp();
    CodeEditor editor_;
    EditorSearch search_{editor_};
};

TEST_F(EditorSearchTest, FindNextAndPreviousWrapOrStop) {
    // The three "two" occur at offsets 4, 15 and 20 (CRLF is two characters), so Matches().current
    // is the 1-based position among these.
    editor_.setText(QStringLiteral("one two\r\nthree two\r\ntwo"));
    search_.SetQuery(QStringLiteral("two"), {.matchCase = true});
    ASSERT_TRUE(search_.FindNext());
    EXPECT_EQ(editor_.SelStart(), 4);
    EXPECT_EQ(U8(Selected()), "two");
    EXPECT_EQ(search_.Matches().current, 1);
    EXPECT_EQ(search_.Matches().total, 3);
    ASSERT_TRUE(search_.FindNext());
    ASSERT_TRUE(search_.FindNext());
    EXPECT_EQ(editor_.SelStart(), 20);
    EXPECT_EQ(search_.Matches().current, 3);
    // From the last match, FindNext wraps to the first; FindPrevious from the first wraps to the
    // last.
    ASSERT_TRUE(search_.FindNext());  // wraps
    EXPECT_EQ(editor_.SelStart(), 4);
    ASSERT_TRUE(search_.FindPrevious());  // wraps back
    EXPECT_EQ(editor_.SelStart(), 20);

    // With wrap off and the selection on the last match, nothing follows, so FindNext fails and
    // leaves the selection as it is.
    search_.SetQuery(QStringLiteral("two"), {.matchCase = true, .wrap = false});
    EXPECT_FALSE(search_.FindNext());
    EXPECT_EQ(editor_.SelStart(), 20);  // the selection stays
    EXPECT_EQ(U8(Selected()), "two");

    search_.SetQuery(QStringLiteral("four"), {});
    EXPECT_FALSE(search_.FindNext());
    // A pattern with no match also resets the total to 0.
    EXPECT_EQ(search_.Matches().total, 0);
}

TEST_F(EditorSearchTest, ReplaceOneThenAllAsOneUndoStep) {
    const QString original = QStringLiteral("a cat, a Cat\r\n猫 cat");
    editor_.setText(original);
    search_.SetQuery(QStringLiteral("cat"), {});
    ASSERT_TRUE(search_.FindNext());
    // Any case is used: ReplaceCurrent replaces the selected first "cat" and selects the following
    // match, "Cat".
    EXPECT_TRUE(search_.ReplaceCurrent(QStringLiteral("dog")));
    EXPECT_EQ(U8(editor_.Text()), "a dog, a Cat\r\n猫 cat");
    EXPECT_EQ(U8(Selected()), "Cat");  // the next match is selected

    editor_.setText(original);
    // Emptying the undo history here means that one undo followed by no undo left proves
    // ReplaceAll was a single step.
    editor_.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    EXPECT_EQ(search_.ReplaceAll(QStringLiteral("小狗")), 3);
    EXPECT_EQ(U8(editor_.Text()), "a 小狗, a 小狗\r\n猫 小狗");
    editor_.undo();
    EXPECT_EQ(U8(editor_.Text()), U8(original));
    EXPECT_FALSE(editor_.isUndoAvailable());

    // A replacement holding the pattern is not replaced again.
    EXPECT_EQ(search_.ReplaceAll(QStringLiteral("cats")), 3);
    EXPECT_EQ(U8(editor_.Text()), "a cats, a cats\r\n猫 cats");
}

TEST_F(EditorSearchTest, MatchesInViewAreMarked) {
    QString text;
    // The 500 lines run well past the 300-pixel view, so most matches are off screen at first.
    for (int i = 0; i < 500; ++i) text += QStringLiteral("line %1 mark\r\n").arg(i);
    editor_.setText(text);
    // Shown so the editor has a visible range; marking covers only the lines in view.
    editor_.show();
    search_.SetQuery(QStringLiteral("mark"), {.matchCase = true});
    search_.SetMarking(true);
    auto marked = [this](long pos) {
        // SCI_INDICATORVALUEAT is nonzero where the search indicator is set at that position.
        return editor_.SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT,
                                     static_cast<unsigned long>(search_.Indicator()), pos) != 0;
    };
    const long first = long(text.indexOf(QStringLiteral("mark")));
    EXPECT_TRUE(marked(first));
    EXPECT_FALSE(marked(0));
    // Far below the view: not marked until scrolled there.
    const long far = long(editor_.Utf8().size()) - 6;
    EXPECT_FALSE(marked(far));
    GoToLine(editor_, 499);
    // Lets the marking that follows the scroll run before the check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(marked(far));
    // Turning marking off clears marks that were already drawn.
    search_.SetMarking(false);
    EXPECT_FALSE(marked(far));
}

TEST_F(EditorSearchTest, GoToLineClampsOutOfRange) {
    editor_.setText(QStringLiteral("a\r\nb\r\nc"));
    // Lines are 1-based here: 0 and negative lines go to 1, and 99 goes to the last of the three
    // lines.
    for (auto [asked, reached] : {std::pair{2, 2}, {0, 1}, {-5, 1}, {99, 3}}) {
        GoToLine(editor_, asked);
        EXPECT_EQ(CaretLine(editor_), reached) << asked;
    }
}

}  // namespace
}  // namespace tarnwick
