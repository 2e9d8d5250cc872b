/*
 * Checks the grid and panel builders. Each grid row pairs an expected opening tag with an expected
 * body built from the block constants and Repeat, and the loop adds the fixed framing once. The
 * grid reads its fields three ways: the exact columns text picks the grid letter, its parsed
 * number picks how many blocks one row holds, and the exact rows text picks how often that row
 * repeats. Panel rows compare whole snippets, showing which choices fill the theme, position and
 * display attributes and how the id feeds both button links.
 */
#include "snippets/grid_panel.h"

#include <gtest/gtest.h>

#include "snippets/errors.h"
#include "tests/snippets/test_text.h"

namespace tarnwick {
namespace {

// The blocks of one row, written out for two to five columns.
const Text kBlocksAB =
    u"\r\n            <div class=\"ui-block-a\">\r\n            </div>"
    u"\r\n            <div class=\"ui-block-b\">\r\n            </div>";
const Text kBlockC = u"\r\n            <div class=\"ui-block-c\">\r\n            </div>";
const Text kBlockD = u"\r\n            <div class=\"ui-block-d\">\r\n            </div>";
const Text kBlockE = u"\r\n            <div class=\"ui-block-e\">\r\n            </div>";

// Concatenates row times times; a count of zero or less gives empty text.
Text Repeat(const Text& row, int times) {
    Text out;
    for (int i = 0; i < times; ++i) out += row;
    return out;
}

// The initial fields give two columns and one row: grid letter a holding blocks a and b, between
// the start and end comments.
TEST(GridSnippet, Initial) {
    EXPECT_TEXT_EQ(BuildGridSnippet(PageOf<GridFields>().Initial()),
                   u"\r\n<!-- 网格开始 -->\r\n        <div class=\"ui-grid-a\">\r\n"
                   u"\r\n            <div class=\"ui-block-a\">\r\n            </div>"
                   u"\r\n            <div class=\"ui-block-b\">\r\n            </div>"
                   u"\r\n    </div>\r\n<!-- 网格结束 -->\r\n");
}

// The letter comes from the exact columns text, the blocks from its number, the repetition from
// the exact rows text; the three can disagree.
TEST(GridSnippet, LetterBlocksAndRows) {
    struct Case {
        const char* name;
        GridFields fields;
        Text openingTag;
        Text body;
    };
    // All five blocks; any column count of five or more gives exactly this row.
    const Text a_e = kBlocksAB + kBlockC + kBlockD + kBlockE;
    // Only the texts "2" to "5" give letters a to d; "03", "  +4", "$5" and "6" parse but leave
    // "ui-grid-" bare. The number sets the block count from none (1, 0, -3) up to five (6, $5,
    // 2147483647). Of the rows texts shown, "1" to "6" repeat the row, while "7", "0", empty and
    // "2 " give an empty body. A non-empty class is appended to the grid class after one blank, so
    // a blank class gives two blanks, and the id follows.
    const Case cases[] = {
        {"3 columns, 2 rows",
         {u"3", u"2", u"", u""},
         u"<div class=\"ui-grid-b\">",
         Repeat(kBlocksAB + kBlockC, 2)},
        {"4 columns, 3 rows",
         {u"4", u"3", u"", u""},
         u"<div class=\"ui-grid-c\">",
         Repeat(kBlocksAB + kBlockC + kBlockD, 3)},
        {"5 columns, 6 rows: thirty blocks",
         {u"5", u"6", u"", u""},
         u"<div class=\"ui-grid-d\">",
         Repeat(a_e, 6)},
        {"2 columns, 4 rows",
         {u"2", u"4", u"", u""},
         u"<div class=\"ui-grid-a\">",
         Repeat(kBlocksAB, 4)},
        {"5 rows", {u"2", u"5", u"", u""}, u"<div class=\"ui-grid-a\">", Repeat(kBlocksAB, 5)},
        {"class joins the grid class, id follows",
         {u"2", u"1", u"g1", u"wide"},
         u"<div class=\"ui-grid-a wide\" id=\"g1\">",
         kBlocksAB},
        {"blank class and id kept",
         {u"2", u"1", u" ", u" "},
         u"<div class=\"ui-grid-a  \" id=\" \">",
         kBlocksAB},
        {"6 columns: no letter, five blocks",
         {u"6", u"1", u"", u""},
         u"<div class=\"ui-grid-\">",
         a_e},
        {"03: no letter, three blocks",
         {u"03", u"2", u"", u""},
         u"<div class=\"ui-grid-\">",
         Repeat(kBlocksAB + kBlockC, 2)},
        {"leading blanks and plus sign",
         {u"  +4", u"1", u"", u""},
         u"<div class=\"ui-grid-\">",
         kBlocksAB + kBlockC + kBlockD},
        {"hexadecimal $5", {u"$5", u"1", u"", u""}, u"<div class=\"ui-grid-\">", a_e},
        {"largest count", {u"2147483647", u"1", u"", u""}, u"<div class=\"ui-grid-\">", a_e},
        {"1 column: empty rows", {u"1", u"6", u"", u""}, u"<div class=\"ui-grid-\">", u""},
        {"0 columns", {u"0", u"3", u"", u""}, u"<div class=\"ui-grid-\">", u""},
        {"-3 columns", {u"-3", u"3", u"", u""}, u"<div class=\"ui-grid-\">", u""},
        {"7 rows", {u"3", u"7", u"", u""}, u"<div class=\"ui-grid-b\">", u""},
        {"0 rows", {u"3", u"0", u"", u""}, u"<div class=\"ui-grid-b\">", u""},
        {"empty rows", {u"3", u"", u"", u""}, u"<div class=\"ui-grid-b\">", u""},
        {"rows with a blank", {u"3", u"2 ", u"", u""}, u"<div class=\"ui-grid-b\">", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected text is the start comment, the opening tag, the body, then the closing div
        // and end comment; only the tag and the body vary by row.
        EXPECT_TEXT_EQ(BuildGridSnippet(c.fields), u"\r\n<!-- 网格开始 -->\r\n        " +
                                                       c.openingTag + u"\r\n" + c.body +
                                                       u"\r\n    </div>\r\n<!-- 网格结束 -->\r\n");
    }
}

// Any columns text that StrToInt rejects, including empty text, throws StrToInt's own UserError,
// naming the columns text. Rows behave differently: an empty or unusable rows text just yields an
// empty body.
TEST(GridSnippet, ColumnsThatAreNoWholeNumberFail) {
    const Text bad[] = {u"two", u"", u"3 ", u"2.0", u"2147483648"};
    for (const Text& columns : bad) {
        SCOPED_TRACE("Columns \"" + ToUtf8(columns) + "\"");
        // Even a rows text that would give no body does not save the click.
        for (const Text& rows : {Text(u"1"), Text(u"7")}) {
            try {
                BuildGridSnippet({columns, rows, u"", u""});
                ADD_FAILURE() << "no error";
            } catch (const UserError& e) {
                EXPECT_TEXT_EQ(e.text(), u"''" + columns + u"'' is not a valid integer value");
            }
        }
    }
}

// Theme takes the swatch letter; "Default" or a bare letter leaves data-theme present but empty.
// Position is written only for the exact "left" or "right", and otherwise two blanks remain before
// the id. Display is written only for the exact "reveal", "overplay" or "push", so "overlay" and
// "Reveal" drop it. An empty id drops the id attribute but still leaves "#" in both links. The id
// goes into the links unchanged, and a non-empty class follows the id.
TEST(PanelSnippet, Cases) {
    struct Case {
        const char* name;
        PanelFields fields;
        Text want;
    };
    const Case cases[] = {
        {"initial", PageOf<PanelFields>().Initial(),
         u"\r\n<!-- 面板开始 -->\r\n    <div data-role=\"panel\" data-theme=\"\" "
         u"data-position=\"left\" id=\"mypanel\" data-display=\"reveal\">\r\n"
         u"        <a href=\"#mypanel\" data-rel=\"close\" data-role=\"button\">关闭面板</a>\r\n"
         u"    </div>\r\n    <a href=\"#mypanel\" data-role=\"button\">打开面板</a>\r\n"
         u"<!-- 面板结束 -->\r\n"},
        {"every member changed",
         {u"a (黑色)", u"right", u"overplay", u"side", u"wide"},
         u"\r\n<!-- 面板开始 -->\r\n    <div data-role=\"panel\" data-theme=\"a\" "
         u"data-position=\"right\" id=\"side\" class=\"wide\" data-display=\"overplay\">\r\n"
         u"        <a href=\"#side\" data-rel=\"close\" data-role=\"button\">关闭面板</a>\r\n"
         u"    </div>\r\n    <a href=\"#side\" data-role=\"button\">打开面板</a>\r\n"
         u"<!-- 面板结束 -->\r\n"},
        {"push, theme b, empty id: bare # in both buttons",
         {u"b (灰色)", u"left", u"push", u"", u""},
         u"\r\n<!-- 面板开始 -->\r\n    <div data-role=\"panel\" data-theme=\"b\" "
         u"data-position=\"left\" data-display=\"push\">\r\n"
         u"        <a href=\"#\" data-rel=\"close\" data-role=\"button\">关闭面板</a>\r\n"
         u"    </div>\r\n    <a href=\"#\" data-role=\"button\">打开面板</a>\r\n"
         u"<!-- 面板结束 -->\r\n"},
        {"unknown position and display: two blanks before the id, no display",
         {u"Default", u"top", u"overlay", u"p", u""},
         u"\r\n<!-- 面板开始 -->\r\n    <div data-role=\"panel\" data-theme=\"\"  id=\"p\">\r\n"
         u"        <a href=\"#p\" data-rel=\"close\" data-role=\"button\">关闭面板</a>\r\n"
         u"    </div>\r\n    <a href=\"#p\" data-role=\"button\">打开面板</a>\r\n"
         u"<!-- 面板结束 -->\r\n"},
        {"capitals count; id placed raw in the buttons",
         {u"a", u"Left", u"Reveal", u"a\"b", u""},
         u"\r\n<!-- 面板开始 -->\r\n    <div data-role=\"panel\" data-theme=\"\"  id=\"a\"b\">\r\n"
         u"        <a href=\"#a\"b\" data-rel=\"close\" data-role=\"button\">关闭面板</a>\r\n"
         u"    </div>\r\n    <a href=\"#a\"b\" data-role=\"button\">打开面板</a>\r\n"
         u"<!-- 面板结束 -->\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TEXT_EQ(BuildPanelSnippet(c.fields), c.want);
    }
}

}  // namespace
}  // namespace tarnwick
