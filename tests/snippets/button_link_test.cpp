/*
 * Pins the exact text that BuildButtonSnippet and BuildLinkSnippet make from their field structs,
 * with one table of named cases for each, compared by EXPECT_TEXT_EQ under a trace naming the
 * case. Yes/no fields count only in the exact "Yes (是)" form, while empty or whitespace texts
 * still produce attributes and markup characters pass through unescaped. Attribute order is fixed,
 * so a reordering in a builder shows in every case.
 */
#include "snippets/button_link.h"

#include <gtest/gtest.h>

#include "tests/snippets/test_text.h"

namespace tarnwick {
namespace {

// Field order: Theme, AnchorText, LinkPath, NewWindow, Transition, Icon, IconPos, Inline,
// Direction, Back, Id, Class.
TEST(ButtonSnippet, Cases) {
    struct Case {
        const char* name;
        // Aggregate-initialised in the field order listed above the test, so a swapped member
        // shows up as an attribute in the wrong place.
        ButtonFields fields;
        Text want;
    };
    // Cases that change one member start from the page's initial values. with copies them and sets
    // one field through a pointer to member, so the expected text differs from "initial" by a
    // single attribute.
    const ButtonFields initial = PageOf<ButtonFields>().Initial();
    auto with = [&](auto member, Text value) {
        ButtonFields f = initial;
        f.*member = std::move(value);
        return f;
    };
    // data-theme is written only from the letter-and-label form, giving "a" or "b"; a bare "a" or
    // "Default" adds nothing. Transition is dropped only for "None", so "zoom" and even "" are
    // written.
    const Case cases[] = {
        {"initial", initial,
         u"\r\n<!-- 按钮 -->\r\n    <a href=\"#\" data-role=\"button\" data-iconpos=\"Left\" "
         u"data-icon=\"Left arrow\">按钮</a>\r\n"},
        {"every member set",
         {u"a (黑色)", u"Go", u"next.html", u"Yes (是)", u"Slide Fade", u"Star", u"top",
          u"Yes (是)", u"Yes (是)", u"Yes (是)", u"b1", u"wide"},
         u"\r\n<!-- 按钮 -->\r\n    <a id=\"b1\" class=\"wide\" href=\"next.html\" "
         u"target=\"_blank\" data-role=\"button\" data-theme=\"a\" data-inline=\"true\" "
         u"data-direction=\"reverse\" data-transition=\"Slide Fade\" data-rel=\"back\" "
         u"data-iconpos=\"top\" data-icon=\"Star\">Go</a>\r\n"},
        // One yes/no field at a time, so a switch wired to the wrong member shows.
        {"new window only", with(&ButtonFields::NewWindow, u"Yes (是)"),
         u"\r\n<!-- 按钮 -->\r\n    <a href=\"#\" target=\"_blank\" data-role=\"button\" "
         u"data-iconpos=\"Left\" data-icon=\"Left arrow\">按钮</a>\r\n"},
        {"inline only", with(&ButtonFields::Inline, u"Yes (是)"),
         u"\r\n<!-- 按钮 -->\r\n    <a href=\"#\" data-role=\"button\" data-inline=\"true\" "
         u"data-iconpos=\"Left\" data-icon=\"Left arrow\">按钮</a>\r\n"},
        {"direction only", with(&ButtonFields::Direction, u"Yes (是)"),
         u"\r\n<!-- 按钮 -->\r\n    <a href=\"#\" data-role=\"button\" "
         u"data-direction=\"reverse\" data-iconpos=\"Left\" data-icon=\"Left arrow\">按钮</a>\r\n"},
        {"back only", with(&ButtonFields::Back, u"Yes (是)"),
         u"\r\n<!-- 按钮 -->\r\n    <a href=\"#\" data-role=\"button\" data-rel=\"back\" "
         u"data-iconpos=\"Left\" data-icon=\"Left arrow\">按钮</a>\r\n"},
        {"near misses: bare letter theme, bare or lower-case yes",
         {u"a", u"按钮", u"#", u"Yes", u"None", u"Left arrow", u"Left", u"yes (是)", u"Yes (是) ",
          u"是", u"", u""},
         u"\r\n<!-- 按钮 -->\r\n    <a href=\"#\" data-role=\"button\" data-iconpos=\"Left\" "
         u"data-icon=\"Left arrow\">按钮</a>\r\n"},
        {"theme b, blank id and class, typed transition",
         {u"b (灰色)", u"按钮", u"#", u"No (否)", u"zoom", u"Left arrow", u"Left", u"No (否)",
          u"No (否)", u"No (否)", u" ", u"  "},
         u"\r\n<!-- 按钮 -->\r\n    <a id=\" \" class=\"  \" href=\"#\" data-role=\"button\" "
         u"data-theme=\"b\" data-transition=\"zoom\" data-iconpos=\"Left\" "
         u"data-icon=\"Left arrow\">按钮</a>\r\n"},
        {"empty texts",
         {u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u""},
         u"\r\n<!-- 按钮 -->\r\n    <a href=\"\" data-role=\"button\" data-transition=\"\" "
         u"data-iconpos=\"\" data-icon=\"\"></a>\r\n"},
        {"markup characters copied unchanged",
         {u"Default", u"<b>&</b>", u"a\"b", u"No (否)", u"None", u"x\"y", u"<", u"No (否)",
          u"No (否)", u"No (否)", u"i\"d", u"c>"},
         u"\r\n<!-- 按钮 -->\r\n    <a id=\"i\"d\" class=\"c>\" href=\"a\"b\" data-role=\"button\" "
         u"data-iconpos=\"<\" data-icon=\"x\"y\"><b>&</b></a>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TEXT_EQ(BuildButtonSnippet(c.fields), c.want);
    }
}

// Field order: AnchorText, LinkPath, NewWindow, Transition, Id, Class.
TEST(LinkSnippet, Cases) {
    struct Case {
        const char* name;
        LinkFields fields;
        Text want;
    };
    // The link sits in an indented div, and target comes after data-transition, whereas the button
    // writes it before data-role. Transition is compared case-sensitively: "None" drops the
    // attribute but "none" is written, and a bare "Yes" gives no target.
    const Case cases[] = {
        {"initial", PageOf<LinkFields>().Initial(),
         u"\r\n        <div>\r\n            <a href=\"#\">链接</a>\r\n        </div>\r\n"},
        {"every member set",
         {u"More", u"more.html", u"Yes (是)", u"Flip", u"l1", u"plain"},
         u"\r\n        <div>\r\n            <a id=\"l1\" class=\"plain\" href=\"more.html\" "
         u"data-transition=\"Flip\" target=\"_blank\">More</a>\r\n        </div>\r\n"},
        {"target alone",
         {u"链接", u"#", u"Yes (是)", u"None", u"", u""},
         u"\r\n        <div>\r\n            <a href=\"#\" target=\"_blank\">链接</a>\r\n"
         u"        </div>\r\n"},
        {"empty texts, bare yes",
         {u"", u"", u"Yes", u"", u"", u""},
         u"\r\n        <div>\r\n            <a href=\"\" data-transition=\"\"></a>\r\n"
         u"        </div>\r\n"},
        {"blank id, markup kept",
         {u"<i>", u"?a=1&b=\"2\"", u"No (否)", u"none", u" ", u""},
         u"\r\n        <div>\r\n            <a id=\" \" href=\"?a=1&b=\"2\"\" "
         u"data-transition=\"none\"><i></a>\r\n        </div>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TEXT_EQ(BuildLinkSnippet(c.fields), c.want);
    }
}

}  // namespace
}  // namespace tarnwick
