/*
 * Tests MultiSchemeLexer, the lexer a CodeEditor uses to apply highlight styles, by reading styles
 * back through Scintilla messages. SpyLexer records where each styleText call starts, so tests can
 * see where restyling begins. Styling requests are made the way painting makes them, through
 * SCN_STYLENEEDED, or for the whole text through SCI_COLOURISE. The tests check how the markers
 * look, that an edit restyles from its own line, that styling stops at the whole line asked for
 * and does not restyle later lines whose carried state is unchanged, and that styling after edits
 * equals styling from scratch.
 */
#include "editor/multi_scheme_lexer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "editor/code_editor.h"
#include "editor/highlight.h"
#include "tests/editor/editor_test_support.h"

namespace tarnwick {
namespace {

namespace hl = highlight;
using Sci = QsciScintillaBase;

// Records where each styling request starts.
class SpyLexer : public MultiSchemeLexer {
  public:
    using MultiSchemeLexer::MultiSchemeLexer;
    void styleText(int start, int end) override {
        starts.push_back(start);
        // The start is recorded first, then styling is handed on unchanged, so the spy styles
        // exactly as the real lexer does.
        MultiSchemeLexer::styleText(start, end);
    }
    std::vector<int> starts;
};

class MultiSchemeLexerTest : public ::testing::Test {
  protected:
    long Send(unsigned int msg, unsigned long w = 0, long l = 0) {
        return editor.SendScintilla(msg, w, l);
    }
    long LineStart(long line) { return Send(Sci::SCI_POSITIONFROMLINE, line); }
    int StyleAt(long pos) { return static_cast<int>(Send(Sci::SCI_GETSTYLEAT, pos)); }
    std::vector<int> AllStyles() {
        std::vector<int> styles;
        for (long p = 0, n = Send(Sci::SCI_GETLENGTH); p < n; ++p) styles.push_back(StyleAt(p));
        return styles;
    }
    // What the editor asks for when it paints: styling up to pos.
    void StyleTo(long pos) { emit editor.SCN_STYLENEEDED(static_cast<int>(pos)); }
    // An end of -1 colourises from 0 to the end of the document.
    void ColouriseAll() { Send(Sci::SCI_COLOURISE, 0, -1); }

