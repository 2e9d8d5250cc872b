// Toggle switch, slider and submit button: three single-shot form controls.
#pragma once

#include "snippets/page_table.h"

namespace tarnwick {

struct ToggleSwitchFields {
    Text Title;
    Text Name;
    Text Mini;
    Text OffText;
    Text OnText;
    Text Theme;
    Text Id;
    Text Class;
};

struct SliderFields {
    Text Title;
    Text Mini;
    Text Value;
    Text Min;
    Text Max;
    Text Highlight;
    Text Theme;
    Text TrackTheme;
    Text Id;
    Text Class;
};

// The member named Text hides the type inside the struct, so every member spells the type out.
struct SubmitButtonFields {
    tarnwick::Text Text;
    tarnwick::Text Mini;
    tarnwick::Text Icon;
    tarnwick::Text IconPos;
    tarnwick::Text Inline;
    tarnwick::Text Theme;
    tarnwick::Text Id;
    tarnwick::Text Class;
};

// A field container with an optional label and a select of the slider role holding the off
// option, then the on option, each with its text as value and content.
Snippet BuildToggleSwitchSnippet(const ToggleSwitchFields& f);
// A field container with an optional label and a range input named "slider"; minimum, maximum
// and value are written as typed, never read as numbers.
Snippet BuildSliderSnippet(const SliderFields& f);
// One submit input line with no container or label; icon and icon position always written as read.
Snippet BuildSubmitButtonSnippet(const SubmitButtonFields& f);

template <>
const TypedPage<ToggleSwitchFields>& PageOf<ToggleSwitchFields>();
template <>
const TypedPage<SliderFields>& PageOf<SliderFields>();
template <>
const TypedPage<SubmitButtonFields>& PageOf<SubmitButtonFields>();

}  // namespace tarnwick
