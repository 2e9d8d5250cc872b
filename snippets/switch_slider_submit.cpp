#include "switch_slider_submit.h"

namespace tarnwick {

namespace {

// The label line of a labelled form field: its for attribute takes the raw id, even when empty.
Text LabelLine(TextView id, TextView title) {
    if (title.empty()) return {};
    return Concat({u"        <label for=\"", id, u"\">", title, u"</label>"});
}

}  // namespace

Snippet BuildToggleSwitchSnippet(const ToggleSwitchFields& f) {
    return Concat({u"\r\n        <div data-role=\"fieldcontain\">\r\n",
                   LabelLine(f.Id, f.Title),
                   u"\r\n",
                   u"        <select name=\"",
                   f.Name,
                   u"\" id=\"",
                   f.Id,
                   u"\" data-role=\"slider\"",
                   MiniAttr(f.Mini),
                   ThemeAttr(f.Theme),
                   ClassAttr(f.Class),
                   u">",
                   u"\r\n",
                   u"            <option value=\"",
                   f.OffText,
                   u"\">",
                   f.OffText,
                   u"</option>",
                   u"\r\n",
                   u"            <option value=\"",
                   f.OnText,
                   u"\">",
                   f.OnText,
                   u"</option>",
                   u"\r\n",
                   u"        </select>",
                   u"\r\n",
                   u"        </div>\r\n"});
}

Snippet BuildSliderSnippet(const SliderFields& f) {
    // Unlike most yes/no fields, "No (否)" is stated too; only other texts leave it out.
    const Text highlightAttr = Concat({IfExactly(f.Highlight, kYes, u" data-highlight=\"true\""),
                                       IfExactly(f.Highlight, kNo, u" data-highlight=\"false\"")});
    const Text trackThemeAttr =
        OptionalAttr(u" data-track-theme=\"", SwatchLetter(f.TrackTheme), u"\"");
    // The blank after the value attribute is fixed, so two blanks precede the first attribute.
    return Concat({u"\r\n        <div data-role=\"fieldcontain\">\r\n",
                   LabelLine(f.Id, f.Title),
                   u"\r\n",
                   u"        <input name=\"slider\" id=\"",
                   f.Id,
                   u"\" type=\"range\" min=\"",
                   f.Min,
                   u"\" max=\"",
                   f.Max,
                   u"\" value=\"",
                   f.Value,
                   u"\" ",
                   highlightAttr,
                   ThemeAttr(f.Theme),
                   trackThemeAttr,
                   MiniAttr(f.Mini),
                   ClassAttr(f.Class),
                   u">",
                   u"\r\n",
                   u"        </div>\r\n"});
}

Snippet BuildSubmitButtonSnippet(const SubmitButtonFields& f) {
    // "No (否)" gives one blank here, not nothing as on the button page.
    const Text inlineAttr = Concat(
        {IfExactly(f.Inline, kYes, u" data-inline=\"true\""), IfExactly(f.Inline, kNo, u" ")});
    return Concat({u"\r\n    <input type=\"submit\" value=\"", f.Text, u"\"", IdAttr(f.Id),
                   ClassAttr(f.Class), ThemeAttr(f.Theme), u" data-icon=\"", f.Icon, u"\"",
                   MiniAttr(f.Mini), inlineAttr, u" data-iconpos=\"", f.IconPos, u"\">\r\n"});
}

template <>
const TypedPage<ToggleSwitchFields>& PageOf<ToggleSwitchFields>() {
    using F = ToggleSwitchFields;
    static const TypedPage<F> page{
        WidgetKind::ToggleSwitch,
        16,
        "sTabSheet20",
        {
            {&F::Title, {"Title", u"Title标题：", "sEdit67", u""}},
            {&F::Name, {"Name", u"Name名称：", "sEdit68", u"toggleswitch1"}},
            {&F::Mini, {"Mini", u"Is mini：", "sComboBox51", kNo, kYesNoChoice}},
            {&F::OffText, {"OffText", u"\"Off\" text：", "sEdit69", u"Off"}},
            {&F::OnText, {"OnText", u"\"On\" text：", "sEdit70", u"On"}},
            {&F::Theme, {"Theme", u"主题：", "sComboBox52", kThemeInitial, kThemeChoice}},
            {&F::Id, {"Id", u"ID 标识：", "sEdit71", u"toggleswitch1"}},
            {&F::Class, {"Class", u"Class 类：", "sEdit72", u""}},
        },
        {{"sBitBtn24", u"插入代码", "BuildToggleSwitchSnippet"}}};
    return page;
}

template <>
const TypedPage<SliderFields>& PageOf<SliderFields>() {
    using F = SliderFields;
    static const TypedPage<F> page{
        WidgetKind::Slider,
        17,
        "sTabSheet21",
        {
            {&F::Title, {"Title", u"Title标题：", "sEdit73", u"滑动条"}},
            {&F::Mini, {"Mini", u"Is mini：", "sComboBox53", kNo, kYesNoChoice}},
            {&F::Value, {"Value", u"Value：", "sEdit75", u"50"}},
            {&F::Min, {"Min", u"最小值：", "sEdit74", u"0"}},
            {&F::Max, {"Max", u"最大值：", "sEdit76", u"100"}},
            {&F::Highlight, {"Highlight", u"Highlight：", "sComboBox54", kNo, kYesNoChoice}},
            {&F::Theme, {"Theme", u"Theme主题：", "sComboBox55", kThemeInitial, kThemeChoice}},
            {&F::TrackTheme,
             {"TrackTheme", u"Track主题：", "sComboBox56", kThemeInitial, kThemeChoice}},
            {&F::Id, {"Id", u"ID 标识：", "sEdit78", u"slider1"}},
            {&F::Class, {"Class", u"Class 类：", "sEdit77", u""}},
        },
        {{"sBitBtn25", u"插入代码", "BuildSliderSnippet"}}};
    return page;
}

template <>
const TypedPage<SubmitButtonFields>& PageOf<SubmitButtonFields>() {
    using F = SubmitButtonFields;
    static const TypedPage<F> page{
        WidgetKind::SubmitButton,
        21,
        "sTabSheet25",
        {
            {&F::Text, {"Text", u"Text：", "sEdit95", u"Submit"}},
            {&F::Mini, {"Mini", u"Is mini：", "sComboBox66", kNo, kYesNoChoice}},
            {&F::Icon, {"Icon", u"Icon 图标：", "sComboBox67", kIconInitial, kIconChoice}},
            {&F::IconPos,
             {"IconPos", u"Icon位置：", "sComboBox68", kIconPosInitial, kIconPosChoice}},
            {&F::Inline, {"Inline", u"Inline内联：", "sComboBox69", kNo, kYesNoChoice}},
            {&F::Theme, {"Theme", u"Theme主题：", "sComboBox70", kThemeInitial, kThemeChoice}},
            // Starts as "selectmenu1", the same text as the select menu's id field.
            {&F::Id, {"Id", u"ID 标识：", "sEdit97", u"selectmenu1"}},
            {&F::Class, {"Class", u"Class 类：", "sEdit96", u""}},
        },
        {{"sBitBtn32", u"插入代码", "BuildSubmitButtonSnippet"}}};
    return page;
}

}  // namespace tarnwick
