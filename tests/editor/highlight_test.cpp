/*
 * Tests highlight::StyleLine, which writes one style byte for each byte of a line given the
 * LineState left by the line before, and returns the state for the next line. Styled runs the
 * lines in order, as the editor does, keeping each line's styles and end state. A Probe names a
 * substring and the Style it must have, and Check runs all the probes of a Case. The cases cover
 * regions opened and closed by marker texts (two CSS forms, two JavaScript forms and the HTML
 * comment), the end states those regions leave behind, and the HTML, CSS and JavaScript
 * tokenizers.
 */
#include "editor/highlight.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnwick::highlight {
namespace {

// Styles lines one after the other, carrying the state, as the editor does.
struct Styled {
    std::vector<std::string> lines;
    // One style byte per byte of the matching entry in lines.
    std::vector<std::vector<std::uint8_t>> styles;
    // The state returned after each line, which is the next line's input.
    std::vector<LineState> ends;

    explicit Styled(std::vector<std::string> text) : lines(std::move(text)) {
        LineState state;
        for (const std::string& line : lines) {
            // Filled with 0xff first, so any byte StyleLine leaves unwritten shows up as 255 in a
            // failure.
            styles.emplace_back(line.size(), 0xff);
            // Passing the returned state on is what lets a region, an open tag, a string or a
            // comment carry over to the next line.
            state = StyleLine(line, state, styles.back().data());
            ends.push_back(state);
        }
    }

    // Style of every byte of the nth occurrence of `what` on line `line`; -1 when the bytes
    // differ, -2 when `what` is missing.
    int At(size_t line, std::string_view what, int nth = 0) const {
        // Example: for nth 1 in "<!--a--><style>b{}</style><!--c-->", the first find gives 0 and
        // the loop's find from 1 gives 26.
        size_t at = lines[line].find(what);
        while (nth-- > 0 && at != std::string::npos) at = lines[line].find(what, at + 1);
        if (at == std::string::npos) return -2;
        // Every byte of the substring must share the first byte's style; otherwise -1 is returned,
        // which no Style equals.
        const int style = styles[line][at];
        for (size_t i = at; i < at + what.size(); ++i)
            if (styles[line][i] != style) return -1;
        return style;
    }
};

struct Probe {
    size_t line;
    const char* what;
    int nth;
    Style style;
};

struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::vector<Probe> probes;
};

void Check(const Case& c) {
    SCOPED_TRACE(c.name);
    const Styled s(c.lines);
    for (const Probe& p : c.probes) {
        // The trace names the line and substring, so a failure shows which probe broke.
        SCOPED_TRACE(std::string("line ") + std::to_string(p.line) + " '" + p.what + "'");
        EXPECT_EQ(s.At(p.line, p.what, p.nth), p.style);
    }
}

