// Button and link: an anchor with the button role, and a plain anchor wrapped in a div.
#pragma once

#include "snippets/page_table.h"

namespace tarnwick {

struct ButtonFields {
    Text Theme;
    Text AnchorText;
    Text LinkPath;
    Text NewWindow;
    Text Transition;
    Text Icon;
    Text IconPos;
    Text Inline;
    Text Direction;
    Text Back;
    Text Id;
    Text Class;
};

struct LinkFields {
    Text AnchorText;
    Text LinkPath;
    Text NewWindow;
    Text Transition;
    Text Id;
    Text Class;
};

// A comment line, then one anchor with the button role, its optional theme, inline, direction,
// transition and back attributes, and the icon position and icon texts exactly as read.
Snippet BuildButtonSnippet(const ButtonFields& f);
// A div holding one anchor with optional id, class, transition and target attributes.
Snippet BuildLinkSnippet(const LinkFields& f);

template <>
const TypedPage<ButtonFields>& PageOf<ButtonFields>();
template <>
const TypedPage<LinkFields>& PageOf<LinkFields>();

}  // namespace tarnwick