    AppFirst app_;
    CodeEditor editor;
};

TEST_F(MultiSchemeLexerTest, MarkersAreDrawnInTheirSchemeLook) {
    editor.SetSelText(
        u"<!-- 按钮 -->\r\n"
        "<style type=\"text/css\">p{}</style>\r\n"
        "<style>p{}</style>\r\n"
        "<script language=\"JavaScript\" type=\"text/javascript\"></script>\r\n"
        "<script></script>"_qs);
    ColouriseAll();
    // The default style's background, which the non-comment markers keep.
    const long paper = Send(Sci::SCI_STYLEGETBACK, Sci::STYLE_DEFAULT);
    struct Want {
        long line;
        long fore;  // as the editor stores it: red + green * 256 + blue * 65536
        long back;
        bool italic;
    };
    const Want wants[] = {
        {0, 0x00ff00, 0xffffff, true}, {1, 0x800080, paper, false}, {2, 0xff00ff, paper, false},
        {3, 0x000080, paper, false},   {4, 0x0000ff, paper, false},
    };
    for (const Want& w : wants) {
        SCOPED_TRACE(w.line);
        const int style = StyleAt(LineStart(w.line));
        // A marker line's first and last bytes (its start and end markers) must share one style,
        // whose look is then checked.
        EXPECT_EQ(style, StyleAt(Send(Sci::SCI_GETLINEENDPOSITION, w.line) - 1)) << "end marker";
        EXPECT_EQ(Send(Sci::SCI_STYLEGETFORE, style), w.fore);
        EXPECT_EQ(Send(Sci::SCI_STYLEGETBACK, style), w.back);
        // QScintilla passes Qt's font weight negated.
        EXPECT_GE(std::abs(Send(Sci::SCI_STYLEGETWEIGHT, style)), QFont::Bold);
        EXPECT_EQ(Send(Sci::SCI_STYLEGETITALIC, style) != 0, w.italic);
        EXPECT_EQ(Send(Sci::SCI_STYLEGETSIZE, style), 10);
    }
    // The words of the banner, 按 and 钮 (three bytes each), are HTML text.
    for (long p = 5; p < 11; ++p) EXPECT_EQ(StyleAt(p), hl::kDefault) << p;
}

TEST_F(MultiSchemeLexerTest, AnEditRestylesFromItsLineAndLaterLinesFollow) {
    SpyLexer spy;
    editor.setLexer(&spy);
    QString text;
    // Each line is 23 bytes: 13 for the opening tag, 4 for "line", 4 for "</p>" and 2 for CRLF, so
    // line n starts at n * 23.
    for (int i = 0; i < 2000; ++i) text += u"<p class=\"a\">line</p>\r\n"_qs;
    editor.SetSelText(text);
    ColouriseAll();
    const long line1500 = LineStart(1500);
    ASSERT_EQ(StyleAt(line1500), hl::kHtmlTag);

    // A script opened on line 1000 turns every later line into script.
    editor.SetSelStart(1000 * 23);
    editor.SetSelText(u"<script>"_qs);
    spy.starts.clear();
    StyleTo(Send(Sci::SCI_GETLENGTH));
    ASSERT_FALSE(spy.starts.empty());
    EXPECT_EQ(spy.starts.front(), LineStart(1000)) << "lines before the edit are not restyled";
    EXPECT_EQ(StyleAt(LineStart(1500)), hl::kJsOperator);
    EXPECT_EQ(StyleAt(LineStart(1500) + 1), hl::kJsIdentifier);

    // Closing it two lines later gives HTML back from there.
    editor.SetSelStart(1002 * 23 + 8);
    editor.SetSelText(u"</script>"_qs);
    StyleTo(Send(Sci::SCI_GETLENGTH));
    EXPECT_EQ(StyleAt(LineStart(1001)), hl::kJsOperator);
    EXPECT_EQ(StyleAt(LineStart(1500)), hl::kHtmlTag);

    const std::vector<int> incremental = AllStyles();
    ColouriseAll();
    EXPECT_EQ(AllStyles(), incremental) << "incremental styling equals styling from scratch";
    // Puts the editor's own lexer back, so the editor no longer points at spy once it goes out of
    // scope.
    editor.setLexer(editor.Highlighter());
}

TEST_F(MultiSchemeLexerTest, StylingStopsWhereTheEditorAsks) {
    SpyLexer spy;
    editor.setLexer(&spy);
    QString text;
    // Each line is 10 bytes.
    for (int i = 0; i < 1000; ++i) text += u"<b>x</b>\r\n"_qs;
    editor.SetSelText(text);
    // Resets the styled end to 0.
    Send(Sci::SCI_STARTSTYLING, 0);  // nothing styled yet
    StyleTo(LineStart(10) + 3);
    EXPECT_EQ(Send(Sci::SCI_GETENDSTYLED), LineStart(11)) << "whole lines, no further";
    spy.starts.clear();
    StyleTo(LineStart(20));
    ASSERT_EQ(spy.starts.size(), 1u);
    // The next request continues from where styling stopped, in a single call.
    EXPECT_EQ(spy.starts[0], LineStart(11));
    editor.setLexer(editor.Highlighter());
}

TEST_F(MultiSchemeLexerTest, LinesAfterAnEditThatEndAsBeforeAreNotRestyled) {
    QString text;
    for (int i = 0; i < 2000; ++i) text += u"<p class=\"a\">line</p>\r\n"_qs;
    editor.SetSelText(text);
    ColouriseAll();
    // A mark no styling would write, on a line far after the edit.
    const long far = LineStart(1500);
    Send(Sci::SCI_STARTSTYLING, far);
    Send(Sci::SCI_SETSTYLING, 3, hl::kJsOperator);
    editor.SetSelStart(1000 * 23 + 17);  // inside the word "line" of line 1000
    editor.SetSelText(u"x"_qs);
    StyleTo(Send(Sci::SCI_GETLENGTH));
    // Styling reaches the end of the text, yet the mark survives, so styling stopped once a line
    // ended in the same state as before.
    EXPECT_EQ(Send(Sci::SCI_GETENDSTYLED), Send(Sci::SCI_GETLENGTH));
    EXPECT_EQ(StyleAt(LineStart(1500)), hl::kJsOperator) << "line 1500 was styled again";
    EXPECT_EQ(StyleAt(LineStart(1000)), hl::kHtmlTag);
}

// Edits in several places, styled as the editor asks after each, give the styles that styling
// the whole text from scratch gives.
TEST_F(MultiSchemeLexerTest, StylesAfterEditsEqualStylesFromScratch) {
    QString text;
    for (int i = 0; i < 600; ++i) {
        text += i % 50 == 10   ? u"<!-- a comment\r\n"_qs
                : i % 50 == 14 ? u"ends --> <b>x</b>\r\n"_qs
                : i % 50 == 30 ? u"<script> var a = 1;\r\n"_qs
                : i % 50 == 33 ? u"a++; </script>\r\n"_qs
                               : u"<p class=\"a\">line</p>\r\n"_qs;
    }
    editor.SetSelText(text);
    ColouriseAll();
    auto at = [this](int line, int column) {
        editor.SetSelStart(static_cast<int>(LineStart(line)) + column);
    };
    struct Edit {
        const char* name;
        std::function<void()> apply;
    };
    // The edits build on each other, each applied to the text the last left behind.
    const Edit edits[] = {
        {"a character in a line", [&] { at(300, 17), editor.SetSelText(u"x"_qs); }},
        {"a comment opened", [&] { at(200, 0), editor.SetSelText(u"<!--"_qs); }},
        {"the comment closed again", [&] { at(203, 0), editor.SetSelText(u"-->"_qs); }},
        {"a script's end deleted", [&] { editor.DeleteLines(333, 1); }},
        {"undone", [&] { editor.undo(); }},
        {"redone", [&] { editor.redo(); }},
        {"two places at once",
         [&] {
             // The comma operator runs the move and the insertion as one statement.
             at(100, 0), editor.SetSelText(u"<script>\r\n"_qs);
             at(450, 3), editor.SetSelText(u"</script>"_qs);
         }},
        {"lines inserted before an earlier edit",
         [&] {
             // The second insertion, 20 lines up, shifts the line of the first one before it is
             // styled.
             at(500, 0), editor.SetSelText(u"<style>\r\n"_qs);
             at(20, 0), editor.SetSelText(u"a\r\nb\r\n"_qs);
         }},
        {"the start and the end",
         [&] {
             at(0, 0), editor.SetSelText(u"<!--"_qs);
             editor.SetSelStart(editor.TextLength());
             editor.SetSelText(u"-->"_qs);
         }},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        e.apply();
        // The view far down the text: styling up to it starts at the first edit.
        StyleTo(LineStart(550));
        StyleTo(Send(Sci::SCI_GETLENGTH));
        const std::vector<int> incremental = AllStyles();
        // Colourising the whole text gives the reference and also leaves it fully styled for the
        // next edit.
        ColouriseAll();
        ASSERT_EQ(AllStyles(), incremental);
    }
}

}  // namespace
}  // namespace tarnwick
