/*
 * Checks the navbar builder, its icon-position rule, and the builder for a single button item. The
 * item builder reads only the button's own fields, so the navbar-level icon position, id and class
 * have no effect on its output.
 */
#include "snippets/navbar.h"

#include <gtest/gtest.h>

#include "tests/snippets/test_text.h"

namespace tarnwick {
namespace {

TEST(NavbarSnippet, Cases) {
    struct Case {
        const char* name;
        NavbarFields fields;
        Text want;
    };
    // A blank always follows the icon-position part, so the tag ends in " >" when id and class are
    // empty and shows two blanks before a following id or class. The active class is added only
    // for the full Yes choice. The theme is the swatch letter or empty, but data-theme is always
    // written. Icon and transition are copied as typed, so "None" is written out here rather than
    // dropped.
    const Case cases[] = {
        {"initial", PageOf<NavbarFields>().Initial(),
         u"\r\n<!-- 导航栏开始 -->\r\n    <div data-role=\"navbar\" data-iconpos=\"top\" >\r\n"
         u"        <ul><!-- 导航按钮开始 -->\r\n        <li>\r\n"
         u"            <a href=\"#\" data-theme=\"\" data-icon=\"Left arrow\" "
         u"data-transition=\"None\">按钮</a>\r\n        </li>\r\n"
         u"        </ul><!-- 导航按钮结束 -->\r\n    </div>\r\n<!-- 导航栏结束 -->\r\n"},
        {"every member changed",
         {u"right 右", u"nav", u"bar", u"Go", u"Yes (是)", u"p.html", u"b (灰色)", u"Star",
          u"Slide Fade"},
         u"\r\n<!-- 导航栏开始 -->\r\n"
         u"    <div data-role=\"navbar\" data-iconpos=\"right\"  id=\"nav\" class=\"bar\">\r\n"
         u"        <ul><!-- 导航按钮开始 -->\r\n        <li>\r\n"
         u"            <a class=\"ui-btn-active ui-state-persist\" href=\"p.html\" "
         u"data-theme=\"b\" "
         u"data-icon=\"Star\" data-transition=\"Slide Fade\">Go</a>\r\n        </li>\r\n"
         u"        </ul><!-- 导航按钮结束 -->\r\n    </div>\r\n<!-- 导航栏结束 -->\r\n"},
        {"bare top: no icon position, blank kept; class only",
         {u"top", u"", u"c", u"按钮", u"No (否)", u"#", u"a (黑色)", u"Left arrow", u"None"},
         u"\r\n<!-- 导航栏开始 -->\r\n    <div data-role=\"navbar\"  class=\"c\">\r\n"
         u"        <ul><!-- 导航按钮开始 -->\r\n        <li>\r\n"
         u"            <a href=\"#\" data-theme=\"a\" data-icon=\"Left arrow\" "
         u"data-transition=\"None\">按钮</a>\r\n        </li>\r\n"
         u"        </ul><!-- 导航按钮结束 -->\r\n    </div>\r\n<!-- 导航栏结束 -->\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TEXT_EQ(BuildNavbarSnippet(c.fields), c.want);
    }
}

// Only the four exact lower-case position texts with their suffix give data-iconpos, which uses
// the word before the blank. A capital letter, a trailing blank or empty text drops the attribute.
TEST(NavbarSnippet, IconPositionOnlyForTheFourItems) {
    const struct {
        Text iconPos;
        Text openingTag;
    } cases[] = {
        {u"top 上", u"<div data-role=\"navbar\" data-iconpos=\"top\" >"},
        {u"left 左", u"<div data-role=\"navbar\" data-iconpos=\"left\" >"},
        {u"bottom 下", u"<div data-role=\"navbar\" data-iconpos=\"bottom\" >"},
        {u"right 右", u"<div data-role=\"navbar\" data-iconpos=\"right\" >"},
        {u"Top 上", u"<div data-role=\"navbar\" >"},
        {u"left 左 ", u"<div data-role=\"navbar\" >"},
        {u"", u"<div data-role=\"navbar\" >"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("IconPos \"" + ToUtf8(c.iconPos) + "\"");
        // Starting from the initial fields and changing only IconPos keeps the rest of the opening
        // tag fixed, so any difference comes from the position rule alone.
        NavbarFields f = PageOf<NavbarFields>().Initial();
        f.IconPos = c.iconPos;
        const Snippet s = BuildNavbarSnippet(f);
        // The slice is the expected tag's length plus two, so CRLF must follow exactly there; a
        // longer actual tag fails instead of matching as a prefix.
        EXPECT_TEXT_EQ(s.substr(s.find(u"<div"), c.openingTag.size() + 2), c.openingTag + u"\r\n");
    }
}

TEST(NavbarButtonItem, Cases) {
    struct Case {
        const char* name;
        NavbarFields fields;
        Text want;
    };
    // In the last row, a bare "Yes" gives no class and a bare theme letter gives an empty
    // data-theme. Empty link, icon and transition still keep their attributes, with empty values.
    const Case cases[] = {
        {"initial", PageOf<NavbarFields>().Initial(),
         u"\r\n        <li>\r\n            <a href=\"#\" data-theme=\"\" data-icon=\"Left arrow\" "
         u"data-transition=\"None\">按钮</a>\r\n        </li>\r\n"},
        {"every item member changed",
         {u"top 上", u"", u"", u"Home", u"Yes (是)", u"index.html", u"a (黑色)", u"Home", u"Flip"},
         u"\r\n        <li>\r\n            <a class=\"ui-btn-active ui-state-persist\" "
         u"href=\"index.html\" data-theme=\"a\" data-icon=\"Home\" "
         u"data-transition=\"Flip\">Home</a>"
         u"\r\n        </li>\r\n"},
        {"fields above the group are ignored",
         {u"left 左", u"nav", u"wide", u"按钮", u"No (否)", u"#", u"Default", u"Left arrow",
          u"None"},
         u"\r\n        <li>\r\n            <a href=\"#\" data-theme=\"\" data-icon=\"Left arrow\" "
         u"data-transition=\"None\">按钮</a>\r\n        </li>\r\n"},
        {"near misses and empties: no class, empty values, texts as typed",
         {u"top 上", u"", u"", u"say \"hi\" <b>", u"Yes", u"", u"b", u"", u""},
         u"\r\n        <li>\r\n            <a href=\"\" data-theme=\"\" data-icon=\"\" "
         u"data-transition=\"\">say \"hi\" <b></a>\r\n        </li>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TEXT_EQ(BuildNavbarButtonItem(c.fields), c.want);
    }
}

}  // namespace
}  // namespace tarnwick
