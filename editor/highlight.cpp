/*
 * Styles HTML one line at a time, writing one style byte into out for each input byte and
 * returning the state the next line starts from, so lines must be styled in order. StyleLine cuts
 * a line into regions. Outside them TokenizeHtml runs; the start and end texts in kSchemes open
 * and close regions whose inside goes to the CSS, JavaScript or HTML tokenizer, and the delimiters
 * are filled with the scheme's marker style. LineState carries the open region (0 for none, else
 * scheme index plus one), the outer HTML state and the inner tokenizer's state.
 */
#include "editor/highlight.h"

#include <algorithm>
#include <cstring>

namespace tarnwick::highlight {

namespace {
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kNavy{0, 0, 128};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kTeal{0, 128, 128};
constexpr Rgb kOlive{128, 128, 0};
constexpr Rgb kBrown{128, 64, 0};
constexpr Rgb kStringRed{163, 21, 21};
constexpr Rgb kNumberGreen{9, 134, 88};
constexpr Rgb kCommentGreen{0, 128, 0};
}  // namespace

const std::array<StyleLook, kStyleCount> kLooks = {{
    {"Default", kBlack, false, kWhite, false, false},
    {"HTML tag", kNavy, false, kWhite, false, false},
    {"HTML attribute", kTeal, false, kWhite, false, false},
    {"HTML attribute value", kBlue, false, kWhite, false, false},
    {"HTML entity", kOlive, false, kWhite, false, false},
    {"CSS selector", kNavy, false, kWhite, false, false},
    {"CSS at-rule", kTeal, false, kWhite, true, false},
    {"CSS property", kBlue, false, kWhite, false, false},
    {"CSS value", kBrown, false, kWhite, false, false},
    {"CSS string", kStringRed, false, kWhite, false, false},
    {"CSS number", kNumberGreen, false, kWhite, false, false},
    {"CSS comment", kCommentGreen, false, kWhite, false, true},
    {"CSS operator", kBlack, false, kWhite, false, false},
    {"JavaScript identifier", kBlack, false, kWhite, false, false},
    {"JavaScript keyword", kBlue, false, kWhite, true, false},
    {"JavaScript string", kStringRed, false, kWhite, false, false},
    {"JavaScript number", kNumberGreen, false, kWhite, false, false},
    {"JavaScript regular expression", kBrown, false, kWhite, false, false},
    {"JavaScript comment", kCommentGreen, false, kWhite, false, true},
    {"JavaScript operator", kBlack, false, kWhite, false, false},
    {"CSS Full marker", {128, 0, 128}, false, kWhite, true, false},
    {"CSS Style marker", {255, 0, 255}, false, kWhite, true, false},
    {"JS Full marker", {128, 0, 0}, false, kWhite, true, false},
    {"JS Script marker", {255, 0, 0}, false, kWhite, true, false},
    {"html marker", {0, 255, 0}, true, kWhite, true, true},
}};

// Every start text begins with '<', which StartFinder relies on when it tests only positions
// holding that byte; LineState.region stores a scheme's index plus one.
const std::array<Scheme, 5> kSchemes = {{
    {"CSS Full", "<style type=\"text/css\">", "</style>", Inner::kCss, kMarkerCssFull},
    {"CSS Style", "<style>", "</style>", Inner::kCss, kMarkerCssStyle},
    {"JS Full", "<script language=\"JavaScript\" type=\"text/javascript\">", "</script>",
     Inner::kJs, kMarkerJsFull},
    {"JS Script", "<script>", "</script>", Inner::kJs, kMarkerJsScript},
    {"html", "<!--", "-->", Inner::kHtml, kMarkerHtml},
}};

namespace {

inline bool IsAlpha(unsigned char c) {
    // Setting bit 0x20 lowers an ASCII capital, so 'A' (0x41) becomes 'a' (0x61); '@' and '[' map
    // to '`' and '{', which fall outside the range.
    return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
}
inline bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
inline bool IsSpace(unsigned char c) {
    // Every control byte counts as space, so tabs and carriage returns separate tokens just as
    // blanks do.
    return c <= ' ';
}
// Letters of other scripts (bytes of multi-byte UTF-8 sequences) count as word characters.
inline bool IsWord(unsigned char c) {
    return IsAlpha(c) || IsDigit(c) || c == '_' || c >= 0x80;
}

inline void Fill(std::uint8_t* out, size_t from, size_t to, Style style) {
    // Callers pass a range [from, to) with from not above to, lying inside out.
    std::memset(out + from, style, to - from);
}

// Position of the first c at or after i, or n.
inline size_t Find(std::string_view t, size_t i, char c) {
    // With i equal to the size, memchr gets a length of 0 and the result is the size.
    const void* p = std::memchr(t.data() + i, c, t.size() - i);
    return p ? static_cast<const char*>(p) - t.data() : t.size();
}

// The end of a block comment that is open at `from`: just past its closing "*/", with `open`
// set to false, or the end of the line, with `open` left true.
inline size_t BlockCommentEnd(std::string_view t, size_t from, bool& open) {
    for (size_t j = from;; ++j) {
        j = Find(t, j, '*');
        if (j + 1 >= t.size()) return t.size();
        if (t[j + 1] == '/') {
            open = false;
            return j + 2;
        }
    }
}

// End of a quoted run starting at the quote at i: after the closing quote, or n.
size_t QuotedEnd(std::string_view t, size_t i) {
    // A backslash skips the byte after it, so an escaped quote does not close the run: for the six
    // bytes quote, a, backslash, quote, b, quote the result is 6. An unclosed run reaches the
    // line's end, and no state carries it to the next line.
    const char quote = t[i];
    for (size_t j = i + 1; j < t.size(); ++j) {
        if (t[j] == '\\')
            ++j;
        else if (t[j] == quote)
            return j + 1;
    }
    return t.size();
}

// ---- HTML ---------------------------------------------------------------------------------

enum HtmlState : std::uint8_t { kText, kInTag, kAfterEquals, kValueDouble, kValueSingle };

inline bool IsTagNameChar(unsigned char c) {
    return IsWord(c) || c == '-' || c == ':' || c == '.';
}

inline bool EndsAttrName(unsigned char c) {
    return IsSpace(c) || c == '=' || c == '>' || c == '/' || c == '"' || c == '\'' || c == '<';
}

}  // namespace

// A state machine over kText, kInTag, kAfterEquals and the two quoted-value states; the returned
// state is the one the line ends in, so an open tag or quoted value continues on the next line.
std::uint8_t TokenizeHtml(std::string_view t, std::uint8_t state, std::uint8_t* out) {
    const size_t n = t.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char c = t[i];
        switch (state) {
            case kText: {
                size_t j = i;
                while (j < n && t[j] != '<' && t[j] != '&') ++j;
                // Only '<' and '&' can begin markup, so plain text runs up to the next of them.
                Fill(out, i, j, kDefault);
                i = j;
                if (i == n) break;
                if (t[i] == '<') {
                    size_t k = i + 1;
                    // One '/', '!' or '?' may follow '<', so closing tags, declarations and
                    // processing instructions are styled as tags when a letter comes next; any
                    // other '<' stays plain text.
                    if (k < n && (t[k] == '/' || t[k] == '!' || t[k] == '?')) ++k;
                    if (k < n && IsAlpha(t[k])) {
                        while (k < n && IsTagNameChar(t[k])) ++k;
                        Fill(out, i, k, kHtmlTag);
                        state = kInTag;
                        i = k;
                    } else {
                        out[i++] = kDefault;
                    }
                } else {
                    size_t k = i + 1;
                    while (k < n && (IsAlpha(t[k]) || IsDigit(t[k]) || t[k] == '#')) ++k;
                    // An entity needs at least one name byte and a closing ';' on the same line:
                    // "&amp;" gives k=4 and styles bytes 0 to 4, while "&;" or "& " leave the '&'
                    // plain.
                    if (k < n && t[k] == ';' && k > i + 1) {
                        Fill(out, i, k + 1, kHtmlEntity);
                        i = k + 1;
                    } else {
                        out[i++] = kDefault;
                    }
                }
                break;
            }
            case kInTag:
                if (IsSpace(c)) {
                    out[i++] = kDefault;
                } else if (c == '>') {
                    out[i++] = kHtmlTag;
                    state = kText;
                } else if (c == '/' && i + 1 < n && t[i + 1] == '>') {
                    Fill(out, i, i + 2, kHtmlTag);
                    i += 2;
                    state = kText;
                } else if (c == '=') {
                    out[i++] = kDefault;
                    state = kAfterEquals;
                } else if (c == '"' || c == '\'') {
                    state = c == '"' ? kValueDouble : kValueSingle;
                    out[i++] = kHtmlAttrValue;
                } else if (c == '<') {
                    state = kText;  // an unclosed tag; a new one starts here
                } else {
                    size_t j = i + 1;
                    while (j < n && !EndsAttrName(t[j])) ++j;
                    Fill(out, i, j, kHtmlAttrName);
                    i = j;
                }
                break;
            case kAfterEquals:
                if (IsSpace(c)) {
                    out[i++] = kDefault;
                } else if (c == '"' || c == '\'') {
                    state = c == '"' ? kValueDouble : kValueSingle;
                    out[i++] = kHtmlAttrValue;
                } else if (c == '>') {
                    // The '>' is left unconsumed, so kInTag closes the tag on the next turn.
                    state = kInTag;
                } else {
                    size_t j = i;
                    while (j < n && !IsSpace(t[j]) && t[j] != '>') ++j;
                    Fill(out, i, j, kHtmlAttrValue);
                    i = j;
                    state = kInTag;
                }
                break;
            default: {  // inside a quoted value
                const size_t j = Find(t, i, state == kValueDouble ? '"' : '\'');
                // With no closing quote the value fills the rest of the line, and the state stays
                // in the quoted value for the next line.
                if (j == n) {
                    Fill(out, i, n, kHtmlAttrValue);
                    i = n;
                } else {
                    Fill(out, i, j + 1, kHtmlAttrValue);
                    i = j + 1;
                    state = kInTag;
                }
                break;
            }
        }
    }
    return state;
}

