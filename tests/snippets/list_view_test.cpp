/*
 * Checks three list-view builders against one shared table: the whole list, the category item
 * alone and the entry item alone, all built from the same fields. The standalone category item is
 * indented eight spaces, while inside the list it has eleven; the standalone entry keeps its
 * eleven. So the standalone items are not plain slices of the list text.
 */
#include "snippets/list_view.h"

#include <gtest/gtest.h>

#include "tests/snippets/test_text.h"

namespace tarnwick {
namespace {

// Field order: DividerTheme, Inset, Id, CategoryTitle, EntryTitle, EntryLink, EntryTransition,
// EntryTheme, CountText.
struct Case {
    const char* name;
    ListViewFields fields;
    Text list;      // the whole list
    Text category;  // the category item
    Text entry;     // the entry item
};

// The ul attributes run id, data-role, data-inset, data-divider-theme. Id is written when
// non-empty, blanks kept. Inset is "true" for the full Yes choice, "false" for the full No choice,
// and absent for empty text or a bare "No". Each theme takes its swatch letter, and "Default" or a
// bare letter gives none. The entry writes data-transition unless it is "None", even when empty,
// and copies the link even when empty. It adds the count span only for non-empty count text.
const Case kCases[] = {
    {"initial", PageOf<ListViewFields>().Initial(),
     u"\r\n        <ul data-role=\"listview\" data-inset=\"true\">\r\n"
     u"           <li role=\"heading\" data-role=\"list-divider\">分类标题1</li>\r\n"
     u"           <li><a href=\"#\">列表标题1</a></li>\r\n"
     u"         </ul>\r\n",
     u"\r\n        <li role=\"heading\" data-role=\"list-divider\">分类标题1</li>\r\n",
     u"\r\n           <li><a href=\"#\">列表标题1</a></li>\r\n"},
    {"every member set",
     {u"b (灰色)", u"No (否)", u"menu", u"Fruit", u"Apple", u"apple.html", u"Pop", u"a (黑色)",
      u"12"},
     u"\r\n        <ul id=\"menu\" data-role=\"listview\" data-inset=\"false\" "
     u"data-divider-theme=\"b\">\r\n"
     u"           <li role=\"heading\" data-role=\"list-divider\">Fruit</li>\r\n"
     u"           <li data-theme=\"a\"><a href=\"apple.html\" data-transition=\"Pop\">Apple"
     u"<span class=\"ui-li-count\">12</span></a></li>\r\n"
     u"         </ul>\r\n",
     u"\r\n        <li role=\"heading\" data-role=\"list-divider\">Fruit</li>\r\n",
     u"\r\n           <li data-theme=\"a\"><a href=\"apple.html\" data-transition=\"Pop\">Apple"
     u"<span class=\"ui-li-count\">12</span></a></li>\r\n"},
    // The two themes are independent: divider a with entry Default, then the other way round.
    {"divider theme only, inset neither item",
     {u"a (黑色)", u"", u"", u"分类标题1", u"列表标题1", u"#", u"None", u"Default", u""},
     u"\r\n        <ul data-role=\"listview\" data-divider-theme=\"a\">\r\n"
     u"           <li role=\"heading\" data-role=\"list-divider\">分类标题1</li>\r\n"
     u"           <li><a href=\"#\">列表标题1</a></li>\r\n"
     u"         </ul>\r\n",
     u"\r\n        <li role=\"heading\" data-role=\"list-divider\">分类标题1</li>\r\n",
     u"\r\n           <li><a href=\"#\">列表标题1</a></li>\r\n"},
    {"entry theme only, bare No, blank count",
     {u"b", u"No", u" ", u"", u"", u"", u"", u"b (灰色)", u"  "},
     u"\r\n        <ul id=\" \" data-role=\"listview\">\r\n"
     u"           <li role=\"heading\" data-role=\"list-divider\"></li>\r\n"
     u"           <li data-theme=\"b\"><a href=\"\" data-transition=\"\">"
     u"<span class=\"ui-li-count\">  </span></a></li>\r\n"
     u"         </ul>\r\n",
     u"\r\n        <li role=\"heading\" data-role=\"list-divider\"></li>\r\n",
     u"\r\n           <li data-theme=\"b\"><a href=\"\" data-transition=\"\">"
     u"<span class=\"ui-li-count\">  </span></a></li>\r\n"},
    {"markup characters copied unchanged",
     {u"Default", u"Yes (是)", u"a\"b", u"<h1>", u"x & y", u"?q=\"1\"", u"Slide Down", u"Default",
      u"<em>"},
     u"\r\n        <ul id=\"a\"b\" data-role=\"listview\" data-inset=\"true\">\r\n"
     u"           <li role=\"heading\" data-role=\"list-divider\"><h1></li>\r\n"
     u"           <li><a href=\"?q=\"1\"\" data-transition=\"Slide Down\">x & y"
     u"<span class=\"ui-li-count\"><em></span></a></li>\r\n"
     u"         </ul>\r\n",
     u"\r\n        <li role=\"heading\" data-role=\"list-divider\"><h1></li>\r\n",
     u"\r\n           <li><a href=\"?q=\"1\"\" data-transition=\"Slide Down\">x & y"
     u"<span class=\"ui-li-count\"><em></span></a></li>\r\n"},
};

// Each row checks all three builders, so a single field change has to show up both in the list and
// in the matching standalone item.
TEST(ListViewSnippet, Cases) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_TEXT_EQ(BuildListViewSnippet(c.fields), c.list);
        EXPECT_TEXT_EQ(BuildListViewCategoryItem(c.fields), c.category);
        EXPECT_TEXT_EQ(BuildListViewEntryItem(c.fields), c.entry);
    }
}

}  // namespace
}  // namespace tarnwick
