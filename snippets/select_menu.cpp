/*
 * Builds the markup of a select menu from the page's texts and declares the page table that binds
 * each text to its control, initial value and choice list. The table's two buttons run the two
 * builders: one gives the whole field container, the other one more option line. Both take the
 * option from OptionLine, so an added option has the same form and indentation as the first. Every
 * field text is placed into the markup as it stands.
 */
#include "snippets/select_menu.h"

namespace tarnwick {

namespace {

// One option line without its line breaks, indented to sit inside the select.
Text OptionLine(const SelectMenuFields& f) {
    // Twelve blanks put the option one level inside the select line, which has eight.
    return Concat(
        {u"            <option value=\"", f.OptionValue, u"\">", f.OptionText, u"</option>"});
}

}  // namespace

Snippet BuildSelectMenuSnippet(const SelectMenuFields& f) {
    // The label's for attribute takes the raw id, even when empty.
    const Text labelLine =
        f.Title.empty() ? Text()
                        : Concat({u"        <label for=\"", f.Id, u"\">", f.Title, u"</label>"});
    // Any other text, the initial kYes included, writes no attribute at all.
    const Text nativeMenuAttr = IfExactly(f.NativeMenu, kNo, u" data-native-menu=\"false\"");
    // Theme before mini here; the toggle switch has them the other way round.
    return Concat({u"\r\n        <div data-role=\"fieldcontain\">\r\n", labelLine, u"\r\n",
                   u"        <select name=\"", f.Name, u"\" id=\"", f.Id, u"\"", ThemeAttr(f.Theme),
                   MiniAttr(f.Mini), nativeMenuAttr, ClassAttr(f.Class), u">", u"\r\n",
                   OptionLine(f), u"\r\n", u"        </select>", u"\r\n", u"        </div>\r\n"});
}

// The line breaks on both sides leave the option on a line of its own.
Snippet BuildSelectMenuOptionItem(const SelectMenuFields& f) {
    return Concat({u"\r\n", OptionLine(f), u"\r\n"});
}

template <>
const TypedPage<SelectMenuFields>& PageOf<SelectMenuFields>() {
    using F = SelectMenuFields;
    // Page number 18 sets its place in Pages(). Only the option text and value rows and the
    // option-item button carry the extra true. Id starts as "selectmenu1".
    static const TypedPage<F> page{
        WidgetKind::SelectMenu,
        18,
        {"sSpeedButton19", TARNWICK_TRANSLATE_NOOP("PageTable", "选择菜单"),
         TARNWICK_TRANSLATE_NOOP("PageTable", "Select Menu 选择菜单"), 2, 474, "selector"},
        {
            {TARNWICK_MEMBER(F, Name), TARNWICK_TRANSLATE_NOOP("PageTable", "Name名称："),
             "sEdit79", u""},
            {TARNWICK_MEMBER(F, Title), TARNWICK_TRANSLATE_NOOP("PageTable", "Title标题："),
             "sEdit80", u"选项菜单"},
            {TARNWICK_MEMBER(F, Mini), TARNWICK_TRANSLATE_NOOP("PageTable", "Is mini："),
             "sComboBox57", kNo, kYesNoChoice},
            {TARNWICK_MEMBER(F, NativeMenu),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Is Native menu："), "sComboBox58", kYes,
             kYesNoChoice},
            {TARNWICK_MEMBER(F, Theme), TARNWICK_TRANSLATE_NOOP("PageTable", "Theme主题："),
             "sComboBox59", kThemeInitial, kThemeChoice},
            {TARNWICK_MEMBER(F, Id), TARNWICK_TRANSLATE_NOOP("PageTable", "ID 标识："), "sEdit82",
             u"selectmenu1"},
            {TARNWICK_MEMBER(F, Class), TARNWICK_TRANSLATE_NOOP("PageTable", "Class 类："),
             "sEdit81", u""},
            {TARNWICK_MEMBER(F, OptionText),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Text文本："),
             "sEdit83",
             u"option1",
             {},
             true},
            {TARNWICK_MEMBER(F, OptionValue),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Value值："),
             "sEdit84",
             u"option1",
             {},
             true},
        },
        {{"sBitBtn26", TARNWICK_TRANSLATE_NOOP("PageTable", "插入代码"),
          TARNWICK_BUILDER(BuildSelectMenuSnippet)},
         {"sBitBtn27", TARNWICK_TRANSLATE_NOOP("PageTable", "添加菜单项"),
          TARNWICK_BUILDER(BuildSelectMenuOptionItem), true}},
        {TARNWICK_TRANSLATE_NOOP("PageTable", "菜单选项"), "sGroupBox4"}};
    return page;
}

}  // namespace tarnwick
