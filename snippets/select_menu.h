// Select menu: a labelled select with a first option, and further options added one at a time.
#pragma once

#include "snippets/page_table.h"

namespace tarnwick {

struct SelectMenuFields {
    Text Name;
    Text Title;
    Text Mini;
    Text NativeMenu;
    Text Theme;
    Text Id;
    Text Class;
    Text OptionText;
    Text OptionValue;
};

// A field container with an optional label and a select holding one option; the framework's own
// menu is asked for only when NativeMenu is exactly "No (否)".
Snippet BuildSelectMenuSnippet(const SelectMenuFields& f);
// One option line, the same as the select's first option; reads only the option fields.
Snippet BuildSelectMenuOptionItem(const SelectMenuFields& f);

template <>
const TypedPage<SelectMenuFields>& PageOf<SelectMenuFields>();

}  // namespace tarnwick
