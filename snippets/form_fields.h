// Form and text fields: an empty form element, and field containers holding a label and a text
// input, a search input or a text area.
#pragma once

#include "snippets/page_table.h"

namespace tarnwick {

struct FormFields {
    Text Action;
    Text Method;
    Text Ajax;
    Text Id;
    Text Class;
};

struct TextInputFields {
    Text Title;
    Text Name;
    Text Mini;
    Text Placeholder;
    Text Value;
    Text Type;
    Text Id;
    Text Class;
};

struct SearchInputFields {
    Text Title;
    Text Name;
    Text Mini;
    Text Placeholder;
    Text Value;
    Text Id;
    Text Class;
};

struct TextAreaFields {
    Text Title;
    Text Name;
    Text Mini;
    Text Placeholder;
    Text Value;
    Text Id;
    Text Class;
};

inline constexpr std::array<TextView, 2> kFormMethodItems{u"GET", u"POST"};

// Display texts, written into the type attribute exactly as they stand ("Phone Number" too).
inline constexpr std::array<TextView, 15> kInputTypeItems{
    u"Text",   u"Password",     u"Email",    u"Range",          u"Search",
    u"Number", u"Phone Number", u"Url",      u"Date",           u"Time",
    u"Month",  u"Week",         u"Datetime", u"Datetime local", u"Color"};

// An empty form: start and end tag, the action always written, method only for POST, data-ajax
// only when Ajax submission is off.
Snippet BuildFormSnippet(const FormFields& f);
// A field container with an optional label and an input of the typed type.
Snippet BuildTextInputSnippet(const TextInputFields& f);
// A field container with an optional label and an input of type search.
Snippet BuildSearchInputSnippet(const SearchInputFields& f);
// A field container with an optional label and a textarea holding the initial text.
Snippet BuildTextAreaSnippet(const TextAreaFields& f);

template <>
const TypedPage<FormFields>& PageOf<FormFields>();
template <>
const TypedPage<TextInputFields>& PageOf<TextInputFields>();
template <>
const TypedPage<SearchInputFields>& PageOf<SearchInputFields>();
template <>
const TypedPage<TextAreaFields>& PageOf<TextAreaFields>();

}  // namespace tarnwick
