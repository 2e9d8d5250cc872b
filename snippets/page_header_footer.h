// Page, header and footer: the frame of a page.
#pragma once

#include "snippets/page_table.h"

namespace tarnwick {

struct PageFields {
    Text Theme;
    Text ContentTag;
    Text Id;
    Text Class;
};

struct HeaderFields {
    Text Theme;
    Text Fixed;
    Text Id;
    Text Class;
};

struct FooterFields {
    Text Theme;
    Text Fixed;
    Text Id;
    Text Class;
};

// The page div with the page role, holding an empty content div unless ContentTag says no.
Snippet BuildPageSnippet(const PageFields& f);
// The header bar: a div with the header role, its swatch, optional fixed position, a heading.
Snippet BuildHeaderSnippet(const HeaderFields& f);
// The footer bar, shaped like the header bar.
Snippet BuildFooterSnippet(const FooterFields& f);

template <>
const TypedPage<PageFields>& PageOf<PageFields>();
template <>
const TypedPage<HeaderFields>& PageOf<HeaderFields>();
template <>
const TypedPage<FooterFields>& PageOf<FooterFields>();

}  // namespace tarnwick
