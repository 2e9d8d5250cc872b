// List view: a whole list, and the category dividers and entries added to it one at a time.
#pragma once

#include "snippets/page_table.h"

namespace tarnwick {

struct ListViewFields {
    Text DividerTheme;
    Text Inset;
    Text Id;
    Text CategoryTitle;
    Text EntryTitle;
    Text EntryLink;
    Text EntryTransition;
    Text EntryTheme;
    Text CountText;
};

// A ul with the listview role, inset true/false and divider theme, holding one category divider
// and one entry line.
Snippet BuildListViewSnippet(const ListViewFields& f);
// One category divider li, for placing inside a list already in the text.
Snippet BuildListViewCategoryItem(const ListViewFields& f);
// One entry li with its anchor, optional theme, transition and count bubble.
Snippet BuildListViewEntryItem(const ListViewFields& f);

template <>
const TypedPage<ListViewFields>& PageOf<ListViewFields>();

}  // namespace tarnwick