TEST(StyleLineTest, SchemesOpenAndCloseRegions) {
    // In the rows below, start markers are matched case-sensitively, and on a line the first
    // scheme in table order is opened even when another start text comes earlier; so in
    // "<!--a--><style>..." the first "<!--" stays text and only the comment after the style closes
    // is marked.
    const Case cases[] = {
        {"CSS Full",
         {"<style type=\"text/css\">p.x { color: red; }</style>"},
         {{0, "<style type=\"text/css\">", 0, kMarkerCssFull},
          {0, "p.x", 0, kCssSelector},
          {0, "color", 0, kCssProperty},
          {0, "red", 0, kCssValue},
          {0, "</style>", 0, kMarkerCssFull}}},
        {"CSS Style",
         {"<style>a{margin:0}</style><b>"},
         {{0, "<style>", 0, kMarkerCssStyle},
          {0, "margin", 0, kCssProperty},
          {0, "0", 0, kCssNumber},
          {0, "</style>", 0, kMarkerCssStyle},
          {0, "<b", 0, kHtmlTag}}},
        {"JS Full",
         {"<script language=\"JavaScript\" type=\"text/javascript\">var x = 1;</script>"},
         {{0, "<script language=\"JavaScript\" type=\"text/javascript\">", 0, kMarkerJsFull},
          {0, "var", 0, kJsKeyword},
          {0, "x", 1, kJsIdentifier},
          {0, "1", 0, kJsNumber},
          {0, "</script>", 0, kMarkerJsFull}}},
        {"JS Script",
         {"<script>f('</b>');</script>"},
         {{0, "<script>", 0, kMarkerJsScript},
          {0, "f", 0, kJsIdentifier},
          {0, "'</b>'", 0, kJsString},
          {0, "</script>", 0, kMarkerJsScript}}},
        {"html comment: markers lime, words as HTML text",
         {"<!-- 按钮 -->", "    <a href=\"#\">按钮</a>"},
         {{0, "<!--", 0, kMarkerHtml},
          {0, " 按钮 ", 0, kDefault},
          {0, "-->", 0, kMarkerHtml},
          {1, "<a", 0, kHtmlTag},
          {1, "href", 0, kHtmlAttrName},
          {1, "\"#\"", 0, kHtmlAttrValue},
          {1, "按钮", 0, kDefault},
          {1, "</a>", 0, kHtmlTag}}},
        {"a region spanning lines",
         {"<div><script>", "  var s = \"</div>\";", "  // x", "</script><p>"},
         {{0, "<div>", 0, kHtmlTag},
          {0, "<script>", 0, kMarkerJsScript},
          {1, "var", 0, kJsKeyword},
          {1, "\"</div>\"", 0, kJsString},
          {2, "// x", 0, kJsComment},
          {3, "</script>", 0, kMarkerJsScript},
          {3, "<p>", 0, kHtmlTag}}},
        {"the first scheme in table order wins over an earlier occurrence",
         {"<!-- c --><script>x</script>"},
         {{0, "<!--", 0, kDefault}, {0, "<script>", 0, kMarkerJsScript}}},
        {"start texts are case-sensitive",
         {"<STYLE>p{}</STYLE><Script>x</Script>"},
         {{0, "<STYLE", 0, kHtmlTag}, {0, "p", 0, kDefault}, {0, "x", 0, kDefault}}},
        {"the end text closes the region even inside a string",
         {"<style>p{content:\"</style>\"}"},
         {{0, "</style>", 0, kMarkerCssStyle}, {0, "\"}", 0, kDefault}}},
        {"several regions on one line",
         {"<!--a--><style>b{}</style><!--c-->"},
         {{0, "<!--", 0, kDefault},
          {0, "<!--", 1, kMarkerHtml},
          {0, "-->", 1, kMarkerHtml},
          {0, "<style>", 0, kMarkerCssStyle},
          {0, "b", 0, kCssSelector}}},
        {"an open tag continues on the next line",
         {"<a", "  href='x'>t"},
         {{1, "href", 0, kHtmlAttrName}, {1, "'x'", 0, kHtmlAttrValue}, {1, "t", 0, kDefault}}},
    };
    for (const Case& c : cases) Check(c);
}

TEST(StyleLineTest, EndStateRecordsTheOpenRegion) {
    const Styled s({"<p><style>", "a {", "}</style>", "<!-- x", "-->"});
    EXPECT_EQ(s.ends[0].region, 2);
    EXPECT_EQ(s.ends[1].region, 2);
    // A rule block still open at the end of "a {" must be kept in the state, or the next line
    // would not know it is inside braces.
    EXPECT_NE(s.ends[1].inner, 0) << "inside a rule block";
    EXPECT_EQ(s.ends[2], LineState{});
    EXPECT_EQ(s.ends[3].region, 5);
    EXPECT_EQ(s.ends[4], LineState{});
    // Every end state must survive Pack and Unpack unchanged, since the packed form is what
    // carries over between lines.
    for (const LineState& e : s.ends) EXPECT_EQ(LineState::Unpack(e.Pack()), e);
}

