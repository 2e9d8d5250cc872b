/*
 * Builds the page frame markup: the page div, plus the header and footer bars. The two bars share
 * one template builder, fed fixed segments that differ only in role, heading and closing comment.
 * Each of the three records also gets its property page table, a function-local static built on
 * first use. Each table lists its fields in the order the form shows them, which is also the order
 * of the field texts its insert button passes to the builder.
 */
#include "snippets/page_header_footer.h"

namespace tarnwick {

namespace {

// Header and footer differ only in three fixed segments.
struct BarSegments {
    // Runs up to the open quote of data-theme, so the swatch letter lands inside the quotes.
    TextView opening;
    TextView heading;
    // Ends the bar with no leading line break, because the builder writes one after the closing
    // div.
    TextView closingComment;
};

// Accepts any record with Theme, Fixed, Id and Class text members; the header and footer records
// are both of that shape.
template <class Bar>
Snippet BuildBar(const Bar& f, const BarSegments& s) {
    // The position attribute has no leading blank: the segment before it ends in one.
    const Text fixedAttr = IfExactly(f.Fixed, kYes, u"data-position=\"fixed\"");
    // The heading line is fixed text; no field changes it.
    return Concat({s.opening, SwatchLetter(f.Theme), u"\" ", fixedAttr, IdAttr(f.Id),
                   ClassAttr(f.Class), u">", u"\r\n", s.heading, u"\r\n", u"    </div>", u"\r\n",
                   s.closingComment});
}

}  // namespace

Snippet BuildPageSnippet(const PageFields& f) {
    // Only a ContentTag equal to kYes gives the content div. Otherwise the block is empty, but the
    // CR LF after it stays, leaving a blank line inside the page div.
    const Text contentBlock =
        IfExactly(f.ContentTag, kYes, u"    <div data-role=\"content\">\r\n    </div>");
    return Concat({u"\r\n<!-- 页面开始 -->\r\n<div", IdAttr(f.Id), ClassAttr(f.Class),
                   u" data-role=\"page\"", ThemeAttr(f.Theme), u">", u"\r\n", contentBlock, u"\r\n",
                   u"</div>\r\n"});
}

Snippet BuildHeaderSnippet(const HeaderFields& f) {
    return BuildBar(f, {u"\r\n<!-- 头部开始 -->\r\n    <div data-role=\"header\" data-theme=\"",
                        u"        <h3>头部标题</h3>", u"<!-- 头部结束 -->\r\n"});
}

Snippet BuildFooterSnippet(const FooterFields& f) {
    return BuildBar(f, {u"\r\n<!-- 底部开始 -->\r\n    <div data-role=\"footer\" data-theme=\"",
                        u"        <h3>底部标题</h3>", u"<!-- 底部结束 -->\r\n"});
}

template <>
const TypedPage<PageFields>& PageOf<PageFields>() {
    // Index 22 gives the sheet name "sTabSheet26". No row is in an item group and no group is
    // passed, so this page has only its insert button.
    static const TypedPage<PageFields> page{
        WidgetKind::Page,
        22,
        {"sSpeedButton24", TARNWICK_TRANSLATE_NOOP("PageTable", "Page页面"),
         TARNWICK_TRANSLATE_NOOP("PageTable", "Page 页面"), 0, 55, "file-code"},
        {
            {TARNWICK_MEMBER(PageFields, Theme),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Theme 主题："), "sComboBox71", kThemeInitial,
             kThemeChoice},
            {TARNWICK_MEMBER(PageFields, ContentTag),
             TARNWICK_TRANSLATE_NOOP("PageTable", "content标签："), "sComboBox72", kYes,
             kYesNoChoice},
            {TARNWICK_MEMBER(PageFields, Id), TARNWICK_TRANSLATE_NOOP("PageTable", "ID 标识："),
             "sEdit98", u"page1"},
            {TARNWICK_MEMBER(PageFields, Class), TARNWICK_TRANSLATE_NOOP("PageTable", "Class 类："),
             "sEdit99", u""},
        },
        {{"sBitBtn33", TARNWICK_TRANSLATE_NOOP("PageTable", "插入代码"),
          TARNWICK_BUILDER(BuildPageSnippet)}}};
    return page;
}

template <>
const TypedPage<HeaderFields>& PageOf<HeaderFields>() {
    // Index 0 gives "sTabSheet4", the first property sheet. Fixed starts at kNo, so a fresh header
    // has no data-position.
    static const TypedPage<HeaderFields> page{
        WidgetKind::Header,
        0,
        {"sSpeedButton4", TARNWICK_TRANSLATE_NOOP("PageTable", "页面头部"),
         TARNWICK_TRANSLATE_NOOP("PageTable", "Page Header 页面头部"), 0, 155, "layout-navbar"},
        {
            {TARNWICK_MEMBER(HeaderFields, Theme),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Theme 主题："), "sComboBox1", kThemeInitial,
             kThemeChoice},
            {TARNWICK_MEMBER(HeaderFields, Fixed),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Fixed 浮动："), "sComboBox2", kNo, kYesNoChoice},
            {TARNWICK_MEMBER(HeaderFields, Id), TARNWICK_TRANSLATE_NOOP("PageTable", "ID 标识："),
             "sEdit1", u""},
            {TARNWICK_MEMBER(HeaderFields, Class),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Class 类："), "sEdit2", u""},
        },
        {{"sBitBtn4", TARNWICK_TRANSLATE_NOOP("PageTable", "插入代码"),
          TARNWICK_BUILDER(BuildHeaderSnippet)}}};
    return page;
}

template <>
const TypedPage<FooterFields>& PageOf<FooterFields>() {
    // Index 1 gives "sTabSheet5"; the rows mirror the header's, each with its own control name.
    static const TypedPage<FooterFields> page{
        WidgetKind::Footer,
        1,
        {"sSpeedButton5", TARNWICK_TRANSLATE_NOOP("PageTable", "页面底部"),
         TARNWICK_TRANSLATE_NOOP("PageTable", "Page Footer 页面底部"), 0, 356, "layout-bottombar"},
        {
            {TARNWICK_MEMBER(FooterFields, Theme),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Theme 主题："), "sComboBox3", kThemeInitial,
             kThemeChoice},
            {TARNWICK_MEMBER(FooterFields, Fixed),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Fixed 浮动："), "sComboBox4", kNo, kYesNoChoice},
            {TARNWICK_MEMBER(FooterFields, Id), TARNWICK_TRANSLATE_NOOP("PageTable", "ID 标识："),
             "sEdit5", u""},
            {TARNWICK_MEMBER(FooterFields, Class),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Class 类："), "sEdit6", u""},
        },
        {{"sBitBtn5", TARNWICK_TRANSLATE_NOOP("PageTable", "插入代码"),
          TARNWICK_BUILDER(BuildFooterSnippet)}}};
    return page;
}

}  // namespace tarnwick
