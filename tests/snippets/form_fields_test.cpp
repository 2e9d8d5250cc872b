/*
 * Checks the four form-field builders by comparing whole snippets, including CRLF line ends and
 * leading spaces. Rows fill the field structs by position, in the order given above each test, and
 * the "initial" row takes the page defaults from PageOf<T>().Initial(). Together the rows fix
 * which attributes appear, their order, and which inputs leave them out.
 */
#include "snippets/form_fields.h"

#include <gtest/gtest.h>

#include "tests/snippets/test_text.h"

namespace tarnwick {
namespace {

// Field order: Action, Method, Ajax, Id, Class.
TEST(FormSnippet, Cases) {
    // Aggregate initialisation is positional, so every row depends on the member order of
    // FormFields matching the order listed above.
    struct Case {
        const char* name;
        FormFields fields;
        Text want;
    };
    // Id and class come first in the tag even though they are last among the fields. Action is
    // always written, even when empty. Method is written only for the exact "POST", so "post" and
    // "Post" drop it. data-ajax="false" appears only for the full No choice, never for a bare "No"
    // or an empty text.
    const Case cases[] = {
        {"initial", PageOf<FormFields>().Initial(),
         u"\r\n        <form action=\"\">\r\n        </form>\r\n"},
        {"every member set",
         {u"save.php", u"POST", u"No (否)", u"f1", u"big"},
         u"\r\n        <form id=\"f1\" class=\"big\" action=\"save.php\" method=\"POST\" "
         u"data-ajax=\"false\">\r\n        </form>\r\n"},
        {"lower-case post, bare No",
         {u"a", u"post", u"No", u"", u"c"},
         u"\r\n        <form class=\"c\" action=\"a\">\r\n        </form>\r\n"},
        {"mixed-case Post, empty ajax, blank id",
         {u"", u"Post", u"", u" ", u""},
         u"\r\n        <form id=\" \" action=\"\">\r\n        </form>\r\n"},
        {"POST alone, markup kept",
         {u"x?a=\"1\"&b=<2>", u"POST", u"Yes (是)", u"", u""},
         u"\r\n        <form action=\"x?a=\"1\"&b=<2>\" method=\"POST\">\r\n        </form>\r\n"},
        {"Ajax off alone",
         {u"", u"GET", u"No (否)", u"", u""},
         u"\r\n        <form action=\"\" data-ajax=\"false\">\r\n        </form>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TEXT_EQ(BuildFormSnippet(c.fields), c.want);
    }
}

// Field order: Title, Name, Mini, Placeholder, Value, Type, Id, Class.
TEST(TextInputSnippet, Cases) {
    struct Case {
        const char* name;
        TextInputFields fields;
        Text want;
    };
    // The label line appears only when Title is non-empty, and its for attribute takes Id even
    // when Id is empty; without a title an empty line remains. Input attributes run name, id,
    // type, placeholder, data-mini, value, class. Type is copied as typed, even when empty, and
    // value is always written. Placeholder and class appear whenever they are non-empty, blanks
    // included.
    const Case cases[] = {
        {"initial", PageOf<TextInputFields>().Initial(),
         u"\r\n        <div data-role=\"fieldcontain\">\r\n\r\n"
         u"        <input name=\"\" id=\"textinput1\" type=\"Text\" value=\"\">\r\n"
         u"        </div>\r\n"},
        {"every member set",
         {u"Phone", u"tel", u"Yes (是)", u"your number", u"110", u"Phone Number", u"t1", u"wide"},
         u"\r\n        <div data-role=\"fieldcontain\">\r\n"
         u"        <label for=\"t1\">Phone</label>\r\n"
         u"        <input name=\"tel\" id=\"t1\" type=\"Phone Number\" placeholder=\"your number\" "
         u"data-mini=\"true\" value=\"110\" class=\"wide\">\r\n"
         u"        </div>\r\n"},
        {"title with empty id, bare Yes, typed type",
         {u"名字", u"n", u"Yes", u"", u"", u"tel", u"", u""},
         u"\r\n        <div data-role=\"fieldcontain\">\r\n"
         u"        <label for=\"\">名字</label>\r\n"
         u"        <input name=\"n\" id=\"\" type=\"tel\" value=\"\">\r\n"
         u"        </div>\r\n"},
        {"empty type, blank placeholder and class",
         {u"", u"", u"No (否)", u" ", u"", u"", u"textinput1", u" "},
         u"\r\n        <div data-role=\"fieldcontain\">\r\n\r\n"
         u"        <input name=\"\" id=\"textinput1\" type=\"\" placeholder=\" \" value=\"\" "
         u"class=\" \">\r\n"
         u"        </div>\r\n"},
        {"markup characters copied unchanged",
         {u"<b>", u"a\"b", u"No (否)", u"&", u"\"x\"", u"Datetime local", u"i>", u""},
         u"\r\n        <div data-role=\"fieldcontain\">\r\n"
         u"        <label for=\"i>\"><b></label>\r\n"
         u"        <input name=\"a\"b\" id=\"i>\" type=\"Datetime local\" placeholder=\"&\" "
         u"value=\"\"x\"\">\r\n"
         u"        </div>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TEXT_EQ(BuildTextInputSnippet(c.fields), c.want);
    }
}

// Field order (search input and text area): Title, Name, Mini, Placeholder, Value, Id, Class.
TEST(SearchInputSnippet, Cases) {
    struct Case {
        const char* name;
        SearchInputFields fields;
        Text want;
    };
    // The layout is the same as the text input, but type is fixed to "search" and there is no Type
    // field. The lower-case "yes" choice sets no data-mini.
    const Case cases[] = {
        {"initial", PageOf<SearchInputFields>().Initial(),
         u"\r\n        <div data-role=\"fieldcontain\">\r\n\r\n"
         u"        <input name=\"\" id=\"searchinput1\" type=\"search\" value=\"\">\r\n"
         u"        </div>\r\n"},
        {"every member set",
         {u"Find", u"q", u"Yes (是)", u"keyword", u"shoes", u"s1", u"top"},
         u"\r\n        <div data-role=\"fieldcontain\">\r\n"
         u"        <label for=\"s1\">Find</label>\r\n"
         u"        <input name=\"q\" id=\"s1\" type=\"search\" placeholder=\"keyword\" "
         u"data-mini=\"true\" value=\"shoes\" class=\"top\">\r\n"
         u"        </div>\r\n"},
        {"title with empty id, lower-case yes",
         {u"搜索", u"", u"yes (是)", u"", u"", u"", u""},
         u"\r\n        <div data-role=\"fieldcontain\">\r\n"
         u"        <label for=\"\">搜索</label>\r\n"
         u"        <input name=\"\" id=\"\" type=\"search\" value=\"\">\r\n"
         u"        </div>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TEXT_EQ(BuildSearchInputSnippet(c.fields), c.want);
    }
}

TEST(TextAreaSnippet, Cases) {
    struct Case {
        const char* name;
        TextAreaFields fields;
        Text want;
    };
    // Value becomes the element's content rather than an attribute, so there is no value or type
    // attribute. The content is copied unchanged, so a closing tag inside Value appears in the
    // output exactly as typed.
    const Case cases[] = {
        {"initial", PageOf<TextAreaFields>().Initial(),
         u"\r\n        <div data-role=\"fieldcontain\">\r\n\r\n"
         u"        <textarea name=\"\" id=\"textarea1\"></textarea>\r\n"
         u"        </div>\r\n"},
        {"every member set",
         {u"Note", u"memo", u"Yes (是)", u"write here", u"hello", u"m1", u"tall"},
         u"\r\n        <div data-role=\"fieldcontain\">\r\n"
         u"        <label for=\"m1\">Note</label>\r\n"
         u"        <textarea name=\"memo\" id=\"m1\" placeholder=\"write here\" data-mini=\"true\" "
         u"class=\"tall\">hello</textarea>\r\n"
         u"        </div>\r\n"},
        {"markup kept, empty id under a title",
         {u"T", u"", u"No (否)", u"", u"</textarea>&", u"", u" "},
         u"\r\n        <div data-role=\"fieldcontain\">\r\n"
         u"        <label for=\"\">T</label>\r\n"
         u"        <textarea name=\"\" id=\"\" class=\" \"></textarea>&</textarea>\r\n"
         u"        </div>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TEXT_EQ(BuildTextAreaSnippet(c.fields), c.want);
    }
}

}  // namespace
}  // namespace tarnwick
