/*
 * Checks the toggle switch, slider and submit button builders against whole expected texts. Each
 * test runs a case table under a scoped trace. The cases cover the initial values, every member
 * set to an item or text that writes something, and near misses that show which texts are matched
 * exactly and which are copied unchanged.
 */
#include "snippets/switch_slider_submit.h"

#include <gtest/gtest.h>

#include "tests/snippets/test_text.h"

namespace tarnwick {
namespace {

TEST(ToggleSwitchSnippet, Cases) {
    struct Case {
        const char* name;
        ToggleSwitchFields fields;
        Text want;
    };
    // Members run label, name, mini, off, on, theme, id, class. The label line appears whenever
    // the label text is not empty, even if the id is empty, and a blank-only class is still
    // written.
    const Case cases[] = {
        {"initial: no label, no mini or theme, off option first",
         PageOf<ToggleSwitchFields>().Initial(),
         u"\r\n        <div data-role=\"fieldcontain\">\r\n\r\n"
         u"        <select name=\"toggleswitch1\" id=\"toggleswitch1\" data-role=\"slider\">\r\n"
         u"            <option value=\"Off\">Off</option>\r\n"
         u"            <option value=\"On\">On</option>\r\n"
         u"        </select>\r\n        </div>\r\n"},
        {"every member set: mini before theme, class last",
         {u"开关", u"n1", u"Yes (是)", u"关", u"开", u"b (灰色)", u"t9", u"c x"},
         u"\r\n        <div data-role=\"fieldcontain\">\r\n"
         u"        <label for=\"t9\">开关</label>\r\n"
         u"        <select name=\"n1\" id=\"t9\" data-role=\"slider\" data-mini=\"true\" "
         u"data-theme=\"b\" class=\"c x\">\r\n"
         u"            <option value=\"关\">关</option>\r\n"
         u"            <option value=\"开\">开</option>\r\n"
         u"        </select>\r\n        </div>\r\n"},
        {"empty texts kept, bare Yes is no mini, blank class, quotes unescaped",
         {u"a\"<b>", u"", u"Yes", u"", u"", u"a (黑色)", u"", u" "},
         u"\r\n        <div data-role=\"fieldcontain\">\r\n"
         u"        <label for=\"\">a\"<b></label>\r\n"
         u"        <select name=\"\" id=\"\" data-role=\"slider\" data-theme=\"a\" class=\" \">\r\n"
         u"            <option value=\"\"></option>\r\n"
         u"            <option value=\"\"></option>\r\n"
         u"        </select>\r\n        </div>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TEXT_EQ(BuildToggleSwitchSnippet(c.fields), c.want);
    }
}

// Minimum, maximum and value are written as given, so a minimum above the maximum or a value that
// is no number passes through.
TEST(SliderSnippet, Cases) {
    struct Case {
        const char* name;
        SliderFields fields;
        Text want;
    };
    // Members run label, mini, value, min, max, highlight, theme, track theme, id, class. Only Yes
    // (是) or No (否) in the highlight member writes data-highlight, as true or false, and that
    // attribute follows two blanks. Without it, a single blank stays before the closing bracket.
    const Case cases[] = {
        {"initial: label, two blanks, highlight stated false", PageOf<SliderFields>().Initial(),
         u"\r\n        <div data-role=\"fieldcontain\">\r\n"
         u"        <label for=\"slider1\">滑动条</label>\r\n"
         u"        <input name=\"slider\" id=\"slider1\" type=\"range\" min=\"0\" max=\"100\" "
         u"value=\"50\"  data-highlight=\"false\">\r\n"
         u"        </div>\r\n"},
        {"every member set",
         {u"音量", u"Yes (是)", u"7", u"-3", u"9", u"Yes (是)", u"b (灰色)", u"a (黑色)", u"s2",
          u"big"},
         u"\r\n        <div data-role=\"fieldcontain\">\r\n"
         u"        <label for=\"s2\">音量</label>\r\n"
         u"        <input name=\"slider\" id=\"s2\" type=\"range\" min=\"-3\" max=\"9\" "
         u"value=\"7\"  "
         u"data-highlight=\"true\" data-theme=\"b\" data-track-theme=\"a\" data-mini=\"true\" "
         u"class=\"big\">\r\n"
         u"        </div>\r\n"},
        {"no attribute at all leaves one blank before '>'; numbers not checked",
         {u"", u"No (否)", u"abc", u"100", u"0", u"Yes", u"Default", u"b", u"", u""},
         u"\r\n        <div data-role=\"fieldcontain\">\r\n\r\n"
         u"        <input name=\"slider\" id=\"\" type=\"range\" min=\"100\" max=\"0\" "
         u"value=\"abc\" >\r\n"
         u"        </div>\r\n"},
        {"title with empty id, track swatch alone",
         {u"T", u"No (否)", u"50", u"0", u"100", u"No (否)", u"Default", u"b (灰色)", u"", u""},
         u"\r\n        <div data-role=\"fieldcontain\">\r\n"
         u"        <label for=\"\">T</label>\r\n"
         u"        <input name=\"slider\" id=\"\" type=\"range\" min=\"0\" max=\"100\" "
         u"value=\"50\"  "
         u"data-highlight=\"false\" data-track-theme=\"b\">\r\n"
         u"        </div>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TEXT_EQ(BuildSliderSnippet(c.fields), c.want);
    }
}

// A lower-case yes, a bare No and a theme text with a trailing blank are each near misses that
// write nothing.
TEST(SubmitButtonSnippet, Cases) {
    struct Case {
        const char* name;
        SubmitButtonFields fields;
        Text want;
    };
    // Members run value, mini, icon, icon position, inline, theme, id, class. The icon and icon
    // position are written even when empty. An inline No (否) adds only a blank where true would
    // go, and an empty id or class drops its attribute.
    const Case cases[] = {
        {"initial: inline No gives one blank, icon texts as read",
         PageOf<SubmitButtonFields>().Initial(),
         u"\r\n    <input type=\"submit\" value=\"Submit\" id=\"selectmenu1\" "
         u"data-icon=\"Left arrow\"  data-iconpos=\"Left\">\r\n"},
        {"every member set",
         {u"发送", u"Yes (是)", u"Check", u"right", u"Yes (是)", u"a (黑色)", u"go", u"wide"},
         u"\r\n    <input type=\"submit\" value=\"发送\" id=\"go\" class=\"wide\" data-theme=\"a\" "
         u"data-icon=\"Check\" data-mini=\"true\" data-inline=\"true\" "
         u"data-iconpos=\"right\">\r\n"},
        {"near misses match nothing; empty icon texts still written",
         {u"", u"yes (是)", u"", u"", u"No", u"b (灰色) ", u"", u""},
         u"\r\n    <input type=\"submit\" value=\"\" data-icon=\"\" data-iconpos=\"\">\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TEXT_EQ(BuildSubmitButtonSnippet(c.fields), c.want);
    }
}

}  // namespace
}  // namespace tarnwick
