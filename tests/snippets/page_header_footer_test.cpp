/*
 * Checks the page, header and footer snippet builders against whole expected texts. Each text is
 * built either from its page's initial values or from a hand-set field list given in member order.
 * Every expected snippet starts and ends with CR LF, and an attribute whose member is empty or
 * matches no item text is left out.
 */
#include "snippets/page_header_footer.h"

#include <gtest/gtest.h>

#include "tests/snippets/test_text.h"

namespace tarnwick {
namespace {

TEST(PageSnippet, Cases) {
    struct Case {
        const char* name;
        PageFields fields;
        Text want;
    };
    // Page members run theme, content, id, class. The theme item gives its letter, and an empty id
    // drops the attribute. Neither No (否) nor a bare Yes writes the content div, which leaves a
    // blank line in its place.
    const Case cases[] = {
        {"initial", PageOf<PageFields>().Initial(),
         u"\r\n<!-- 页面开始 -->\r\n<div id=\"page1\" data-role=\"page\">\r\n"
         u"    <div data-role=\"content\">\r\n    </div>\r\n</div>\r\n"},
        {"no content, theme b, class, empty id",
         {u"b (灰色)", u"No (否)", u"", u"c1"},
         u"\r\n<!-- 页面开始 -->\r\n<div class=\"c1\" data-role=\"page\" data-theme=\"b\">\r\n\r\n"
         u"</div>\r\n"},
        {"content tag bare yes",
         {u"Default", u"Yes", u"p", u""},
         u"\r\n<!-- 页面开始 -->\r\n<div id=\"p\" data-role=\"page\">\r\n\r\n</div>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TEXT_EQ(BuildPageSnippet(c.fields), c.want);
    }
}

TEST(HeaderFooterSnippet, Cases) {
    EXPECT_TEXT_EQ(BuildHeaderSnippet(PageOf<HeaderFields>().Initial()),
                   u"\r\n<!-- 头部开始 -->\r\n    <div data-role=\"header\" data-theme=\"\" >\r\n"
                   u"        <h3>头部标题</h3>\r\n    </div>\r\n<!-- 头部结束 -->\r\n");
    EXPECT_TEXT_EQ(BuildHeaderSnippet({u"a (黑色)", u"Yes (是)", u"top", u"bar"}),
                   u"\r\n<!-- 头部开始 -->\r\n    <div data-role=\"header\" data-theme=\"a\" "
                   u"data-position=\"fixed\" id=\"top\" class=\"bar\">\r\n"
                   u"        <h3>头部标题</h3>\r\n    </div>\r\n<!-- 头部结束 -->\r\n");
    // The literal fixed in the position member is no item text, so no data-position is written and
    // its two blanks remain before the class.
    EXPECT_TEXT_EQ(
        BuildFooterSnippet({u"b (灰色)", u"fixed", u"", u"f"}),
        u"\r\n<!-- 底部开始 -->\r\n    <div data-role=\"footer\" data-theme=\"b\"  "
        u"class=\"f\">\r\n        <h3>底部标题</h3>\r\n    </div>\r\n<!-- 底部结束 -->\r\n");
}

}  // namespace
}  // namespace tarnwick
