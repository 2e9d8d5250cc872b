#include "page_header_footer.h"

namespace tarnwick {

namespace {

// Header and footer differ only in three fixed segments.
struct BarSegments {
    TextView opening;
    TextView heading;
    TextView closingComment;
};

template <class Bar>
Snippet BuildBar(const Bar& f, const BarSegments& s) {
    // The position attribute has no leading blank: the segment before it ends in one.
    const Text fixedAttr = IfExactly(f.Fixed, kYes, u"data-position=\"fixed\"");
    return Concat({s.opening, SwatchLetter(f.Theme), u"\" ", fixedAttr, IdAttr(f.Id),
                   ClassAttr(f.Class), u">", u"\r\n", s.heading, u"\r\n", u"    </div>", u"\r\n",
                   s.closingComment});
}

}  // namespace

Snippet BuildPageSnippet(const PageFields& f) {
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
    static const TypedPage<PageFields> page{
        WidgetKind::Page,
        22,
        "sTabSheet26",
        {
            {&PageFields::Theme, {"Theme", u"Theme 主题：", "sComboBox71", kThemeInitial, kThemeChoice}},
            {&PageFields::ContentTag, {"ContentTag", u"content标签：", "sComboBox72", kYes, kYesNoChoice}},
            {&PageFields::Id, {"Id", u"ID 标识：", "sEdit98", u"page1"}},
            {&PageFields::Class, {"Class", u"Class 类：", "sEdit99", u""}},
        },
        {{"sBitBtn33", u"插入代码", "BuildPageSnippet"}}};
    return page;
}

template <>
const TypedPage<HeaderFields>& PageOf<HeaderFields>() {
    static const TypedPage<HeaderFields> page{
        WidgetKind::Header,
        0,
        "sTabSheet4",
        {
            {&HeaderFields::Theme, {"Theme", u"Theme 主题：", "sComboBox1", kThemeInitial, kThemeChoice}},
            {&HeaderFields::Fixed, {"Fixed", u"Fixed 浮动：", "sComboBox2", kNo, kYesNoChoice}},
            {&HeaderFields::Id, {"Id", u"ID 标识：", "sEdit1", u""}},
            {&HeaderFields::Class, {"Class", u"Class 类：", "sEdit2", u""}},
        },
        {{"sBitBtn4", u"插入代码", "BuildHeaderSnippet"}}};
    return page;
}

template <>
const TypedPage<FooterFields>& PageOf<FooterFields>() {
    static const TypedPage<FooterFields> page{
        WidgetKind::Footer,
        1,
        "sTabSheet5",
        {
            {&FooterFields::Theme, {"Theme", u"Theme 主题：", "sComboBox3", kThemeInitial, kThemeChoice}},
            {&FooterFields::Fixed, {"Fixed", u"Fixed 浮动：", "sComboBox4", kNo, kYesNoChoice}},
            {&FooterFields::Id, {"Id", u"ID 标识：", "sEdit5", u""}},
            {&FooterFields::Class, {"Class", u"Class 类：", "sEdit6", u""}},
        },
        {{"sBitBtn5", u"插入代码", "BuildFooterSnippet"}}};
    return page;
}

}  // namespace tarnwick