// "&amp;" ends in a semicolon and is an entity, while "&nbsp" has none and stays text; a quoted
// value on one line can close on the next, and lone angle brackets are text.
TEST(TokenizerTest, Html) {
    const Case cases[] = {
        {"tags, attributes, entities",
         {"<div data-role=\"page\" id=x>a &amp; b &nbsp c<br/></div>"},
         {{0, "<div", 0, kHtmlTag},
          {0, "data-role", 0, kHtmlAttrName},
          {0, "\"page\"", 0, kHtmlAttrValue},
          {0, "x", 0, kHtmlAttrValue},
          {0, "&amp;", 0, kHtmlEntity},
          {0, "&nbsp", 0, kDefault},
          {0, "<br", 0, kHtmlTag},
          {0, "/>", 0, kHtmlTag},
          {0, "</div>", 0, kHtmlTag}}},
        {"a value spanning lines",
         {"<a title=\"one", "two\" x>"},
         {{1, "two\"", 0, kHtmlAttrValue}, {1, "x", 0, kHtmlAttrName}}},
        {"a lone angle bracket is text", {"1 < 2 > 0"}, {{0, "1 < 2 > 0", 0, kDefault}}},
    };
    for (const Case& c : cases) Check(c);
}

TEST(TokenizerTest, Css) {
    const Case cases[] = {
        {"rules inside @media, numbers, strings, comments",
         {"<style>", "@media (max-width: 600px) {", "  .ui-btn:hover, #a > b {",
          "    font: 12px \"Courier New\" !important; /* big", "       */ color: #fff;", "  }", "}",
          "p { margin: -1.5em }", "</style>"},
         {{1, "@media", 0, kCssAtRule},
          {1, "600px", 0, kCssNumber},
          {2, ".ui-btn:hover", 0, kCssSelector},
          {2, "#a", 0, kCssSelector},
          {2, ">", 0, kCssOperator},
          {3, "font", 0, kCssProperty},
          {3, "12px", 0, kCssNumber},
          {3, "\"Courier New\"", 0, kCssString},
          {3, "!important", 0, kCssValue},
          {3, "/* big", 0, kCssComment},
          {4, "*/", 0, kCssComment},
          {4, "color", 0, kCssProperty},
          {4, "#fff", 0, kCssValue},
          {7, "p", 0, kCssSelector},
          {7, "margin", 0, kCssProperty},
          {7, "-1.5em", 0, kCssNumber}}},
    };
    for (const Case& c : cases) Check(c);
}

// A "/" after an identifier is division, while after "=" it opens a regex whose "[/]" class and
// inner quote do not end it or start a string; the template string and block comment each run
// across two lines.
TEST(TokenizerTest, JavaScript) {
    const Case cases[] = {
        {"keywords, identifiers, literals, comments",
         {"<script>", "function go(n) { return n / 2 / x; } // half",
          "var re = /a\"[/]b/g, s = 'it\\'s', t = `a", "b`; /* one", "two */ if (this) 0x1F;",
          "</script>"},
         {{1, "function", 0, kJsKeyword},
          {1, "go", 0, kJsIdentifier},
          {1, "return", 0, kJsKeyword},
          {1, "/", 0, kJsOperator},
          {1, "2", 0, kJsNumber},
          {1, "// half", 0, kJsComment},
          {2, "/a\"[/]b/g", 0, kJsRegex},
          {2, "'it\\'s'", 0, kJsString},
          {2, "`a", 0, kJsString},
          {3, "b`", 0, kJsString},
          {3, ";", 0, kJsOperator},
          {3, "/* one", 0, kJsComment},
          {4, "two */", 0, kJsComment},
          {4, "if", 0, kJsKeyword},
          {4, "this", 0, kJsKeyword},
          {4, "0x1F", 0, kJsNumber}}},
    };
    for (const Case& c : cases) Check(c);
}

}  // namespace
}  // namespace tarnwick::highlight
