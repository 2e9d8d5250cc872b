/*
 * Checks the select menu builder and its option-item builder against whole expected texts. Members
 * run name, label, mini, native menu, theme, id, class, option text, option value.
 */
#include "snippets/select_menu.h"

#include <gtest/gtest.h>

#include "tests/snippets/test_text.h"

namespace tarnwick {
namespace {

// Every member differs from its initial text and from the others.
const SelectMenuFields kAllSet{u"city", u"城市", u"Yes (是)", u"No (否)", u"a (黑色)",
                               u"m2",   u"wide", u"北京",     u"bj"};

TEST(SelectMenuSnippet, Cases) {
    struct Case {
        const char* name;
        SelectMenuFields fields;
        Text want;
    };
    // Only No (否) in the native-menu member writes data-native-menu false, so the initial value
    // and a bare No both give nothing. Name and id are written even when empty, while an empty
    // label drops its line and leaves a blank one.
    const Case cases[] = {
        {"initial: empty name, native menu Yes gives nothing", PageOf<SelectMenuFields>().Initial(),
         u"\r\n        <div data-role=\"fieldcontain\">\r\n"
         u"        <label for=\"selectmenu1\">选项菜单</label>\r\n"
         u"        <select name=\"\" id=\"selectmenu1\">\r\n"
         u"            <option value=\"option1\">option1</option>\r\n"
         u"        </select>\r\n        </div>\r\n"},
        {"every member set: theme, mini, native menu, class", kAllSet,
         u"\r\n        <div data-role=\"fieldcontain\">\r\n"
         u"        <label for=\"m2\">城市</label>\r\n"
         u"        <select name=\"city\" id=\"m2\" data-theme=\"a\" data-mini=\"true\" "
         u"data-native-menu=\"false\" class=\"wide\">\r\n"
         u"            <option value=\"bj\">北京</option>\r\n"
         u"        </select>\r\n        </div>\r\n"},
        {"empty texts still write every fixed part; bare No and Yes match nothing",
         {u"", u"", u"Yes", u"No", u"Default", u"", u"", u"", u""},
         u"\r\n        <div data-role=\"fieldcontain\">\r\n\r\n"
         u"        <select name=\"\" id=\"\">\r\n"
         u"            <option value=\"\"></option>\r\n"
         u"        </select>\r\n        </div>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TEXT_EQ(BuildSelectMenuSnippet(c.fields), c.want);
    }
}

// The option item is the same option line as inside the menu, led by CR LF.
TEST(SelectMenuOptionItem, ReadsOnlyTheOptionFields) {
    EXPECT_TEXT_EQ(BuildSelectMenuOptionItem(PageOf<SelectMenuFields>().Initial()),
                   u"\r\n            <option value=\"option1\">option1</option>\r\n");
    EXPECT_TEXT_EQ(BuildSelectMenuOptionItem(kAllSet),
                   u"\r\n            <option value=\"bj\">北京</option>\r\n");
    // Texts are copied without escaping: a lone quote as the value closes the attribute early, and
    // the markup characters stay as given.
    SelectMenuFields quoted = kAllSet;
    quoted.OptionText = u"a&b<c>";
    quoted.OptionValue = u"\"";
    EXPECT_TEXT_EQ(BuildSelectMenuOptionItem(quoted),
                   u"\r\n            <option value=\"\"\">a&b<c></option>\r\n");
}

}  // namespace
}  // namespace tarnwick
