// Collapsible set: a div with the collapsible-set role holding collapsible sections.
#pragma once

#include "snippets/page_table.h"

namespace tarnwick {

struct CollapsibleFields {
    Text HeaderTheme;
    Text ContentTheme;
    Text Id;
    Text Class;
    // Item group "Sections 折叠项": one section.
    Text SectionText;
    Text Expanded;
};

// The whole set: comment line, the set div (header and content swatches always present, then id
// and class) holding one section with its heading and content comment, closing comment line.
Snippet BuildCollapsibleSnippet(const CollapsibleFields& f);
// One section on its own: the collapsible div, its heading and content comment. Reads only
// SectionText and Expanded; its blanks differ from the section inside the set.
Snippet BuildCollapsibleSectionItem(const CollapsibleFields& f);

template <>
const TypedPage<CollapsibleFields>& PageOf<CollapsibleFields>();

}  // namespace tarnwick
