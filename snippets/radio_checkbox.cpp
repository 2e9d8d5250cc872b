/*
 * Builds radio-button and check-box group markup and defines their property pages. Each group
 * snippet wraps one option's lines, made by a private helper, in a fieldcontain div and a
 * controlgroup fieldset carrying orientation, mini and legend. Each add-option builder returns the
 * same option lines alone, framed by CR LF, so options added later have the same shape as the
 * first. The two page tables put the option fields in the item group box, whose add button runs
 * the option builder over the same record.
 */
#include "snippets/radio_checkbox.h"

namespace tarnwick {

namespace {

Text LegendLine(TextView title) {
    return OptionalAttr(u"        <legend>", title, u"</legend>");
}

// Exact matches only: the list item "Vertical" and a lower-case "horizontal" give nothing.
Text OrientationAttr(TextView orientation) {
    // Both tests run on the same text; a horizontal match writes data-type="Horizontal" with its
    // capital H.
    return Concat({IfExactly(orientation, kOrientationInitial, u" data-type=\"vertical\""),
                   IfExactly(orientation, u"Horizontal", u" data-type=\"Horizontal\"")});
}

Text NameAttr(TextView name) {
    return OptionalAttr(u" name=\"", name, u"\"");
}

// The radio input line and its label line, without the breaks around them. The input's id and the
// label's for attribute are always written, even when empty.
Text RadioOptionLines(const RadioGroupFields& f) {
    // The name comes from the group-level Name field, not from an option field, so every option
    // built from one record shares it. OptionId is written twice, which ties the label's for
    // attribute to the input's id. The input line is indented eight spaces, the label twelve.
    return Concat({u"        <input", NameAttr(f.Name), u" id=\"", f.OptionId,
                   u"\" type=\"radio\" value=\"", f.OptionValue, u"\"", ThemeAttr(f.OptionTheme),
                   u">", u"\r\n", u"            <label for=\"", f.OptionId, u"\">", f.OptionText,
                   u"</label>"});
}

// The check-box input line and its label line, without the breaks around them.
Text CheckboxOptionLines(const CheckboxGroupFields& f) {
    // Unlike the radio option, the name here is a per-option item-group field. The input line is
    // indented twelve spaces, as deep as its label.
    return Concat({u"            <input id=\"", f.OptionId, u"\" type=\"checkbox\"",
                   NameAttr(f.OptionName), ThemeAttr(f.OptionTheme), u">", u"\r\n",
                   u"            <label for=\"", f.OptionId, u"\">", f.OptionText, u"</label>"});
}

}  // namespace

Snippet BuildRadioGroupSnippet(const RadioGroupFields& f) {
    // This div has no id attribute; only the check-box group writes one.
    return Concat(
        {u"\r\n        <div data-role=\"fieldcontain\">\r\n"
         u"        <fieldset data-role=\"controlgroup\"",
         OrientationAttr(f.Orientation), MiniAttr(f.Mini), u">", u"\r\n", LegendLine(f.Title),
         u"\r\n", RadioOptionLines(f), u"\r\n", u"        </fieldset>", u"\r\n",
         u"        </div>\r\n"});
}

Snippet BuildRadioGroupOptionItem(const RadioGroupFields& f) {
    // The leading and trailing CR LF let each added option start and end on its own lines.
    return Concat({u"\r\n", RadioOptionLines(f), u"\r\n"});
}

Snippet BuildCheckboxGroupSnippet(const CheckboxGroupFields& f) {
    // Id goes on the outer fieldcontain div, written before its data-role.
    return Concat({u"\r\n        <div", IdAttr(f.Id), u" data-role=\"fieldcontain\">", u"\r\n",
                   u"        <fieldset data-role=\"controlgroup\"", OrientationAttr(f.Orientation),
                   MiniAttr(f.Mini), u">", u"\r\n", LegendLine(f.Title), u"\r\n",
                   CheckboxOptionLines(f), u"\r\n", u"        </fieldset>", u"\r\n",
                   u"        </div>\r\n"});
}

Snippet BuildCheckboxGroupOptionItem(const CheckboxGroupFields& f) {
    // Framed the same way as the radio option item, so both add buttons produce text of the same
    // shape.
    return Concat({u"\r\n", CheckboxOptionLines(f), u"\r\n"});
}

template <>
const TypedPage<RadioGroupFields>& PageOf<RadioGroupFields>() {
    using F = RadioGroupFields;
    // Index 19 gives "sTabSheet23", and category 2 puts the palette button on the form page at x
    // 552. The first four rows are group-level; the last four, ending in true, stand in the group
    // box "sGroupBox5". Its add button sBitBtn28 builds one more option and, having no after
    // member, stands after the last group field.
    static const TypedPage<F> page{
        WidgetKind::RadioGroup,
        19,
        {"sSpeedButton20", TARNWICK_TRANSLATE_NOOP("PageTable", "单选按钮"),
         TARNWICK_TRANSLATE_NOOP("PageTable", "Radio Buttons 单选按钮"), 2, 552, "circle-dot"},
        {
            {TARNWICK_MEMBER(F, Name), TARNWICK_TRANSLATE_NOOP("PageTable", "Name名称："),
             "sEdit90", u""},
            {TARNWICK_MEMBER(F, Title), TARNWICK_TRANSLATE_NOOP("PageTable", "Title标题："),
             "sEdit89", u"单选按钮"},
            {TARNWICK_MEMBER(F, Mini), TARNWICK_TRANSLATE_NOOP("PageTable", "Is mini："),
             "sComboBox62", kNo, kYesNoChoice},
            {TARNWICK_MEMBER(F, Orientation), TARNWICK_TRANSLATE_NOOP("PageTable", "Orientation："),
             "sComboBox61", kOrientationInitial, kOrientationItems},
            {TARNWICK_MEMBER(F, OptionText),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Text文本："),
             "sEdit85",
             u"Option",
             {},
             true},
            {TARNWICK_MEMBER(F, OptionValue),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Value值："),
             "sEdit86",
             u"",
             {},
             true},
            {TARNWICK_MEMBER(F, OptionTheme), TARNWICK_TRANSLATE_NOOP("PageTable", "Theme主题："),
             "sComboBox60", kThemeInitial, kThemeChoice, true},
            {TARNWICK_MEMBER(F, OptionId),
             TARNWICK_TRANSLATE_NOOP("PageTable", "ID 标识："),
             "sEdit88",
             u"radio1",
             {},
             true},
        },
        {{"sBitBtn29", TARNWICK_TRANSLATE_NOOP("PageTable", "插入代码"),
          TARNWICK_BUILDER(BuildRadioGroupSnippet)},
         {"sBitBtn28", TARNWICK_TRANSLATE_NOOP("PageTable", "添加菜单项"),
          TARNWICK_BUILDER(BuildRadioGroupOptionItem), true}},
        {TARNWICK_TRANSLATE_NOOP("PageTable", "菜单选项"), "sGroupBox5"}};
    return page;
}

template <>
const TypedPage<CheckboxGroupFields>& PageOf<CheckboxGroupFields>() {
    using F = CheckboxGroupFields;
    // Index 20 gives "sTabSheet24", beside the radio button at x 630. The group Id row sits
    // outside the group box while OptionName sits inside it, matching which builder reads each
    // field.
    static const TypedPage<F> page{
        WidgetKind::CheckboxGroup,
        20,
        {"sSpeedButton21", TARNWICK_TRANSLATE_NOOP("PageTable", "复选框"),
         TARNWICK_TRANSLATE_NOOP("PageTable", "Checkboxes 复选框"), 2, 630, "checkbox"},
        {
            {TARNWICK_MEMBER(F, Title), TARNWICK_TRANSLATE_NOOP("PageTable", "Title标题："),
             "sEdit91", u"复选按钮"},
            {TARNWICK_MEMBER(F, Mini), TARNWICK_TRANSLATE_NOOP("PageTable", "Is mini："),
             "sComboBox63", kNo, kYesNoChoice},
            {TARNWICK_MEMBER(F, Orientation), TARNWICK_TRANSLATE_NOOP("PageTable", "Orientation："),
             "sComboBox64", kOrientationInitial, kOrientationItems},
            {TARNWICK_MEMBER(F, Id), TARNWICK_TRANSLATE_NOOP("PageTable", "ID 标识："), "sEdit87",
             u"checkboxes1"},
            {TARNWICK_MEMBER(F, OptionText),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Text文本："),
             "sEdit92",
             u"Option",
             {},
             true},
            {TARNWICK_MEMBER(F, OptionName),
             TARNWICK_TRANSLATE_NOOP("PageTable", "boxitems ："),
             "sEdit93",
             u"",
             {},
             true},
            {TARNWICK_MEMBER(F, OptionTheme), TARNWICK_TRANSLATE_NOOP("PageTable", "Theme主题："),
             "sComboBox65", kThemeInitial, kThemeChoice, true},
            {TARNWICK_MEMBER(F, OptionId),
             TARNWICK_TRANSLATE_NOOP("PageTable", "ID 标识："),
             "sEdit94",
             u"radio1",
             {},
             true},
        },
        {{"sBitBtn30", TARNWICK_TRANSLATE_NOOP("PageTable", "插入代码"),
          TARNWICK_BUILDER(BuildCheckboxGroupSnippet)},
         {"sBitBtn31", TARNWICK_TRANSLATE_NOOP("PageTable", "添加菜单项"),
          TARNWICK_BUILDER(BuildCheckboxGroupOptionItem), true}},
        {TARNWICK_TRANSLATE_NOOP("PageTable", "菜单选项"), "sGroupBox6"}};
    return page;
}

}  // namespace tarnwick
