/*
 * Builds the list view snippets: a whole list holding one category divider and one entry, and
 * single divider and entry lines for inserting into a list already in the text. All three read the
 * same ListViewFields, so the single-line builders repeat the markup of the lines inside the whole
 * list. In the page table, the fields from CategoryTitle on and the two add buttons take an extra
 * true argument. The category button also names CategoryTitle, and an ItemGroupRow closes the
 * table.
 */
#include "snippets/list_view.h"

namespace tarnwick {

namespace {

// Inset gives an attribute for each of the two items; any other text gives none.
Text InsetAttr(TextView inset) {
    // The two exact tests exclude each other, so at most one inset attribute is written.
    return Concat({IfExactly(inset, kYes, u" data-inset=\"true\""),
                   IfExactly(inset, kNo, u" data-inset=\"false\"")});
}

// The divider theme is the whole attribute or nothing.
Text DividerThemeAttr(TextView theme) {
    // With the initial "Default", SwatchLetter gives "" and the whole attribute goes; the b item
    // gives data-divider-theme="b".
    return OptionalAttr(u" data-divider-theme=\"", SwatchLetter(theme), u"\"");
}

Text CountBubble(TextView count) {
    // Example: a count of "3" adds <span class="ui-li-count">3</span> inside the anchor after the
    // title; an empty count adds nothing.
    return OptionalAttr(u"<span class=\"ui-li-count\">", count, u"</span>");
}

}  // namespace

Snippet BuildListViewSnippet(const ListViewFields& f) {
    // The id comes before the listview role, and the entry's swatch goes through ThemeAttr as
    // data-theme, unlike the divider theme of the ul. The link and the divider title are written
    // even when empty, as href="" and an empty li.
    return Concat({u"\r\n        <ul",
                   IdAttr(f.Id),
                   u" data-role=\"listview\"",
                   InsetAttr(f.Inset),
                   DividerThemeAttr(f.DividerTheme),
                   u">",
                   u"\r\n",
                   u"           <li role=\"heading\" data-role=\"list-divider\">",
                   f.CategoryTitle,
                   u"</li>",
                   u"\r\n",
                   u"           <li",
                   ThemeAttr(f.EntryTheme),
                   u"><a href=\"",
                   f.EntryLink,
                   u"\"",
                   TransitionAttr(f.EntryTransition),
                   u">",
                   f.EntryTitle,
                   CountBubble(f.CountText),
                   u"</a></li>",
                   u"\r\n",
                   u"         </ul>\r\n"});
}

// Only CategoryTitle is read; an empty title still yields an empty divider li.
Snippet BuildListViewCategoryItem(const ListViewFields& f) {
    // Eight blanks here, not the eleven of the divider inside the whole list.
    return Concat({u"\r\n        <li role=\"heading\" data-role=\"list-divider\">", f.CategoryTitle,
                   u"</li>\r\n"});
}

// Same line, with the same eleven-blank indent, as the entry inside the whole list, so added
// entries line up with it.
Snippet BuildListViewEntryItem(const ListViewFields& f) {
    return Concat({u"\r\n           <li", ThemeAttr(f.EntryTheme), u"><a href=\"", f.EntryLink,
                   u"\"", TransitionAttr(f.EntryTransition), u">", f.EntryTitle,
                   CountBubble(f.CountText), u"</a></li>\r\n"});
}

// Unchanged, both themes are "Default" and write nothing, Inset Yes gives data-inset="true", and
// the entry links to "#" with no transition, since the initial "None" writes no data-transition.
template <>
const TypedPage<ListViewFields>& PageOf<ListViewFields>() {
    static const TypedPage<ListViewFields> page{
        WidgetKind::ListView,
        11,
        {"sSpeedButton10", TARNWICK_TRANSLATE_NOOP("PageTable", "ListView列表"),
         TARNWICK_TRANSLATE_NOOP("PageTable", "ListView 列表"), 1, 635, "list-details"},
        {
            {TARNWICK_MEMBER(ListViewFields, DividerTheme),
             TARNWICK_TRANSLATE_NOOP("PageTable", "分类主题："), "sComboBox41", kThemeInitial,
             kThemeChoice},
            {TARNWICK_MEMBER(ListViewFields, Inset),
             TARNWICK_TRANSLATE_NOOP("PageTable", "圆角效果："), "sComboBox43", kYes, kYesNoChoice},
            {TARNWICK_MEMBER(ListViewFields, Id), TARNWICK_TRANSLATE_NOOP("PageTable", "ID 标识："),
             "sEdit42", u""},
            {TARNWICK_MEMBER(ListViewFields, CategoryTitle),
             TARNWICK_TRANSLATE_NOOP("PageTable", "分类标题："),
             "sEdit43",
             u"分类标题1",
             {},
             true},
            {TARNWICK_MEMBER(ListViewFields, EntryTitle),
             TARNWICK_TRANSLATE_NOOP("PageTable", "列表标题："),
             "sEdit44",
             u"列表标题1",
             {},
             true},
            {TARNWICK_MEMBER(ListViewFields, EntryLink),
             TARNWICK_TRANSLATE_NOOP("PageTable", "链接地址："),
             "sEdit45",
             u"#",
             {},
             true},
            {TARNWICK_MEMBER(ListViewFields, EntryTransition),
             TARNWICK_TRANSLATE_NOOP("PageTable", "转场效果："), "sComboBox44", kTransitionInitial,
             kTransitionChoice, true},
            {TARNWICK_MEMBER(ListViewFields, EntryTheme),
             TARNWICK_TRANSLATE_NOOP("PageTable", "列表主题："), "sComboBox45", kThemeInitial,
             kThemeChoice, true},
            {TARNWICK_MEMBER(ListViewFields, CountText),
             TARNWICK_TRANSLATE_NOOP("PageTable", "气泡文本："),
             "sEdit41",
             u"",
             {},
             true},
        },
        {
            {"sBitBtn17", TARNWICK_TRANSLATE_NOOP("PageTable", "插入代码"),
             TARNWICK_BUILDER(BuildListViewSnippet)},
            {"sBitBtn18", TARNWICK_TRANSLATE_NOOP("PageTable", "添加分类"),
             TARNWICK_BUILDER(BuildListViewCategoryItem), true, &ListViewFields::CategoryTitle},
            {"sBitBtn19", TARNWICK_TRANSLATE_NOOP("PageTable", "添加列表"),
             TARNWICK_BUILDER(BuildListViewEntryItem), true},
        },
        ItemGroupRow{TARNWICK_TRANSLATE_NOOP("PageTable", "列表项"), ""}};
    return page;
}

}  // namespace tarnwick
