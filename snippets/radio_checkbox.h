// Radio buttons and check boxes: a control group with a first option, and further options added
// one at a time.
#pragma once

#include "snippets/page_table.h"

namespace tarnwick {

// The orientation list of both pages. The initial text is lower case while the item has a capital,
// and only "vertical" and "Horizontal" give a data-type: choosing the item "Vertical" gives none.
inline constexpr std::array<TextView, 2> kOrientationItems{u"Vertical", u"Horizontal"};
inline constexpr TextView kOrientationInitial = u"vertical";

struct RadioGroupFields {
    Text Name;
    Text Title;
    Text Mini;
    Text Orientation;
    Text OptionText;
    Text OptionValue;
    Text OptionTheme;
    Text OptionId;
};

struct CheckboxGroupFields {
    Text Title;
    Text Mini;
    Text Orientation;
    Text Id;
    Text OptionText;
    Text OptionName;
    Text OptionTheme;
    Text OptionId;
};

// A field container holding a control group with an optional legend and one radio input (name
// before id, value always written) followed by its label.
Snippet BuildRadioGroupSnippet(const RadioGroupFields& f);
// One radio input line and its label line, as in the group; reads the option fields and Name.
Snippet BuildRadioGroupOptionItem(const RadioGroupFields& f);
// A field container carrying the group's id, holding a control group with an optional legend and
// one check box (id, type, then name and theme, no value) followed by its label.
Snippet BuildCheckboxGroupSnippet(const CheckboxGroupFields& f);
// One check-box input line and its label line, as in the group; reads only the option fields.
Snippet BuildCheckboxGroupOptionItem(const CheckboxGroupFields& f);

template <>
const TypedPage<RadioGroupFields>& PageOf<RadioGroupFields>();
template <>
const TypedPage<CheckboxGroupFields>& PageOf<CheckboxGroupFields>();

}  // namespace tarnwick
