// What every snippet builder shares: the text types, the widget kinds, the recurring choice lists
// and the rules that turn field texts into attribute texts. Pure standard C++: no Qt here.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tarnwick {

// Field texts and snippets are UTF-16, as the controls hold them.
using Text = std::u16string;
using TextView = std::u16string_view;

// The text a builder returns: CR LF line breaks, beginning and ending with CR LF.
using Snippet = std::u16string;

enum class WidgetKind {
    Page,
    Header,
    Footer,
    Navbar,
    Grid,
    Panel,
    Collapsible,
    Image,
    Audio,
    Video,
    Button,
    Link,
    ListView,
    Form,
    TextInput,
    SearchInput,
    TextArea,
    ToggleSwitch,
    Slider,
    SelectMenu,
    RadioGroup,
    CheckboxGroup,
    SubmitButton,
};

// The items of a drop-down list, in list order.
using ChoiceList = std::span<const TextView>;

inline constexpr TextView kYes = u"Yes (是)";
inline constexpr TextView kNo = u"No (否)";

inline constexpr std::array<TextView, 2> kThemeItems{u"a (黑色)", u"b (灰色)"};
inline constexpr TextView kThemeInitial = u"Default";  // not an item: shown with none selected

inline constexpr std::array<TextView, 2> kYesNoItems{kYes, kNo};

inline constexpr std::array<TextView, 10> kTransitionItems{
    u"None", u"Fade",       u"Pop",   u"Flip",     u"Turn",
    u"Flow", u"Slide Fade", u"Slide", u"Slide Up", u"Slide Down"};
inline constexpr TextView kTransitionInitial = u"None";

// "Left arrow" and friends are placed as read; the framework's own icon names are not substituted.
inline constexpr std::array<TextView, 20> kIconItems{
    u"Left arrow", u"Right arrow", u"Up arrow", u"Down arrow", u"Bars",    u"Delete",  u"Edit",
    u"Plus",       u"Minus",       u"Check",    u"Gear",       u"Refresh", u"Forward", u"Back",
    u"Grid",       u"Star",        u"Alert",    u"Info",       u"Home",    u"Search"};
inline constexpr TextView kIconInitial = u"Left arrow";

inline constexpr std::array<TextView, 4> kIconPosItems{u"top", u"left", u"bottom", u"right"};
inline constexpr TextView kIconPosInitial = u"Left";  // not an item, capital L kept

inline constexpr ChoiceList kThemeChoice{kThemeItems};
inline constexpr ChoiceList kYesNoChoice{kYesNoItems};
inline constexpr ChoiceList kTransitionChoice{kTransitionItems};
inline constexpr ChoiceList kIconChoice{kIconItems};
inline constexpr ChoiceList kIconPosChoice{kIconPosItems};

// prefix + member + suffix when the member is non-empty (blanks count as content), else "".
Text OptionalAttr(TextView prefix, TextView member, TextView suffix);

// ` id="…"` / ` class="…"`, or "" for an empty member.
Text IdAttr(TextView id);
Text ClassAttr(TextView cls);

// "a" for "a (黑色)", "b" for "b (灰色)", "" for anything else ("Default", "a", "a (黑色) ").
Text SwatchLetter(TextView theme);
// ` data-theme="a"` / ` data-theme="b"`, or "".
Text ThemeAttr(TextView theme);

// ` data-transition="…"` with the text as read, unless it is exactly "None".
Text TransitionAttr(TextView transition);

// Yes/No attributes given for exactly "Yes (是)", else "".
Text TargetAttr(TextView yesNo);
Text InlineAttr(TextView yesNo);
Text MiniAttr(TextView yesNo);

// `value` when `member` equals `tested` exactly, else "".
Text IfExactly(TextView member, TextView tested, TextView value);

// Concatenates segments in order; the builders' one way of assembling a snippet.
Text Concat(std::initializer_list<TextView> segments);

}  // namespace tarnwick
