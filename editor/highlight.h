// Highlighting of HTML pages with embedded style sheets, scripts and comments, without Qt: the
// style table, small tokenizers for HTML, CSS and JavaScript, and the region rule that picks one
// of them for each part of a line.
//
// Everything works on UTF-8 bytes and writes one style number per byte. A tokenizer styles one
// piece of a line (no line break inside) from a start state and returns the state at its end;
// constructs that cannot cross a line (strings, line comments) end with the piece.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tarnwick::highlight {

enum Style : std::uint8_t {
    kDefault = 0,  // HTML text, white space, line breaks
    kHtmlTag,      // <name, </name, >, />
    kHtmlAttrName,
    kHtmlAttrValue,
    kHtmlEntity,  // &amp; &#160;
    kCssSelector,
    kCssAtRule,
    kCssProperty,
    kCssValue,
    kCssString,
    kCssNumber,
    kCssComment,
    kCssOperator,
    kJsIdentifier,
    kJsKeyword,
    kJsString,
    kJsNumber,
    kJsRegex,
    kJsComment,
    kJsOperator,
    kMarkerCssFull,  // start and end texts of the five schemes
    kMarkerCssStyle,
    kMarkerJsFull,
    kMarkerJsScript,
    kMarkerHtml,
    kStyleCount
};

struct Rgb {
    std::uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

struct StyleLook {
    const char* name;
    Rgb fore;
    bool hasPaper;  // false: the background of the text around it
    Rgb paper;
    bool bold;
    bool italic;
};

// Indexed by Style.
extern const std::array<StyleLook, kStyleCount> kLooks;

enum class Inner : std::uint8_t { kCss, kJs, kHtml };

struct Scheme {
    const char* name;
    std::string_view start;
    std::string_view end;
    Inner inner;
    Style marker;
};

// Tried in this order; the first whose start text occurs in the rest of the line wins.
extern const std::array<Scheme, 5> kSchemes;

std::uint8_t TokenizeHtml(std::string_view text, std::uint8_t state, std::uint8_t* out);
std::uint8_t TokenizeCss(std::string_view text, std::uint8_t state, std::uint8_t* out);
std::uint8_t TokenizeJs(std::string_view text, std::uint8_t state, std::uint8_t* out);

// The state at the end of a line: the open region (0 for none, else 1 + index in kSchemes), the
// HTML tokenizer's state outside regions and the state of the open region's tokenizer.
struct LineState {
    std::uint8_t region = 0;
    std::uint8_t outer = 0;
    std::uint8_t inner = 0;

    std::uint32_t Pack() const {
        return std::uint32_t{region} | std::uint32_t{outer} << 8 | std::uint32_t{inner} << 16;
    }
    static LineState Unpack(std::uint32_t v) {
        return {static_cast<std::uint8_t>(v & 0xff), static_cast<std::uint8_t>(v >> 8 & 0xff),
                static_cast<std::uint8_t>(v >> 16 & 0xff)};
    }
    bool operator==(const LineState&) const = default;
};

// Styles one line (without its line break) that starts in `state`; returns its end state.
LineState StyleLine(std::string_view line, LineState state, std::uint8_t* out);

}  // namespace tarnwick::highlight