// ---- CSS ----------------------------------------------------------------------------------

namespace {

// The low three bits hold the mode, and the two flags above them share the same state byte, which
// TokenizeCss unpacks on entry and packs on return.
enum CssMode : std::uint8_t { kSelector, kProperty, kValue, kAtNested, kAtFlat };
constexpr std::uint8_t kCssModeMask = 7;
constexpr std::uint8_t kCssNested = 8;      // inside the block of @media and the like
constexpr std::uint8_t kCssInComment = 16;  // inside /* */

inline bool IsCssIdent(unsigned char c) {
    return IsWord(c) || c == '-';
}

// End of a CSS word whose first character stands at i (that character is taken as it is: an
// at-sign, hash or bang may open the word).
inline size_t CssWordEnd(std::string_view t, size_t i) {
    size_t j = i + 1;
    while (j < t.size() && IsCssIdent(t[j])) ++j;
    return j;
}

// At-rules whose blocks hold rules rather than declarations.
bool HoldsRules(std::string_view word) {
    // Only these at-rules open a block of nested rules; any other at-rule, such as @font-face,
    // goes to kAtFlat and its block is read as declarations.
    for (std::string_view w : {"@media", "@supports", "@document", "@-moz-document", "@layer",
                               "@container", "@keyframes", "@-webkit-keyframes", "@-moz-keyframes"})
        if (word == w) return true;
    return false;
}

}  // namespace

