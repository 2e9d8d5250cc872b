/*
 * Checks the shared text helpers that the snippet builders rely on: the optional-attribute rules,
 * StrToInt with its UserError message, ShownErrorText and the UTF-8 conversions. Each table-driven
 * test labels its rows with SCOPED_TRACE, so a failure names the row that broke.
 */
#include "snippets/conventions.h"

#include <gtest/gtest.h>

#include "snippets/errors.h"
#include "snippets/integer.h"
#include "tests/snippets/test_text.h"

namespace tarnwick {
namespace {

// Choices match only as whole, exact texts. "b (灰色)" yields b, but a bare letter or a trailing
// blank yields nothing, and "Yes" without its suffix or in lower case sets no flag. Attribute
// values are copied without escaping, and blanks are kept.
TEST(AttributeRules, OptionalAndExactMatch) {
    struct Case {
        const char* name;
        Text got;
        Text want;
    };
    const Case cases[] = {
        {"empty id absent", IdAttr(u""), u""},
        {"blank id kept", IdAttr(u"  "), u" id=\"  \""},
        {"quote copied", ClassAttr(u"a\"<b"), u" class=\"a\"<b\""},
        {"swatch a", SwatchLetter(u"a (黑色)"), u"a"},
        {"swatch b", SwatchLetter(u"b (灰色)"), u"b"},
        {"bare letter", SwatchLetter(u"a"), u""},
        {"trailing blank", SwatchLetter(u"b (灰色) "), u""},
        {"default theme", ThemeAttr(u"Default"), u""},
        {"theme b", ThemeAttr(u"b (灰色)"), u" data-theme=\"b\""},
        {"transition none", TransitionAttr(u"None"), u""},
        {"transition kept as read", TransitionAttr(u"Slide Fade"),
         u" data-transition=\"Slide Fade\""},
        {"transition cleared", TransitionAttr(u""), u" data-transition=\"\""},
        {"target yes", TargetAttr(u"Yes (是)"), u" target=\"_blank\""},
        {"target bare yes", TargetAttr(u"Yes"), u""},
        {"inline lower case", InlineAttr(u"yes (是)"), u""},
        {"mini yes", MiniAttr(u"Yes (是)"), u" data-mini=\"true\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TEXT_EQ(c.got, c.want);
    }
}

// Leading spaces, a sign, leading zeros and the hex prefixes $, x, X, 0x and 0X are all accepted,
// and "-$10" shows that the sign goes before the prefix. The lowest value is written -2147483647 -
// 1 because 2147483648 on its own does not fit an int.
TEST(StrToInt, AcceptedForms) {
    struct Case {
        Text text;
        std::int32_t value;
    };
    const Case cases[] = {
        {u"5", 5},
        {u"  3", 3},
        {u"+4", 4},
        {u"-3", -3},
        {u"03", 3},
        {u"$1F", 31},
        {u"x10", 16},
        {u"X10", 16},
        {u"0x1a", 26},
        {u"0XFF", 255},
        {u"-$10", -16},
        {u"2147483647", 2147483647},
        {u"-2147483648", -2147483647 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.text));
        EXPECT_EQ(StrToInt(c.text), c.value);
    }
}

// Each rejection throws UserError, whose text wraps the input in doubled single quotes. A tab is
// not skipped the way a space is, and a fullwidth digit does not count as a digit.
TEST(StrToInt, RejectedFormsCarryTheText) {
    for (Text bad : {u"", u"two", u"3 ", u" ", u"-", u"$", u"0x", u"1.5", u"2147483648",
                     u"-2147483649", u"\t3", u"３"}) {
        SCOPED_TRACE(ToUtf8(bad));
        try {
            StrToInt(bad);
            ADD_FAILURE() << "accepted";
        } catch (const UserError& e) {
            EXPECT_TEXT_EQ(e.text(), u"''" + bad + u"'' is not a valid integer value");
        }
    }
}

// A full stop is added unless the last code unit is at or below '.'. A blank, ')' and '.' leave
// the text as it is, while '/' (just above '.') and CJK characters get one. Empty text stays
// empty.
TEST(ShownErrorText, FullStopUnlessLastCharIsAtMostFullStop) {
    EXPECT_TEXT_EQ(ShownErrorText(u"''two'' is not a valid integer value"),
                   u"''two'' is not a valid integer value.");
    EXPECT_TEXT_EQ(ShownErrorText(u"done."), u"done.");
    EXPECT_TEXT_EQ(ShownErrorText(u"ends in blank "), u"ends in blank ");
    EXPECT_TEXT_EQ(ShownErrorText(u"(x)"), u"(x)");
    EXPECT_TEXT_EQ(ShownErrorText(u"slash/"), u"slash/.");
    EXPECT_TEXT_EQ(ShownErrorText(u"中文"), u"中文.");
    EXPECT_TEXT_EQ(ShownErrorText(u""), u"");
}

// The emoji is a surrogate pair and must survive the round trip. An invalid byte or a lone
// surrogate becomes U+FFFD, whose UTF-8 form is EF BF BD.
TEST(Utf, RoundTripsNonBmpAndReplacesBrokenInput) {
    const Text t = u"按钮 😀 \r\n";
    EXPECT_TEXT_EQ(FromUtf8(ToUtf8(t)), t);
    EXPECT_TEXT_EQ(FromUtf8("\xff"), u"\uFFFD");
    EXPECT_EQ(ToUtf8(Text(1, u'\xD800')), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace tarnwick
