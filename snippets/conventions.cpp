/*
 * Builds the attribute fragments the snippet builders join: each fragment starts with a blank so
 * it can follow a tag name or another attribute directly, and an empty Text means the attribute is
 * left out.
 */
#include "snippets/conventions.h"

namespace tarnwick {

Text OptionalAttr(TextView prefix, TextView member, TextView suffix) {
    if (member.empty()) return {};
    return Concat({prefix, member, suffix});
}

Text IdAttr(TextView id) {
    return OptionalAttr(u" id=\"", id, u"\"");
}

Text ClassAttr(TextView cls) {
    return OptionalAttr(u" class=\"", cls, u"\"");
}

Text SwatchLetter(TextView theme) {
    if (theme == kThemeItems[0]) return u"a";
    if (theme == kThemeItems[1]) return u"b";
    return {};
}

Text ThemeAttr(TextView theme) {
    return OptionalAttr(u" data-theme=\"", SwatchLetter(theme), u"\"");
}

Text TransitionAttr(TextView transition) {
    // Any value other than kTransitionInitial is written as given, even an empty one.
    if (transition == kTransitionInitial) return {};
    return Concat({u" data-transition=\"", transition, u"\""});
}

Text TargetAttr(TextView yesNo) {
    return IfExactly(yesNo, kYes, u" target=\"_blank\"");
}

Text InlineAttr(TextView yesNo) {
    return IfExactly(yesNo, kYes, u" data-inline=\"true\"");
}

Text MiniAttr(TextView yesNo) {
    return IfExactly(yesNo, kYes, u" data-mini=\"true\"");
}

// The match is exact: case and blanks count.
Text IfExactly(TextView member, TextView tested, TextView value) {
    return member == tested ? Text(value) : Text();
}

Text Concat(std::initializer_list<TextView> segments) {
    // Summing first lets one reservation hold the result: " id=\"", "x" and "\"" reserve 7
    // characters.
    std::size_t size = 0;
    for (TextView s : segments) size += s.size();
    Text out;
    out.reserve(size);
    for (TextView s : segments) out.append(s);
    return out;
}

}  // namespace tarnwick