std::uint8_t TokenizeCss(std::string_view t, std::uint8_t state, std::uint8_t* out) {
    const size_t n = t.size();
    std::uint8_t mode = state & kCssModeMask;
    bool nested = state & kCssNested;
    bool comment = state & kCssInComment;
    size_t i = 0;
    while (i < n) {
        // Comments, whitespace and strings are handled before the mode switch, so they read the
        // same in every mode and never change it.
        if (comment) {
            const size_t j = BlockCommentEnd(t, i, comment);
            Fill(out, i, j, kCssComment);
            i = j;
            continue;
        }
        const unsigned char c = t[i];
        if (IsSpace(c)) {
            out[i++] = kDefault;
            continue;
        }
        if (c == '/' && i + 1 < n && t[i + 1] == '*') {
            Fill(out, i, i + 2, kCssComment);
            i += 2;
            comment = true;
            continue;
        }
        if (c == '"' || c == '\'') {
            const size_t j = QuotedEnd(t, i);
            Fill(out, i, j, kCssString);
            i = j;
            continue;
        }
        switch (mode) {
            case kSelector:
                if (c == '@') {
                    const size_t j = CssWordEnd(t, i);
                    Fill(out, i, j, kCssAtRule);
                    mode = HoldsRules(t.substr(i, j - i)) ? kAtNested : kAtFlat;
                    i = j;
                } else if (c == '{') {
                    out[i++] = kCssOperator;
                    mode = kProperty;
                } else if (c == '}') {
                    // A '}' seen in selector mode closes an @media-style block, since a rule's own
                    // '}' is consumed in kProperty or kValue. For "@media x { a { b: c } }" the
                    // first '}' returns kValue to kSelector and the second clears nested.
                    out[i++] = kCssOperator;
                    nested = false;
                } else if (c == ',' || c == '>' || c == '+' || c == '~') {
                    out[i++] = kCssOperator;
                } else {
                    size_t j = i + 1;
                    // A selector run stops at whitespace, braces, commas, quotes or an opening
                    // comment; '>', '+' and '~' are operators only where a run starts, so "a>b" is
                    // one selector token.
                    while (j < n && !IsSpace(t[j]) && t[j] != '{' && t[j] != ',' && t[j] != '}' &&
                           t[j] != '"' && t[j] != '\'' &&
                           !(t[j] == '/' && j + 1 < n && t[j + 1] == '*'))
                        ++j;
                    Fill(out, i, j, kCssSelector);
                    i = j;
                }
                break;
            case kAtNested:
            case kAtFlat:
                // An at-rule's prelude ends at '{' or ';'. A nested at-rule's block is read as
                // rules with nested set, a flat one's block as declarations, and a ';' ends a rule
                // that has no block.
                if (c == '{') {
                    out[i++] = kCssOperator;
                    if (mode == kAtNested) {
                        nested = true;
                        mode = kSelector;
                    } else {
                        mode = kProperty;
                    }
                } else if (c == ';') {
                    out[i++] = kCssOperator;
                    mode = kSelector;
                } else if (IsDigit(c)) {
                    // A number runs on through letters, '.' and '%', so units stay with it:
                    // "600px" and "50%" are one token each.
                    size_t j = i + 1;
                    while (j < n && (IsCssIdent(t[j]) || t[j] == '.' || t[j] == '%')) ++j;
                    Fill(out, i, j, kCssNumber);
                    i = j;
                } else if (IsCssIdent(c)) {
                    const size_t j = CssWordEnd(t, i);
                    Fill(out, i, j, kCssValue);
                    i = j;
                } else {
                    out[i++] = kCssOperator;
                }
                break;
            case kProperty:
                if (c == ':') {
                    out[i++] = kCssOperator;
                    mode = kValue;
                } else if (c == '}') {
                    out[i++] = kCssOperator;
                    mode = kSelector;
                } else if (IsCssIdent(c) || c == '*') {
                    const size_t j = CssWordEnd(t, i);
                    Fill(out, i, j, kCssProperty);
                    i = j;
                } else {
                    out[i++] = kCssOperator;
                }
                break;
            default:  // kValue
                if (c == ';') {
                    out[i++] = kCssOperator;
                    mode = kProperty;
                } else if (c == '}') {
                    out[i++] = kCssOperator;
                    mode = kSelector;
                } else if (IsDigit(c) ||
                           ((c == '.' || c == '-' || c == '+') && i + 1 < n && IsDigit(t[i + 1]))) {
                    // A sign or dot joins a number only when a digit follows it directly, so
                    // "-2px" and ".5em" are numbers while "-webkit-box" is read as a word.
                    size_t j = i + 1;
                    while (j < n && (IsCssIdent(t[j]) || t[j] == '.' || t[j] == '%')) ++j;
                    Fill(out, i, j, kCssNumber);
                    i = j;
                } else if (IsCssIdent(c) || c == '#' || c == '!') {
                    const size_t j = CssWordEnd(t, i);
                    Fill(out, i, j, kCssValue);
                    i = j;
                } else {
                    out[i++] = kCssOperator;
                }
                break;
        }
    }
    return mode | (nested ? kCssNested : 0) | (comment ? kCssInComment : 0);
}

