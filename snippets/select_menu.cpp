#include "select_menu.h"

namespace tarnwick {

namespace {

// One option line without its line breaks, indented to sit inside the select.
Text OptionLine(const SelectMenuFields& f) {
    return Concat(
        {u"            <option value=\"", f.OptionValue, u"\">", f.OptionText, u"</option>"});
}

}  // namespace

Snippet BuildSelectMenuSnippet(const SelectMenuFields& f) {
    // The label's for attribute takes the raw id, even when empty.
    const Text labelLine =
        f.Title.empty() ? Text()
                        : Concat({u"        <label for=\"", f.Id, u"\">", f.Title, u"</label>"});
    const Text nativeMenuAttr = IfExactly(f.NativeMenu, kNo, u" data-native-menu=\"false\"");
    // Theme before mini here; the toggle switch has them the other way round.
    return Concat({u"\r\n        <div data-role=\"fieldcontain\">\r\n", labelLine, u"\r\n",
                   u"        <select name=\"", f.Name, u"\" id=\"", f.Id, u"\"", ThemeAttr(f.Theme),
                   MiniAttr(f.Mini), nativeMenuAttr, ClassAttr(f.Class), u">", u"\r\n",
                   OptionLine(f), u"\r\n", u"        </select>", u"\r\n", u"        </div>\r\n"});
}

Snippet BuildSelectMenuOptionItem(const SelectMenuFields& f) {
    return Concat({u"\r\n", OptionLine(f), u"\r\n"});
}

template <>
const TypedPage<SelectMenuFields>& PageOf<SelectMenuFields>() {
    using F = SelectMenuFields;
    static const TypedPage<F> page{
        WidgetKind::SelectMenu,
        18,
        "sTabSheet22",
        {
            {&F::Name, {"Name", u"Name名称：", "sEdit79", u""}},
            {&F::Title, {"Title", u"Title标题：", "sEdit80", u"选项菜单"}},
            {&F::Mini, {"Mini", u"Is mini：", "sComboBox57", kNo, kYesNoChoice}},
            {&F::NativeMenu,
             {"NativeMenu", u"Is Native menu：", "sComboBox58", kYes, kYesNoChoice}},
            {&F::Theme, {"Theme", u"Theme主题：", "sComboBox59", kThemeInitial, kThemeChoice}},
            {&F::Id, {"Id", u"ID 标识：", "sEdit82", u"selectmenu1"}},
            {&F::Class, {"Class", u"Class 类：", "sEdit81", u""}},
            {&F::OptionText, {"OptionText", u"Text文本：", "sEdit83", u"option1", {}, true}},
            {&F::OptionValue, {"OptionValue", u"Value值：", "sEdit84", u"option1", {}, true}},
        },
        {{"sBitBtn26", u"插入代码", "BuildSelectMenuSnippet"},
         {"sBitBtn27", u"添加菜单项", "BuildSelectMenuOptionItem", true}},
        {u"菜单选项", "sGroupBox4"}};
    return page;
}

}  // namespace tarnwick
