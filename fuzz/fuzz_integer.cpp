// The whole-number conversion against a second, independent reading of its accepted forms: the
// same value or the same rejection for every text.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/fuzz_input.h"
#include "snippets/integer.h"

namespace {

// Blanks, an optional sign, then decimal digits, or hexadecimal digits after $, x, X, 0x or 0X,
// to the end of the text; the value within the signed 32-bit range.
std::optional<std::int64_t> Reference(std::u16string_view text) {
    std::string rest;
    std::size_t i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    for (; i < text.size(); ++i) {
        if (text[i] > 0x7F) return std::nullopt;  // no digit, sign or prefix outside ASCII
        rest.push_back(static_cast<char>(text[i]));
    }
    bool negative = false;
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        negative = rest[0] == '-';
        rest.erase(0, 1);
    }
    int base = 10;
    if (rest.rfind("0x", 0) == 0 || rest.rfind("0X", 0) == 0) {
        base = 16;
        rest.erase(0, 2);
    } else if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')) {
        base = 16;
        rest.erase(0, 1);
    }
    if (rest.empty()) return std::nullopt;
    const std::string digits = base == 16 ? "0123456789abcdefABCDEF" : "0123456789";
    if (rest.find_first_not_of(digits) != std::string::npos) return std::nullopt;
    rest.erase(0, std::min(rest.find_first_not_of('0'), rest.size() - 1));
    if (rest.size() > 10) return std::nullopt;  // beyond any 32-bit value in either base
    const std::int64_t magnitude = std::stoll(rest, nullptr, base);
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tarnwick::fuzz::Input in(data, size);
    const std::u16string text = in.Text(40);
    const std::optional<std::int64_t> expected = Reference(text);
    std::optional<std::int64_t> actual;
    try {
        actual = tarnwick::StrToInt(text);
    } catch (const tarnwick::UserError& e) {
        const std::u16string message = u"''" + text + u"'' is not a valid integer value";
        if (e.text() != message) tarnwick::fuzz::Fail("rejection with another message");
    }
    if (actual != expected)
        tarnwick::fuzz::Fail("StrToInt gives " + (actual ? std::to_string(*actual) : "an error") +
                             ", the reference " +
                             (expected ? std::to_string(*expected) : "an error"));
    return 0;
}
