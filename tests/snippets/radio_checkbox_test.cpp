/*
 * Checks the radio and checkbox group builders and their single-option builders against whole
 * expected texts. Each table case builds one group and compares it under a scoped trace. A shared
 * test feeds both kinds the same orientation texts and only searches for the fieldset line. The
 * option-item test shows that the item builders read just the option members of the same field
 * structs that the group builders take.
 */
#include "snippets/radio_checkbox.h"

#include <gtest/gtest.h>

#include "tests/snippets/test_text.h"

namespace tarnwick {
namespace {

// Every member differs from its initial text and from the others.
const RadioGroupFields kRadioAllSet{u"sex", u"性别", u"Yes (是)", u"Horizontal",
                                    u"男",  u"m",    u"b (灰色)", u"r7"};
// Checkbox members run legend, mini, orientation, group id, option label, option name, theme,
// option id. This differs from the radio order above, which starts with the name.
const CheckboxGroupFields kCheckboxAllSet{u"爱好", u"Yes (是)", u"Horizontal", u"hob",
                                          u"读书", u"books",    u"a (黑色)",   u"c3"};

TEST(RadioGroupSnippet, Cases) {
    struct Case {
        const char* name;
        RadioGroupFields fields;
        Text want;
    };
    // The near-miss case shows that only exact item texts count: a bare Yes, a capitalised
    // Vertical and a bare a give no mini, data-type or theme. An empty name drops the name
    // attribute and an empty legend leaves a blank line, while the id, the value and the label's
    // for are written even when empty.
    const Case cases[] = {
        {"initial: lower-case vertical, no name, empty value", PageOf<RadioGroupFields>().Initial(),
         u"\r\n        <div data-role=\"fieldcontain\">\r\n"
         u"        <fieldset data-role=\"controlgroup\" data-type=\"vertical\">\r\n"
         u"        <legend>单选按钮</legend>\r\n"
         u"        <input id=\"radio1\" type=\"radio\" value=\"\">\r\n"
         u"            <label for=\"radio1\">Option</label>\r\n"
         u"        </fieldset>\r\n        </div>\r\n"},
        {"every member set: type before mini, name before id", kRadioAllSet,
         u"\r\n        <div data-role=\"fieldcontain\">\r\n"
         u"        <fieldset data-role=\"controlgroup\" data-type=\"Horizontal\" "
         u"data-mini=\"true\">\r\n"
         u"        <legend>性别</legend>\r\n"
         u"        <input name=\"sex\" id=\"r7\" type=\"radio\" value=\"m\" data-theme=\"b\">\r\n"
         u"            <label for=\"r7\">男</label>\r\n"
         u"        </fieldset>\r\n        </div>\r\n"},
        {"empty texts and near misses",
         {u"", u"", u"Yes", u"Vertical", u"", u"", u"a", u""},
         u"\r\n        <div data-role=\"fieldcontain\">\r\n"
         u"        <fieldset data-role=\"controlgroup\">\r\n\r\n"
         u"        <input id=\"\" type=\"radio\" value=\"\">\r\n"
         u"            <label for=\"\"></label>\r\n"
         u"        </fieldset>\r\n        </div>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TEXT_EQ(BuildRadioGroupSnippet(c.fields), c.want);
    }
}

TEST(CheckboxGroupSnippet, Cases) {
    struct Case {
        const char* name;
        CheckboxGroupFields fields;
        Text want;
    };
    // Unlike the radio group, the checkbox container div carries the group id and the input sits
    // four blanks deeper. The third case shows the label text copied without escaping and a
    // single-blank name still written.
    const Case cases[] = {
        {"initial: container id, input indented like its label",
         PageOf<CheckboxGroupFields>().Initial(),
         u"\r\n        <div id=\"checkboxes1\" data-role=\"fieldcontain\">\r\n"
         u"        <fieldset data-role=\"controlgroup\" data-type=\"vertical\">\r\n"
         u"        <legend>复选按钮</legend>\r\n"
         u"            <input id=\"radio1\" type=\"checkbox\">\r\n"
         u"            <label for=\"radio1\">Option</label>\r\n"
         u"        </fieldset>\r\n        </div>\r\n"},
        {"every member set: name after type, theme last", kCheckboxAllSet,
         u"\r\n        <div id=\"hob\" data-role=\"fieldcontain\">\r\n"
         u"        <fieldset data-role=\"controlgroup\" data-type=\"Horizontal\" "
         u"data-mini=\"true\">\r\n"
         u"        <legend>爱好</legend>\r\n"
         u"            <input id=\"c3\" type=\"checkbox\" name=\"books\" data-theme=\"a\">\r\n"
         u"            <label for=\"c3\">读书</label>\r\n"
         u"        </fieldset>\r\n        </div>\r\n"},
        {"empty group id drops the attribute, blank name kept, text unescaped",
         {u"", u"No (否)", u"vertical", u"", u"<b>\"x\"", u" ", u"Default", u""},
         u"\r\n        <div data-role=\"fieldcontain\">\r\n"
         u"        <fieldset data-role=\"controlgroup\" data-type=\"vertical\">\r\n\r\n"
         u"            <input id=\"\" type=\"checkbox\" name=\" \">\r\n"
         u"            <label for=\"\"><b>\"x\"</label>\r\n"
         u"        </fieldset>\r\n        </div>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TEXT_EQ(BuildCheckboxGroupSnippet(c.fields), c.want);
    }
}

// Both kinds read the orientation the same way: only the initial lower-case "vertical" and the
// item "Horizontal" give a data-type.
TEST(GroupOrientation, ExactTextsOnly) {
    // Each row pairs an orientation text with the whole fieldset line it should give, so a case
    // also fails if data-type appears where it should not.
    const struct {
        TextView orientation;
        Text fieldsetLine;
    } cases[] = {
        {u"vertical", u"        <fieldset data-role=\"controlgroup\" data-type=\"vertical\">\r\n"},
        {u"Vertical", u"        <fieldset data-role=\"controlgroup\">\r\n"},
        {u"Horizontal",
         u"        <fieldset data-role=\"controlgroup\" data-type=\"Horizontal\">\r\n"},
        {u"horizontal", u"        <fieldset data-role=\"controlgroup\">\r\n"},
        {u"", u"        <fieldset data-role=\"controlgroup\">\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(Text(c.orientation)));
        // Starts from the initial values so that the orientation is the only member changed.
        RadioGroupFields radio = PageOf<RadioGroupFields>().Initial();
        radio.Orientation = c.orientation;
        CheckboxGroupFields box = PageOf<CheckboxGroupFields>().Initial();
        box.Orientation = c.orientation;
        // Only searches for the line, since the rest of each snippet is covered by the case
        // tables.
        EXPECT_NE(BuildRadioGroupSnippet(radio).find(c.fieldsetLine), Text::npos);
        EXPECT_NE(BuildCheckboxGroupSnippet(box).find(c.fieldsetLine), Text::npos);
    }
}

// Each item begins with CR LF and holds just the input and label lines, indented as they are
// inside the group snippet.
TEST(GroupOptionItems, ReadTheOptionFields) {
    EXPECT_TEXT_EQ(BuildRadioGroupOptionItem(PageOf<RadioGroupFields>().Initial()),
                   u"\r\n        <input id=\"radio1\" type=\"radio\" value=\"\">\r\n"
                   u"            <label for=\"radio1\">Option</label>\r\n");
    // The radio option also carries the group's name, which stands outside the option box.
    EXPECT_TEXT_EQ(BuildRadioGroupOptionItem(kRadioAllSet),
                   u"\r\n        <input name=\"sex\" id=\"r7\" type=\"radio\" value=\"m\" "
                   u"data-theme=\"b\">\r\n"
                   u"            <label for=\"r7\">男</label>\r\n");
    // The checkbox item indents its input by twelve blanks, matching its group snippet, and has no
    // value attribute in either case.
    EXPECT_TEXT_EQ(BuildCheckboxGroupOptionItem(PageOf<CheckboxGroupFields>().Initial()),
                   u"\r\n            <input id=\"radio1\" type=\"checkbox\">\r\n"
                   u"            <label for=\"radio1\">Option</label>\r\n");
    EXPECT_TEXT_EQ(BuildCheckboxGroupOptionItem(kCheckboxAllSet),
                   u"\r\n            <input id=\"c3\" type=\"checkbox\" name=\"books\" "
                   u"data-theme=\"a\">\r\n"
                   u"            <label for=\"c3\">读书</label>\r\n");
}

}  // namespace
}  // namespace tarnwick
