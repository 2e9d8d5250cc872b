/*
 * Builds the markup of three form controls, each as one Concat of fixed text and field texts, and
 * declares their page tables, each with a single insert button. The toggle switch and the slider
 * share LabelLine and the field container; the submit button is a lone input line. Attributes are
 * written in a fixed order that differs between the builders, so changing the order changes the
 * output. Highlight and Inline are tested with IfExactly against kYes and kNo, so a text matching
 * neither adds nothing.
 */
#include "snippets/switch_slider_submit.h"

namespace tarnwick {

namespace {

// The label line of a labelled form field: its for attribute takes the raw id, even when empty.
Text LabelLine(TextView id, TextView title) {
    // An empty title gives an empty text, but the callers still append CR LF after it. With Title
    // "", the container line is followed by an empty line and then the select or input line.
    if (title.empty()) return {};
    return Concat({u"        <label for=\"", id, u"\">", title, u"</label>"});
}

}  // namespace

Snippet BuildToggleSwitchSnippet(const ToggleSwitchFields& f) {
    // The off option is written first and the on option second, each text serving as both value
    // and content: "Off" gives <option value="Off">Off</option>. Mini comes before theme, the
    // reverse of the select menu.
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

// The input carries id, type, min, max and value in that order, then highlight, theme, track
// theme, mini and class. With the initial texts, min, max and value are "0", "100" and "50", and
// Highlight, starting as kNo, writes data-highlight="false". Yes gives "true", and any other text
// gives neither, since only one IfExactly can match.
Snippet BuildSliderSnippet(const SliderFields& f) {
    // Unlike most yes/no fields, "No (否)" is stated too; only other texts leave it out.
    const Text highlightAttr = Concat({IfExactly(f.Highlight, kYes, u" data-highlight=\"true\""),
                                       IfExactly(f.Highlight, kNo, u" data-highlight=\"false\"")});
    // The track theme is reduced to a swatch letter and wrapped by OptionalAttr. It is placed
    // right after the theme attribute.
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

// Only Inline kYes writes data-inline. The line starts with four blanks, not eight, because no
// field container surrounds it, and it ends with CR LF.
Snippet BuildSubmitButtonSnippet(const SubmitButtonFields& f) {
    // "No (否)" gives one blank here, not nothing as on the button page.
    const Text inlineAttr = Concat(
        {IfExactly(f.Inline, kYes, u" data-inline=\"true\""), IfExactly(f.Inline, kNo, u" ")});
    // Id, class and theme come before the icon. Mini and inline sit between the icon and the icon
    // position.
    return Concat({u"\r\n    <input type=\"submit\" value=\"", f.Text, u"\"", IdAttr(f.Id),
                   ClassAttr(f.Class), ThemeAttr(f.Theme), u" data-icon=\"", f.Icon, u"\"",
                   MiniAttr(f.Mini), inlineAttr, u" data-iconpos=\"", f.IconPos, u"\">\r\n"});
}

template <>
const TypedPage<ToggleSwitchFields>& PageOf<ToggleSwitchFields>() {
    using F = ToggleSwitchFields;
    // Page 16. Title starts empty, so by default the snippet has no label line. Name and Id both
    // start as "toggleswitch1".
    static const TypedPage<F> page{
        WidgetKind::ToggleSwitch,
        16,
        {"sSpeedButton17", TARNWICK_TRANSLATE_NOOP("PageTable", "拨动开关"),
         TARNWICK_TRANSLATE_NOOP("PageTable", "Toggle Switch 拨动开关"), 2, 318, "toggle-right"},
        {
            {TARNWICK_MEMBER(F, Title), TARNWICK_TRANSLATE_NOOP("PageTable", "Title标题："),
             "sEdit67", u""},
            {TARNWICK_MEMBER(F, Name), TARNWICK_TRANSLATE_NOOP("PageTable", "Name名称："),
             "sEdit68", u"toggleswitch1"},
            {TARNWICK_MEMBER(F, Mini), TARNWICK_TRANSLATE_NOOP("PageTable", "Is mini："),
             "sComboBox51", kNo, kYesNoChoice},
            {TARNWICK_MEMBER(F, OffText), TARNWICK_TRANSLATE_NOOP("PageTable", "\"Off\" text："),
             "sEdit69", u"Off"},
            {TARNWICK_MEMBER(F, OnText), TARNWICK_TRANSLATE_NOOP("PageTable", "\"On\" text："),
             "sEdit70", u"On"},
            {TARNWICK_MEMBER(F, Theme), TARNWICK_TRANSLATE_NOOP("PageTable", "主题："),
             "sComboBox52", kThemeInitial, kThemeChoice},
            {TARNWICK_MEMBER(F, Id), TARNWICK_TRANSLATE_NOOP("PageTable", "ID 标识："), "sEdit71",
             u"toggleswitch1"},
            {TARNWICK_MEMBER(F, Class), TARNWICK_TRANSLATE_NOOP("PageTable", "Class 类："),
             "sEdit72", u""},
        },
        {{"sBitBtn24", TARNWICK_TRANSLATE_NOOP("PageTable", "插入代码"),
          TARNWICK_BUILDER(BuildToggleSwitchSnippet)}}};
    return page;
}

template <>
const TypedPage<SliderFields>& PageOf<SliderFields>() {
    using F = SliderFields;
    // Page 17. Value, minimum and maximum start as the texts "50", "0" and "100"; the builder
    // writes them without comparing them.
    static const TypedPage<F> page{
        WidgetKind::Slider,
        17,
        {"sSpeedButton18", TARNWICK_TRANSLATE_NOOP("PageTable", "Slider 滑块"),
         TARNWICK_TRANSLATE_NOOP("PageTable", "Slider 滑块"), 2, 396, "adjustments-horizontal"},
        {
            {TARNWICK_MEMBER(F, Title), TARNWICK_TRANSLATE_NOOP("PageTable", "Title标题："),
             "sEdit73", u"滑动条"},
            {TARNWICK_MEMBER(F, Mini), TARNWICK_TRANSLATE_NOOP("PageTable", "Is mini："),
             "sComboBox53", kNo, kYesNoChoice},
            {TARNWICK_MEMBER(F, Value), TARNWICK_TRANSLATE_NOOP("PageTable", "Value："), "sEdit75",
             u"50"},
            {TARNWICK_MEMBER(F, Min), TARNWICK_TRANSLATE_NOOP("PageTable", "最小值："), "sEdit74",
             u"0"},
            {TARNWICK_MEMBER(F, Max), TARNWICK_TRANSLATE_NOOP("PageTable", "最大值："), "sEdit76",
             u"100"},
            {TARNWICK_MEMBER(F, Highlight), TARNWICK_TRANSLATE_NOOP("PageTable", "Highlight："),
             "sComboBox54", kNo, kYesNoChoice},
            {TARNWICK_MEMBER(F, Theme), TARNWICK_TRANSLATE_NOOP("PageTable", "Theme主题："),
             "sComboBox55", kThemeInitial, kThemeChoice},
            {TARNWICK_MEMBER(F, TrackTheme), TARNWICK_TRANSLATE_NOOP("PageTable", "Track主题："),
             "sComboBox56", kThemeInitial, kThemeChoice},
            {TARNWICK_MEMBER(F, Id), TARNWICK_TRANSLATE_NOOP("PageTable", "ID 标识："), "sEdit78",
             u"slider1"},
            {TARNWICK_MEMBER(F, Class), TARNWICK_TRANSLATE_NOOP("PageTable", "Class 类："),
             "sEdit77", u""},
        },
        {{"sBitBtn25", TARNWICK_TRANSLATE_NOOP("PageTable", "插入代码"),
          TARNWICK_BUILDER(BuildSliderSnippet)}}};
    return page;
}

template <>
const TypedPage<SubmitButtonFields>& PageOf<SubmitButtonFields>() {
    using F = SubmitButtonFields;
    // Page 21, so it sorts after the select menu's 18 in Pages().
    static const TypedPage<F> page{
        WidgetKind::SubmitButton,
        21,
        {"sSpeedButton22", TARNWICK_TRANSLATE_NOOP("PageTable", "提交按钮"),
         TARNWICK_TRANSLATE_NOOP("PageTable", "Submit Button 提交按钮"), 2, 709, "send"},
        {
            {TARNWICK_MEMBER(F, Text), TARNWICK_TRANSLATE_NOOP("PageTable", "Text："), "sEdit95",
             u"Submit"},
            {TARNWICK_MEMBER(F, Mini), TARNWICK_TRANSLATE_NOOP("PageTable", "Is mini："),
             "sComboBox66", kNo, kYesNoChoice},
            {TARNWICK_MEMBER(F, Icon), TARNWICK_TRANSLATE_NOOP("PageTable", "Icon 图标："),
             "sComboBox67", kIconInitial, kIconChoice},
            {TARNWICK_MEMBER(F, IconPos), TARNWICK_TRANSLATE_NOOP("PageTable", "Icon位置："),
             "sComboBox68", kIconPosInitial, kIconPosChoice},
            {TARNWICK_MEMBER(F, Inline), TARNWICK_TRANSLATE_NOOP("PageTable", "Inline内联："),
             "sComboBox69", kNo, kYesNoChoice},
            {TARNWICK_MEMBER(F, Theme), TARNWICK_TRANSLATE_NOOP("PageTable", "Theme主题："),
             "sComboBox70", kThemeInitial, kThemeChoice},
            // Starts as "selectmenu1", the same text as the select menu's id field.
            {TARNWICK_MEMBER(F, Id), TARNWICK_TRANSLATE_NOOP("PageTable", "ID 标识："), "sEdit97",
             u"selectmenu1"},
            {TARNWICK_MEMBER(F, Class), TARNWICK_TRANSLATE_NOOP("PageTable", "Class 类："),
             "sEdit96", u""},
        },
        {{"sBitBtn32", TARNWICK_TRANSLATE_NOOP("PageTable", "插入代码"),
          TARNWICK_BUILDER(BuildSubmitButtonSnippet)}}};
    return page;
}

}  // namespace tarnwick
