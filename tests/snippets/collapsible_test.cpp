/*
 * Checks the exact text of a whole collapsible set holding one section, and of a lone section
 * item, both built from CollapsibleFields. The fields are given in order: two themes, id, class,
 * heading and a yes/no field. Each case runs under a trace with its name.
 */
#include "snippets/collapsible.h"

#include <gtest/gtest.h>

#include "tests/snippets/test_text.h"

namespace tarnwick {
namespace {

TEST(CollapsibleSnippet, Cases) {
    struct Case {
        const char* name;
        CollapsibleFields fields;
        Text want;
    };
    // Only the initial value writes data-collapsed="false", and the exact "No (否)" writes "True"
    // with a capital T; other texts drop the attribute. Themes not in the letter-and-label form
    // leave data-theme empty but keep the attribute, unlike the button.
    const Case cases[] = {
        {"initial", PageOf<CollapsibleFields>().Initial(),
         u"\r\n<!-- 折叠层开始 -->\r\n"
         u"    <div data-role=\"collapsible-set\" data-theme=\"\" data-content-theme=\"\" >\r\n"
         u"        <div data-role=\"collapsible\" data-collapsed=\"false\">\r\n"
         u"             <h3>折叠项</h3>\r\n             <!-- 折叠内容 -->\r\n        </div>\r\n"
         u"    </div>\r\n<!-- 折叠层结束 -->\r\n"},
        {"every member changed; closed section keeps its capital T",
         {u"b (灰色)", u"a (黑色)", u"faq", u"wide", u"Q1", u"No (否)"},
         u"\r\n<!-- 折叠层开始 -->\r\n"
         u"    <div data-role=\"collapsible-set\" data-theme=\"b\" data-content-theme=\"a\"  "
         u"id=\"faq\" class=\"wide\">\r\n"
         u"        <div data-role=\"collapsible\" data-collapsed=\"True\">\r\n"
         u"             <h3>Q1</h3>\r\n             <!-- 折叠内容 -->\r\n        </div>\r\n"
         u"    </div>\r\n<!-- 折叠层结束 -->\r\n"},
        {"other texts: no swatch, no collapsed attribute, heading as typed",
         {u"b", u"a (黑色) ", u"", u"c", u"", u"yes (是)"},
         u"\r\n<!-- 折叠层开始 -->\r\n"
         u"    <div data-role=\"collapsible-set\" data-theme=\"\" data-content-theme=\"\"  "
         u"class=\"c\">\r\n"
         u"        <div data-role=\"collapsible\">\r\n"
         u"             <h3></h3>\r\n             <!-- 折叠内容 -->\r\n        </div>\r\n"
         u"    </div>\r\n<!-- 折叠层结束 -->\r\n"},
    };
    // The set's start tag always has one space before its end, and id and class each add a space
    // plus the attribute only when non-empty. So the initial case ends in ` >` and the others in
    // two spaces before id or class.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TEXT_EQ(BuildCollapsibleSnippet(c.fields), c.want);
    }
}

TEST(CollapsibleSectionItem, Cases) {
    struct Case {
        const char* name;
        CollapsibleFields fields;
        Text want;
    };
    // The section item takes only the heading and the yes/no field, and opens one space less
    // indented than the section inside the set.
    const Case cases[] = {
        {"initial", PageOf<CollapsibleFields>().Initial(),
         u"\r\n       <div data-role=\"collapsible\" data-collapsed=\"false\">\r\n"
         u"            <h3>折叠项</h3>\r\n            <!-- 折叠内容 -->\r\n        </div>\r\n"},
        {"closed, other text; themes, id and class ignored",
         {u"b (灰色)", u"a (黑色)", u"faq", u"wide", u"<b>Q&A</b>", u"No (否)"},
         u"\r\n       <div data-role=\"collapsible\" data-collapsed=\"True\">\r\n"
         u"            <h3><b>Q&A</b></h3>\r\n            <!-- 折叠内容 -->\r\n        </div>\r\n"},
        {"expanded typed bare",
         {u"Default", u"Default", u"", u"", u"x", u"Yes"},
         u"\r\n       <div data-role=\"collapsible\">\r\n"
         u"            <h3>x</h3>\r\n            <!-- 折叠内容 -->\r\n        </div>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TEXT_EQ(BuildCollapsibleSectionItem(c.fields), c.want);
    }
}

}  // namespace
}  // namespace tarnwick