// ---- JavaScript ---------------------------------------------------------------------------

namespace {

// kJsAfterOperand sits above the two mode bits; it lets the next line decide whether a leading '/'
// divides or opens a pattern.
enum JsMode : std::uint8_t { kCode, kBlockComment, kTemplate };
constexpr std::uint8_t kJsModeMask = 3;
constexpr std::uint8_t kJsAfterOperand = 4;  // a slash here divides rather than opens a pattern

inline bool IsJsWord(unsigned char c) {
    return IsWord(c) || c == '$';
}

enum KeywordKind { kNotKeyword, kOperandKeyword, kOperatorKeyword };

KeywordKind Keyword(std::string_view w) {
    // Keywords after which an expression may follow (so a slash opens a pattern), and keywords
    // that are values themselves.
    static constexpr std::string_view kLeading[] = {
        "async",    "await",    "break",  "case",   "catch", "class",      "const",   "continue",
        "debugger", "default",  "delete", "do",     "else",  "export",     "extends", "finally",
        "for",      "function", "if",     "import", "in",    "instanceof", "let",     "new",
        "of",       "return",   "static", "switch", "throw", "try",        "typeof",  "var",
        "void",     "while",    "with",   "yield"};
    static constexpr std::string_view kValues[] = {"false", "null", "super",
                                                   "this",  "true", "undefined"};
    // A quick reject before the table scans: every listed word is 2 to 10 bytes long and starts
    // with a letter from 'a' to 'y'.
    if (w.size() < 2 || w.size() > 10 || w[0] < 'a' || w[0] > 'y') return kNotKeyword;
    // kLeading words return kOperatorKeyword, so a slash after return or typeof opens a pattern;
    // kValues words return kOperandKeyword, so a slash after this divides. Both are styled as
    // keywords.
    for (std::string_view k : kLeading)
        if (k == w) return kOperatorKeyword;
    for (std::string_view k : kValues)
        if (k == w) return kOperandKeyword;
    return kNotKeyword;
}

// End of a pattern literal whose slash is at i: after its flags, or n when it does not close.
size_t PatternEnd(std::string_view t, size_t i) {
    // Inside a [...] class a '/' does not close the pattern, and a backslash skips the next byte:
    // for /a[/]b/g starting at 0 the closing slash is at 6, and the flag g brings the result to 8.
    bool inClass = false;
    for (size_t j = i + 1; j < t.size(); ++j) {
        const char c = t[j];
        if (c == '\\') {
            ++j;
        } else if (c == '[') {
            inClass = true;
        } else if (c == ']') {
            inClass = false;
        } else if (c == '/' && !inClass) {
            ++j;
            while (j < t.size() && IsJsWord(t[j])) ++j;
            return j;
        }
    }
    return t.size();
}

}  // namespace

