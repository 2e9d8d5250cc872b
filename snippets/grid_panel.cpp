/*
 * Builds the grid and panel snippets and their page tables. The grid reads Columns twice: its
 * exact text picks the ui-grid letter, while StrToInt of it decides how many block divs one row
 * holds. A Columns text that is not a whole number therefore ends the click in a UserError instead
 * of a snippet. Rows is only matched against its six items, and the matched item repeats that row.
 * The panel takes its swatch, position and display from exact matches and writes its raw id into
 * both buttons.
 */
#include "snippets/grid_panel.h"

#include "snippets/integer.h"

namespace tarnwick {

Snippet BuildGridSnippet(const GridFields& f) {
    // The user's class joins the grid's own class value in the attribute the opening tag starts.
    const Text gridClassPart = f.Class.empty() ? Text(u"\"") : Concat({u" ", f.Class, u"\""});
    // The letter comes from the exact text, the blocks from the number: "03" gives no letter but
    // three blocks, "6" no letter but five.
    const Text gridLetter = Concat({
        IfExactly(f.Columns, kGridColumnItems[0], u"a"),
        IfExactly(f.Columns, kGridColumnItems[1], u"b"),
        IfExactly(f.Columns, kGridColumnItems[2], u"c"),
        IfExactly(f.Columns, kGridColumnItems[3], u"d"),
    });
    // Leading blanks are accepted, but "3 " with a trailing blank, "two" or an empty text throw
    // here, before any markup is assembled.
    const std::int32_t columnCount = StrToInt(f.Columns);

    // Blocks a and b are added together, so a count of 1, 0 or below gives an empty row; any count
    // above 5 stops at block e.
    Text rowBlocks;
    if (columnCount > 1)
        rowBlocks +=
            u"\r\n            <div class=\"ui-block-a\">\r\n            </div>"
            u"\r\n            <div class=\"ui-block-b\">\r\n            </div>";
    if (columnCount > 2)
        rowBlocks += u"\r\n            <div class=\"ui-block-c\">\r\n            </div>";
    if (columnCount > 3)
        rowBlocks += u"\r\n            <div class=\"ui-block-d\">\r\n            </div>";
    if (columnCount > 4)
        rowBlocks += u"\r\n            <div class=\"ui-block-e\">\r\n            </div>";

    // Rows is never converted: only the six items give a body.
    Text gridBody;
    // n is the 1-based position of the matching item, and the row is appended n times: Rows "3"
    // gives three copies of rowBlocks, each beginning with its own CR LF.
    for (std::size_t n = 1; n <= kGridRowItems.size(); ++n)
        if (f.Rows == kGridRowItems[n - 1])
            for (std::size_t row = 0; row < n; ++row) gridBody += rowBlocks;

    // An empty body still leaves two CR LFs, so the div then holds a blank line. Example: Columns
    // "2", Rows "1" and Id "g" give <div class="ui-grid-a" id="g"> holding blocks a and b.
    return Concat({u"\r\n<!-- 网格开始 -->\r\n        <div class=\"ui-grid-", gridLetter,
                   gridClassPart, IdAttr(f.Id), u">", u"\r\n", gridBody, u"\r\n", u"    </div>",
                   u"\r\n", u"<!-- 网格结束 -->\r\n"});
}

// SwatchLetter returns "" for "Default" or any non-item text, so the start tag then carries
// data-theme="".
Snippet BuildPanelSnippet(const PanelFields& f) {
    // No leading blank: the text before the position ends in one.
    const Text positionAttr = Concat({
        IfExactly(f.Position, kPanelPositionItems[0], u"data-position=\"left\""),
        IfExactly(f.Position, kPanelPositionItems[1], u"data-position=\"right\""),
    });
    // Display and Position each write at most one attribute, and text matching no item writes
    // none. With no position, the blank before the id follows the one after the swatch, giving two
    // blanks.
    const Text displayAttr = Concat({
        IfExactly(f.Display, kPanelDisplayItems[0], u" data-display=\"reveal\""),
        IfExactly(f.Display, kPanelDisplayItems[1], u" data-display=\"overplay\""),
        IfExactly(f.Display, kPanelDisplayItems[2], u" data-display=\"push\""),
    });
    // Both buttons name the panel by its raw id, a bare # when it is empty.
    return Concat({u"\r\n<!-- 面板开始 -->\r\n    <div data-role=\"panel\" data-theme=\"",
                   SwatchLetter(f.Theme),
                   u"\" ",
                   positionAttr,
                   IdAttr(f.Id),
                   ClassAttr(f.Class),
                   displayAttr,
                   u">",
                   u"\r\n",
                   u"        <a href=\"#",
                   f.Id,
                   u"\" data-rel=\"close\" data-role=\"button\">关闭面板</a>",
                   u"\r\n",
                   u"    </div>",
                   u"\r\n",
                   u"    <a href=\"#",
                   f.Id,
                   u"\" data-role=\"button\">打开面板</a>",
                   u"\r\n",
                   u"<!-- 面板结束 -->\r\n"});
}

// Unchanged, Columns "2" and Rows "1" give ui-grid-a with one row of blocks a and b.
template <>
const TypedPage<GridFields>& PageOf<GridFields>() {
    static const TypedPage<GridFields> page{
        WidgetKind::Grid,
        3,
        {"sSpeedButton7", TARNWICK_TRANSLATE_NOOP("PageTable", "网格布局"),
         TARNWICK_TRANSLATE_NOOP("PageTable", "Grid 网格布局"), 0, 457, "layout-grid"},
        {
            {TARNWICK_MEMBER(GridFields, Columns),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Columns 列："), "sComboBox10",
             kGridColumnItems[0], kGridColumnItems},
            {TARNWICK_MEMBER(GridFields, Rows), TARNWICK_TRANSLATE_NOOP("PageTable", "Rows 行："),
             "sComboBox11", kGridRowItems[0], kGridRowItems},
            {TARNWICK_MEMBER(GridFields, Id), TARNWICK_TRANSLATE_NOOP("PageTable", "ID 标识："),
             "sEdit11", u""},
            {TARNWICK_MEMBER(GridFields, Class), TARNWICK_TRANSLATE_NOOP("PageTable", "Class 类："),
             "sEdit12", u""},
        },
        {{"sBitBtn8", TARNWICK_TRANSLATE_NOOP("PageTable", "插入代码"),
          TARNWICK_BUILDER(BuildGridSnippet)}}};
    return page;
}

// Unchanged, the theme "Default" writes data-theme="", and Position "left", Display "reveal" and
// Id "mypanel" make both buttons point at #mypanel.
template <>
const TypedPage<PanelFields>& PageOf<PanelFields>() {
    static const TypedPage<PanelFields> page{
        WidgetKind::Panel,
        4,
        {"sSpeedButton8", TARNWICK_TRANSLATE_NOOP("PageTable", "panel面板"),
         TARNWICK_TRANSLATE_NOOP("PageTable", "panel 面板"), 0, 557, "layout-sidebar"},
        {
            {TARNWICK_MEMBER(PanelFields, Theme),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Theme 主题："), "sComboBox12", kThemeInitial,
             kThemeChoice},
            {TARNWICK_MEMBER(PanelFields, Position),
             TARNWICK_TRANSLATE_NOOP("PageTable", "position 位置："), "sComboBox13",
             kPanelPositionItems[0], kPanelPositionItems},
            {TARNWICK_MEMBER(PanelFields, Display),
             TARNWICK_TRANSLATE_NOOP("PageTable", "display效果："), "sComboBox14",
             kPanelDisplayItems[0], kPanelDisplayItems},
            {TARNWICK_MEMBER(PanelFields, Id), TARNWICK_TRANSLATE_NOOP("PageTable", "ID 标识："),
             "sEdit13", u"mypanel"},
            {TARNWICK_MEMBER(PanelFields, Class),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Class 类："), "sEdit14", u""},
        },
        {{"sBitBtn9", TARNWICK_TRANSLATE_NOOP("PageTable", "插入代码"),
          TARNWICK_BUILDER(BuildPanelSnippet)}}};
    return page;
}

}  // namespace tarnwick
