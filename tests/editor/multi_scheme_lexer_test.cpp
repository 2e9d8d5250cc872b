#include "editor/multi_scheme_lexer.h"

#include <gtest/gtest.h>

#include <cstdlib>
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
    editor.setLexer(editor.Highlighter());
}

TEST_F(MultiSchemeLexerTest, StylingStopsWhereTheEditorAsks) {
    SpyLexer spy;
    editor.setLexer(&spy);
    QString text;
    for (int i = 0; i < 1000; ++i) text += u"<b>x</b>\r\n"_qs;
    editor.SetSelText(text);
    Send(Sci::SCI_STARTSTYLING, 0);  // nothing styled yet
    StyleTo(LineStart(10) + 3);
    EXPECT_EQ(Send(Sci::SCI_GETENDSTYLED), LineStart(11)) << "whole lines, no further";
    spy.starts.clear();
    StyleTo(LineStart(20));
    ASSERT_EQ(spy.starts.size(), 1u);
    EXPECT_EQ(spy.starts[0], LineStart(11));
    editor.setLexer(editor.Highlighter());
}

}  // namespace
}  // namespace tarnwick