// Block comments and template literals may span lines and are kept in the mode bits; a line
// comment, quoted string or pattern literal ends with the line.
std::uint8_t TokenizeJs(std::string_view t, std::uint8_t state, std::uint8_t* out) {
    const size_t n = t.size();
    std::uint8_t mode = state & kJsModeMask;
    bool operand = state & kJsAfterOperand;
    size_t i = 0;
    while (i < n) {
        if (mode == kBlockComment) {
            bool open = true;
            const size_t j = BlockCommentEnd(t, i, open);
            if (!open) mode = kCode;
            Fill(out, i, j, kJsComment);
            i = j;
            continue;
        }
        if (mode == kTemplate) {
            size_t j = i;
            while (j < n && t[j] != '`') j += t[j] == '\\' ? 2 : 1;
            // A closing backtick ends the template, which then counts as an operand for a
            // following slash.
            if (j < n) {
                ++j;
                mode = kCode;
                operand = true;
            }
            // A backslash as the line's last byte moves j to n+1, so j is clamped before filling.
            j = std::min(j, n);
            Fill(out, i, j, kJsString);
            i = j;
            continue;
        }
        const unsigned char c = t[i];
        if (IsSpace(c)) {
            out[i++] = kDefault;
        } else if (c == '/' && i + 1 < n && t[i + 1] == '/') {
            Fill(out, i, n, kJsComment);
            i = n;
        } else if (c == '/' && i + 1 < n && t[i + 1] == '*') {
            Fill(out, i, i + 2, kJsComment);
            i += 2;
            mode = kBlockComment;
        } else if (c == '/' && !operand) {
            // A slash with no operand before it opens a pattern: after '(' or '=' it does, after a
            // name or ')' it divides.
            const size_t j = PatternEnd(t, i);
            Fill(out, i, j, kJsRegex);
            i = j;
            operand = true;
        } else if (c == '"' || c == '\'') {
            const size_t j = QuotedEnd(t, i);
            Fill(out, i, j, kJsString);
            i = j;
            operand = true;
        } else if (c == '`') {
            out[i++] = kJsString;
            mode = kTemplate;
        } else if (IsDigit(c) || (c == '.' && i + 1 < n && IsDigit(t[i + 1]))) {
            // After an 'e' or 'E' a sign stays in the number unless the number begins with 0x:
            // "1e+5" is one token, while in "0x1e+5" the number stops at "0x1e".
            size_t j = i + 1;
            while (j < n) {
                if (IsJsWord(t[j]) || t[j] == '.')
                    ++j;
                else if ((t[j] == '+' || t[j] == '-') && (t[j - 1] | 0x20) == 'e' &&
                         !((t[i + 1] | 0x20) == 'x'))
                    ++j;
                else
                    break;
            }
            Fill(out, i, j, kJsNumber);
            i = j;
            operand = true;
        } else if (IsJsWord(c)) {
            size_t j = i + 1;
            while (j < n && IsJsWord(t[j])) ++j;
            const KeywordKind kind = Keyword(t.substr(i, j - i));
            Fill(out, i, j, kind == kNotKeyword ? kJsIdentifier : kJsKeyword);
            operand = kind != kOperatorKeyword;
            i = j;
        } else {
            out[i++] = kJsOperator;
            // Of the operators only ')', ']' and '}' end an operand, so "a) / 2" divides while
            // "(/x/)" holds a pattern.
            operand = c == ')' || c == ']' || c == '}';
        }
    }
    return mode | (operand ? kJsAfterOperand : 0);
}

