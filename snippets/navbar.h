// Navigation bar: a div with the navbar role holding a list of link buttons.
#pragma once

#include <array>

#include "snippets/page_table.h"

namespace tarnwick {

struct NavbarFields {
    Text IconPos;
    Text Id;
    Text Class;
    // Item group "Items 按钮项": one button of the bar.
    Text AnchorText;
    Text Active;
    Text LinkPath;
    Text Theme;
    Text Icon;
    Text Transition;
};

// The icon positions of this page pair an English word with a Chinese one.
inline constexpr std::array<TextView, 4> kNavbarIconPosItems{u"top 上", u"left 左", u"bottom 下",
                                                             u"right 右"};

// The whole bar: comment line, navbar div with its icon position, id and class, a list holding one
// button (exactly the text of BuildNavbarButtonItem), closing div and comment line.
Snippet BuildNavbarSnippet(const NavbarFields& f);
// One button list item: an anchor with the active classes when asked, href, data-theme (always
// present), data-icon and data-transition (always present, "None" included). Reads only the
// item group's fields.
Snippet BuildNavbarButtonItem(const NavbarFields& f);

template <>
const TypedPage<NavbarFields>& PageOf<NavbarFields>();

}  // namespace tarnwick
