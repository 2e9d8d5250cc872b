/*
 * Turns the button and link form values into HTML snippets and describes both forms as page
 * tables. Each table ties every field to a struct member with a translatable label, a widget name,
 * an initial value and, for the choice widgets, a choice list, and ties its insert action to the
 * builder here. The attribute fragments come from the shared helpers, which give nothing for a
 * value that means leave the attribute out, so the builders concatenate without any checks.
 */
#include "snippets/button_link.h"

namespace tarnwick {

Snippet BuildButtonSnippet(const ButtonFields& f) {
    // Only the exact kYes value writes these attributes; kNo, an empty value or any other text
    // leaves them out.
    const Text directionAttr = IfExactly(f.Direction, kYes, u" data-direction=\"reverse\"");
    const Text backAttr = IfExactly(f.Back, kYes, u" data-rel=\"back\"");
    // The target attribute follows the href attribute, as in the image snippet.
    return Concat({u"\r\n<!-- 按钮 -->\r\n    <a",
                   IdAttr(f.Id),
                   ClassAttr(f.Class),
                   u" href=\"",
                   f.LinkPath,
                   u"\"",
                   TargetAttr(f.NewWindow),
                   u" data-role=\"button\"",
                   ThemeAttr(f.Theme),
                   InlineAttr(f.Inline),
                   directionAttr,
                   TransitionAttr(f.Transition),
                   backAttr,
                   u" data-iconpos=\"",
                   f.IconPos,
                   u"\" data-icon=\"",
                   f.Icon,
                   u"\">",
                   f.AnchorText,
                   u"</a>\r\n"});
}

Snippet BuildLinkSnippet(const LinkFields& f) {
    // Unlike the button, transition comes before target here.
    return Concat({u"\r\n        <div>\r\n            <a", IdAttr(f.Id), ClassAttr(f.Class),
                   u" href=\"", f.LinkPath, u"\"", TransitionAttr(f.Transition),
                   TargetAttr(f.NewWindow), u">", f.AnchorText, u"</a>", u"\r\n",
                   u"        </div>\r\n"});
}

template <>
const TypedPage<ButtonFields>& PageOf<ButtonFields>() {
    // Built on the first call and shared afterwards, with thread-safe initialization by C++ rules.
    // With the initial values NewWindow, Inline, Direction and Back are kNo and Transition is
    // kTransitionInitial, so a fresh button has no target, inline, direction, back or transition
    // attribute, and with empty Id and Class no id or class either; its text is 按钮 and its path #.
    static const TypedPage<ButtonFields> page{
        WidgetKind::Button,
        9,
        {"sSpeedButton12", TARNWICK_TRANSLATE_NOOP("PageTable", "Button按钮"),
         TARNWICK_TRANSLATE_NOOP("PageTable", "Button 按钮"), 1, 415, "hand-click"},
        {
            {TARNWICK_MEMBER(ButtonFields, Theme),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Theme 主题："), "sComboBox33", kThemeInitial,
             kThemeChoice},
            {TARNWICK_MEMBER(ButtonFields, AnchorText),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Text 文字："), "sEdit36", u"按钮"},
            {TARNWICK_MEMBER(ButtonFields, LinkPath),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Link 链接路径："), "sEdit35", u"#"},
            {TARNWICK_MEMBER(ButtonFields, NewWindow),
             TARNWICK_TRANSLATE_NOOP("PageTable", "新窗口打开："), "sComboBox31", kNo,
             kYesNoChoice},
            {TARNWICK_MEMBER(ButtonFields, Transition),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Transition效果："), "sComboBox34",
             kTransitionInitial, kTransitionChoice},
            {TARNWICK_MEMBER(ButtonFields, Icon),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Icon 图标："), "sComboBox35", kIconInitial,
             kIconChoice},
            {TARNWICK_MEMBER(ButtonFields, IconPos),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Icon位置："), "sComboBox32", kIconPosInitial,
             kIconPosChoice},
            {TARNWICK_MEMBER(ButtonFields, Inline),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Inline内联："), "sComboBox36", kNo,
             kYesNoChoice},
            {TARNWICK_MEMBER(ButtonFields, Direction),
             TARNWICK_TRANSLATE_NOOP("PageTable", "direction效果："), "sComboBox37", kNo,
             kYesNoChoice},
            {TARNWICK_MEMBER(ButtonFields, Back),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Back后退："), "sComboBox38", kNo, kYesNoChoice},
            {TARNWICK_MEMBER(ButtonFields, Id), TARNWICK_TRANSLATE_NOOP("PageTable", "ID 标识："),
             "sEdit31", u""},
            {TARNWICK_MEMBER(ButtonFields, Class),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Class 类："), "sEdit34", u""},
        },
        {{"sBitBtn15", TARNWICK_TRANSLATE_NOOP("PageTable", "插入代码"),
          TARNWICK_BUILDER(BuildButtonSnippet)}}};
    return page;
}

template <>
const TypedPage<LinkFields>& PageOf<LinkFields>() {
    // As on the button page, kNo for NewWindow and kTransitionInitial leave out target and
    // transition, and empty Id and Class leave out id and class, so a fresh link is a plain anchor
    // to # reading 链接.
    static const TypedPage<LinkFields> page{
        WidgetKind::Link,
        10,
        {"sSpeedButton11", TARNWICK_TRANSLATE_NOOP("PageTable", "Link链接"),
         TARNWICK_TRANSLATE_NOOP("PageTable", "Link 链接"), 1, 525, "link"},
        {
            {TARNWICK_MEMBER(LinkFields, AnchorText),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Text 文字："), "sEdit37", u"链接"},
            {TARNWICK_MEMBER(LinkFields, LinkPath),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Link 链接路径："), "sEdit38", u"#"},
            {TARNWICK_MEMBER(LinkFields, NewWindow),
             TARNWICK_TRANSLATE_NOOP("PageTable", "新窗口打开："), "sComboBox39", kNo,
             kYesNoChoice},
            {TARNWICK_MEMBER(LinkFields, Transition),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Transition效果："), "sComboBox40",
             kTransitionInitial, kTransitionChoice},
            {TARNWICK_MEMBER(LinkFields, Id), TARNWICK_TRANSLATE_NOOP("PageTable", "ID 标识："),
             "sEdit39", u""},
            {TARNWICK_MEMBER(LinkFields, Class), TARNWICK_TRANSLATE_NOOP("PageTable", "Class 类："),
             "sEdit40", u""},
        },
        {{"sBitBtn16", TARNWICK_TRANSLATE_NOOP("PageTable", "插入代码"),
          TARNWICK_BUILDER(BuildLinkSnippet)}}};
    return page;
}

}  // namespace tarnwick