// ---- Regions ------------------------------------------------------------------------------

namespace {

// First occurrences of the schemes' start texts at or after a position that only moves forward,
// so a line is scanned a bounded number of times however many regions it holds.
class StartFinder {
  public:
    // next_ holds, for each scheme, the position of its start text found by the latest scan, or
    // npos when none lies ahead; known_ is false until the first scan.
    explicit StartFinder(std::string_view line) : line_(line) {}

    // The scheme (index) that opens a region in line[pos..], and where; false when none does.
    bool First(size_t pos, int& scheme, size_t& at) {
        // A scheme is rescanned only on the first call or when its cached start now lies before
        // pos. A cached npos stays valid because pos never moves back, and a start not found from
        // an earlier position cannot appear later.
        int stale = 0;
        bool need[kSchemes.size()];
        for (size_t s = 0; s < kSchemes.size(); ++s) {
            need[s] = !known_ || (next_[s] != npos && next_[s] < pos);
            if (need[s]) {
                next_[s] = npos;
                ++stale;
            }
        }
        known_ = true;
        // Only bytes holding '<' are tested, and the scan stops as soon as every stale scheme has
        // been found.
        for (size_t p = pos; stale > 0 && p < line_.size(); ++p) {
            p = Find(line_, p, '<');
            if (p == line_.size()) break;
            for (size_t s = 0; s < kSchemes.size(); ++s) {
                if (need[s] && line_.substr(p).starts_with(kSchemes[s].start)) {
                    next_[s] = p;
                    need[s] = false;
                    --stale;
                }
            }
        }
        for (size_t s = 0; s < kSchemes.size(); ++s) {
            if (next_[s] != npos) {
                scheme = static_cast<int>(s);
                at = next_[s];
                return true;
            }
        }
        return false;
    }

