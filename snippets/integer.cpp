/*
 * Parses whole numbers for the grid builder, accepting decimal or prefixed hexadecimal and raising
 * UserError on anything else.
 */
#include "snippets/integer.h"

namespace tarnwick {

namespace {

int DigitValue(char16_t c, int base) {
    int v = -1;
    if (c >= u'0' && c <= u'9')
        v = c - u'0';
    else if (c >= u'a' && c <= u'f')
        v = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        v = c - u'A' + 10;
    // A digit not below the base, such as 'a' in base 10, counts as invalid.
    return v < base ? v : -1;
}

[[noreturn]] void Invalid(TextView text) {
    throw UserError(Concat({u"''", text, u"'' is not a valid integer value"}));
}

}  // namespace

std::int32_t StrToInt(TextView text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    int base = 10;
    // A lone "$" or "-x" leaves nothing after the prefix and fails at the empty check below.
    if (i < text.size() && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == u'0' &&
               (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i == text.size()) Invalid(text);
    // The negative limit is one larger so that "-2147483648" fits; checking after each digit keeps
    // the 64-bit value from growing far past the limit.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const int d = DigitValue(text[i], base);
        if (d < 0) Invalid(text);
        value = value * base + d;
        if (value > limit) Invalid(text);
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace tarnwick
