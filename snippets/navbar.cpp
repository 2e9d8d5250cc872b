/*
 * Builds the navigation bar markup, builds its single button item, and defines the navbar's
 * property page. Both builders read the same record. The bar embeds exactly the item's text, so
 * the insert button gives a bar holding one button, while the group's add button gives one more
 * item on its own. The order of the table's rows fixes the order of the field texts that
 * TypedPage::Read maps onto the record before either builder runs.
 */
#include "snippets/navbar.h"

namespace tarnwick {

Snippet BuildNavbarButtonItem(const NavbarFields& f) {
    // Active must equal kYes exactly to get the two classes; any other text, the initial kNo
    // included, leaves the anchor without a class attribute.
    const Text activeAttr = IfExactly(f.Active, kYes, u" class=\"ui-btn-active ui-state-persist\"");
    // Unlike elsewhere, the transition is placed as read with its attribute always present.
    return Concat({u"\r\n        <li>\r\n            <a", activeAttr, u" href=\"", f.LinkPath,
                   u"\" data-theme=\"", SwatchLetter(f.Theme), u"\" data-icon=\"", f.Icon,
                   u"\" data-transition=\"", f.Transition, u"\">", f.AnchorText, u"</a>", u"\r\n",
                   u"        </li>\r\n"});
}

Snippet BuildNavbarSnippet(const NavbarFields& f) {
    // At most one of the four tests can match, since the four items differ; a typed position that
    // is none of them leaves the div without data-iconpos. For example "left 左" gives
    // data-iconpos="left", and the initial first item gives "top".
    const Text iconPosAttr = Concat({
        IfExactly(f.IconPos, kNavbarIconPosItems[0], u" data-iconpos=\"top\""),
        IfExactly(f.IconPos, kNavbarIconPosItems[1], u" data-iconpos=\"left\""),
        IfExactly(f.IconPos, kNavbarIconPosItems[2], u" data-iconpos=\"bottom\""),
        IfExactly(f.IconPos, kNavbarIconPosItems[3], u" data-iconpos=\"right\""),
    });
    // The blank after the icon position stands even when id and class are empty.
    return Concat({u"\r\n<!-- 导航栏开始 -->\r\n    <div data-role=\"navbar\"", iconPosAttr, u" ",
                   IdAttr(f.Id), ClassAttr(f.Class), u">", u"\r\n",
                   u"        <ul><!-- 导航按钮开始 -->",
                   // The list holds exactly one button item, from its leading CR LF to its
                   // trailing one.
                   BuildNavbarButtonItem(f), u"        </ul><!-- 导航按钮结束 -->", u"\r\n",
                   u"    </div>", u"\r\n", u"<!-- 导航栏结束 -->\r\n"});
}

template <>
const TypedPage<NavbarFields>& PageOf<NavbarFields>() {
    // A function-local static, so the table is built once on first call and keeps the address that
    // its button lambdas captured. Index 2 gives the sheet name "sTabSheet6". Rows ending in true
    // stand in the item group box, captioned "Items 按钮项", which has no layout name.
    static const TypedPage<NavbarFields> page{
        WidgetKind::Navbar,
        2,
        {"sSpeedButton6", TARNWICK_TRANSLATE_NOOP("PageTable", "导航栏"),
         TARNWICK_TRANSLATE_NOOP("PageTable", "Nav Bar 导航栏"), 0, 256, "tabs"},
        {
            {TARNWICK_MEMBER(NavbarFields, IconPos),
             TARNWICK_TRANSLATE_NOOP("PageTable", "图标位置："), "sComboBox6",
             kNavbarIconPosItems[0], kNavbarIconPosItems},
            {TARNWICK_MEMBER(NavbarFields, Id), TARNWICK_TRANSLATE_NOOP("PageTable", "ID 标识："),
             "sEdit8", u""},
            {TARNWICK_MEMBER(NavbarFields, Class),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Class 类："), "sEdit7", u""},
            {TARNWICK_MEMBER(NavbarFields, AnchorText),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Text 文字："),
             "sEdit9",
             u"按钮",
             {},
             true},
            {TARNWICK_MEMBER(NavbarFields, Active),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Active 激活状态："), "sComboBox5", kNo,
             kYesNoChoice, true},
            {TARNWICK_MEMBER(NavbarFields, LinkPath),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Link 链接路径："),
             "sEdit10",
             u"#",
             {},
             true},
            {TARNWICK_MEMBER(NavbarFields, Theme),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Theme 主题："), "sComboBox7", kThemeInitial,
             kThemeChoice, true},
            {TARNWICK_MEMBER(NavbarFields, Icon),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Icon 图标："), "sComboBox8", kIconInitial,
             kIconChoice, true},
            {TARNWICK_MEMBER(NavbarFields, Transition),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Transition效果："), "sComboBox9",
             kTransitionInitial, kTransitionChoice, true},
        },
        {{"sBitBtn6", TARNWICK_TRANSLATE_NOOP("PageTable", "插入代码"),
          TARNWICK_BUILDER(BuildNavbarSnippet)},
         {"sBitBtn7", TARNWICK_TRANSLATE_NOOP("PageTable", "添加按钮"),
          TARNWICK_BUILDER(BuildNavbarButtonItem), true}},
        {TARNWICK_TRANSLATE_NOOP("PageTable", "Items 按钮项"), ""}};
    return page;
}

}  // namespace tarnwick