  private:
    static constexpr size_t npos = std::string_view::npos;
    std::string_view line_;
    size_t next_[kSchemes.size()] = {};
    bool known_ = false;
};

// Inner::kHtml, and any other value, goes to the HTML tokenizer.
std::uint8_t TokenizeInner(Inner inner, std::string_view text, std::uint8_t state,
                           std::uint8_t* out) {
    switch (inner) {
        case Inner::kCss:
            return TokenizeCss(text, state, out);
        case Inner::kJs:
            return TokenizeJs(text, state, out);
        default:
            return TokenizeHtml(text, state, out);
    }
}

}  // namespace

// A region may open and close several times in one line. The loop alternates between outer HTML up
// to the next start text and the inner tokenizer up to the matching end text.
LineState StyleLine(std::string_view line, LineState state, std::uint8_t* out) {
    const size_t n = line.size();
    StartFinder starts(line);
    size_t pos = 0;
    for (;;) {
        if (state.region == 0) {
            int scheme = 0;
            size_t at = 0;
            if (!starts.First(pos, scheme, at)) {
                // No region starts in the rest of the line, so outer HTML takes all of it and its
                // end state is kept for the next line.
                state.outer = TokenizeHtml(line.substr(pos), state.outer, out + pos);
                return state;
            }
            // The outer state outlives the region, so HTML resumes after the end text in the state
            // it had before the start text.
            state.outer = TokenizeHtml(line.substr(pos, at - pos), state.outer, out + pos);
            const Scheme& s = kSchemes[scheme];
            Fill(out, at, at + s.start.size(), s.marker);
            pos = at + s.start.size();
            state.region = static_cast<std::uint8_t>(scheme + 1);
            state.inner = 0;
        } else {
            const Scheme& s = kSchemes[state.region - 1];
            // The end text is found by a plain search, so it closes the region even inside an
            // inner string or comment.
            const size_t end = line.find(s.end, pos);
            if (end == std::string_view::npos) {
                // An unclosed region carries both its index and the inner state to the next line.
                state.inner = TokenizeInner(s.inner, line.substr(pos), state.inner, out + pos);
                return state;
            }
            // The inner state is dropped here because the region closes on this line.
            TokenizeInner(s.inner, line.substr(pos, end - pos), state.inner, out + pos);
            Fill(out, end, end + s.end.size(), s.marker);
            pos = end + s.end.size();
            state.region = 0;
            state.inner = 0;
        }
        // A region whose start text ends the line is returned with inner state 0 without running
        // the inner tokenizer on an empty rest. With no region open the loop runs once more, and
        // the outer step takes the empty rest.
        if (pos >= n && state.region != 0) return state;
    }
}

}  // namespace tarnwick::highlight
