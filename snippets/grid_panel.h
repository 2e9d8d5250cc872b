// Grid and panel: the two layout widgets.
#pragma once

#include <array>

#include "snippets/page_table.h"

namespace tarnwick {

struct GridFields {
    Text Columns;
    Text Rows;
    Text Id;
    Text Class;
};

struct PanelFields {
    Text Theme;
    Text Position;
    Text Display;
    Text Id;
    Text Class;
};

inline constexpr std::array<TextView, 4> kGridColumnItems{u"2", u"3", u"4", u"5"};
inline constexpr std::array<TextView, 6> kGridRowItems{u"1", u"2", u"3", u"4", u"5", u"6"};
inline constexpr std::array<TextView, 2> kPanelPositionItems{u"left", u"right"};
// "overplay" is the item, the tested text and the output alike.
inline constexpr std::array<TextView, 3> kPanelDisplayItems{u"reveal", u"overplay", u"push"};

// The layout grid: comment line, a div whose class joins ui-grid-<letter> and the user's class,
// then the id; inside it, for each row, one empty block div per column (a to e); closing div and
// comment line. Throws UserError when Columns is not a whole number.
Snippet BuildGridSnippet(const GridFields& f);
// The side panel: comment line, the panel div (swatch always present, position, id, class,
// display) holding a close button, then an open button after it, both pointing at #Id; closing
// comment line.
Snippet BuildPanelSnippet(const PanelFields& f);

template <>
const TypedPage<GridFields>& PageOf<GridFields>();
template <>
const TypedPage<PanelFields>& PageOf<PanelFields>();

}  // namespace tarnwick
