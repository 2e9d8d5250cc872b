/*
 * Turns a recipe into a starter text in one language. Each line first has its language pairs
 * resolved, then its indentation places it in a tree: Build steps hold MEMBER=VALUE overrides, ~
 * edits and @before slots, and slots hold inner steps and literal lines. Only after the whole
 * recipe is parsed are the steps rendered depth first. Each builder's snippet is edited and
 * stripped of blank lines, and its inner steps are put before their anchor lines. Every error is a
 * RecipeError that names a recipe line.
 */
#include "starters/recipe.h"

#include <memory>
#include <vector>

#include "snippets/errors.h"
#include "snippets/registry.h"
#include "snippets/text_utf.h"

namespace tarnwick {
namespace {

struct Node;

// The place inside a step's snippet where the inner steps go: before the first line that is
// exactly `anchor`.
struct Slot {
    // Compared with a whole snippet line, indentation included, so an anchor such as "
    // </div>" must be quoted to keep its blanks.
    std::u16string anchor;
    int line = 0;  // of the recipe, for messages
    std::vector<std::unique_ptr<Node>> children;
};

struct Node {
    int line = 0;
    std::u16string literal;  // a literal line, when `builder` is null
    const BuilderEntry* builder = nullptr;
    FieldValues values;
    // Old and new text pairs, applied in recipe order, each to its first occurrence, so a later
    // edit sees the result of earlier ones.
    std::vector<std::pair<std::u16string, std::u16string>> edits;
    std::vector<Slot> slots;
};

[[noreturn]] void Fail(int line, const std::string& what) {
    throw RecipeError("line " + std::to_string(line) + ": " + what);
}

// {{中文|English}} -> the one of `language`.
std::string PickLanguage(std::string_view line, RecipeLanguage language, int lineNo) {
    std::string out;
    std::size_t at = 0;
    while (true) {
        const std::size_t open = line.find("{{", at);
        if (open == std::string_view::npos) break;
        const std::size_t bar = line.find('|', open);
        const std::size_t close = line.find("}}", open);
        // Each {{ needs a | and then }} after it: "{{a}}" and "{{a}}|b" both fail.
        if (bar == std::string_view::npos || close == std::string_view::npos || bar > close)
            Fail(lineNo, "{{ without |...}}");
        out.append(line.substr(at, open - at));
        out.append(language == RecipeLanguage::Chinese ? line.substr(open + 2, bar - open - 2)
                                                       : line.substr(bar + 1, close - bar - 1));
        at = close + 2;
    }
    out.append(line.substr(at));
    return out;
}

// A double-quoted text (backslash escapes \" and \\) or a word up to the next blank.
std::string ReadValue(std::string_view text, std::size_t& at, int lineNo) {
    std::string value;
    // An unquoted value ends at the next blank, so "Name= x" gives Name an empty text and then
    // fails on x, which has no =.
    if (at < text.size() && text[at] == '"') {
        for (++at; at < text.size() && text[at] != '"'; ++at) {
            // A backslash keeps the next character whatever it is, so "a \"b\"" reads as a "b",
            // and \n reads as n. Bytes are copied unchanged, so UTF-8 passes through.
            if (text[at] == '\\' && at + 1 < text.size()) ++at;
            value += text[at];
        }
        if (at >= text.size()) Fail(lineNo, "unterminated quote");
        ++at;
    } else {
        while (at < text.size() && text[at] != ' ') value += text[at++];
    }
    return value;
}

std::unique_ptr<Node> ParseStep(std::string_view text, int lineNo) {
    auto node = std::make_unique<Node>();
    node->line = lineNo;
    std::size_t at = text.find(' ');
    const std::string name(text.substr(0, at));
    node->builder = FindBuilder(name);
    if (!node->builder) Fail(lineNo, "unknown builder " + name);
    // Any member the step leaves out keeps the page's initial text; a member given twice keeps its
    // last value.
    node->values = InitialValues(*node->builder->page);
    while (at != std::string_view::npos && at < text.size()) {
        while (at < text.size() && text[at] == ' ') ++at;
        if (at >= text.size()) break;
        const std::size_t eq = text.find('=', at);
        if (eq == std::string_view::npos) Fail(lineNo, "expected MEMBER=VALUE");
        const std::string member(text.substr(at, eq - at));
        const int index = node->builder->page->FieldIndex(member);
        if (index < 0) Fail(lineNo, name + " has no member " + member);
        at = eq + 1;
        node->values[std::size_t(index)] = FromUtf8(ReadValue(text, at, lineNo));
    }
    return node;
}

bool IsBlank(std::u16string_view line) {
    // Every character up to and including the blank counts, so an empty line or one of control
    // characters alone is blank.
    for (const char16_t c : line)
        if (c > u' ') return false;
    return true;
}

std::vector<std::u16string> Lines(std::u16string_view text) {
    std::vector<std::u16string> lines;
    std::size_t at = 0;
    // The <= yields a final empty line when the text ends in CR LF, and one empty line for empty
    // text. A lone LF does not split a line.
    while (at <= text.size()) {
        std::size_t end = text.find(u"\r\n", at);
        if (end == std::u16string_view::npos) end = text.size();
        lines.emplace_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

void Render(const Node& node, std::vector<std::u16string>& out);

void RenderAll(const std::vector<std::unique_ptr<Node>>& nodes, std::vector<std::u16string>& out) {
    for (const auto& n : nodes) Render(*n, out);
}

void Render(const Node& node, std::vector<std::u16string>& out) {
    // Literal lines skip the blank filter, so a bare | gives an empty output line.
    if (!node.builder) {
        out.push_back(node.literal);
        return;
    }
    std::u16string snippet;
    try {
        // A builder's UserError becomes a RecipeError at the step's line, prefixed with the
        // builder name.
        snippet = node.builder->build(node.values);
    } catch (const UserError& e) {
        Fail(node.line, std::string(node.builder->name) + ": " + ToUtf8(e.text()));
    }
    for (const auto& [from, to] : node.edits) {
        const std::size_t at = snippet.find(from);
        if (at == std::u16string::npos)
            Fail(node.line, "edit text not in snippet: " + ToUtf8(from));
        snippet.replace(at, from.size(), to);
    }
    std::vector<std::u16string> lines;
    // Blank lines are dropped before the anchors are looked up, so an anchor can never be a blank
    // line.
    for (std::u16string& line : Lines(snippet))
        if (!IsBlank(line)) lines.push_back(std::move(line));
    std::vector<std::size_t> slotLine;
    for (const Slot& slot : node.slots) {
        std::size_t i = 0;
        while (i < lines.size() && lines[i] != slot.anchor) ++i;
        if (i == lines.size())
            Fail(slot.line, "no line \"" + ToUtf8(slot.anchor) + "\" in snippet");
        slotLine.push_back(i);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Children go before the anchor line, and the first matching line wins. Two slots on one
        // line render in the order of their @before lines.
        for (std::size_t s = 0; s < node.slots.size(); ++s)
            if (slotLine[s] == i) RenderAll(node.slots[s].children, out);
        out.push_back(lines[i]);
    }
}

}  // namespace

StarterText BuildStarter(std::string_view recipe, RecipeLanguage language) {
    StarterText result;
    std::vector<std::unique_ptr<Node>> top;
    std::vector<Node*> open;  // open[k]: the step the statements of level k + 1 belong to
    int lineNo = 0;
    std::size_t at = 0;
    while (at < recipe.size()) {
        std::size_t end = recipe.find('\n', at);
        if (end == std::string_view::npos) end = recipe.size();
        std::string_view raw = recipe.substr(at, end - at);
        at = end + 1;
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        const std::string line = PickLanguage(raw, language, lineNo);
        const std::size_t indent = line.find_first_not_of(' ');
        // Only blanks count as indentation: a line of blanks or a # comment is skipped, while a
        // tab-indented line reaches the statement test and fails.
        if (indent == std::string::npos || line[indent] == '#') continue;
        if (indent % 2 != 0) Fail(lineNo, "indentation is not a multiple of two blanks");
        const std::size_t level = indent / 2;
        // Only Build steps push onto open. After a top-level step, indent 2 gives level 1 with
        // open[0] as parent, and indent 4 fails. The resize then closes every step a dedent ends.
        if (level > open.size()) Fail(lineNo, "indented deeper than the step above");
        open.resize(level);
        Node* parent = level == 0 ? nullptr : open.back();
        const std::string_view text = std::string_view(line).substr(indent);

        const auto addTo = [&](std::unique_ptr<Node> node) -> Node* {
            Node* added = node.get();
            if (!parent) {
                top.push_back(std::move(node));
            } else {
                // Inner lines go into the latest slot, so an @before must come first; each later
                // @before sends the lines after it to the new slot.
                if (parent->slots.empty()) Fail(lineNo, "an inner step needs an @before first");
                parent->slots.back().children.push_back(std::move(node));
            }
            return added;
        };

        if (text.starts_with("name:") || text.starts_with("summary:")) {
            if (parent) Fail(lineNo, "name and summary stand at the top level");
            const std::size_t colon = text.find(':');
            std::string value(text.substr(colon + 1));
            // Blanks after the colon are removed; a repeated name or summary line replaces the
            // earlier one.
            value.erase(0, value.find_first_not_of(' '));
            (text.starts_with("name:") ? result.name : result.summary) = value;
        } else if (text.starts_with("@before ")) {
            if (!parent) Fail(lineNo, "@before belongs inside a step");
            std::size_t from = 8;
            Slot slot;
            slot.anchor = FromUtf8(ReadValue(text, from, lineNo));
            slot.line = lineNo;
            parent->slots.push_back(std::move(slot));
        } else if (text.starts_with("~ ")) {
            if (!parent) Fail(lineNo, "an edit belongs inside a step");
            // "~ OLD =>" at the end of a line removes OLD.
            std::size_t arrow = text.find(" => ");
            // "~ a =>" has 6 characters, so arrow is 3 and arrow + 4 is 7, past the end; NEW is
            // then empty and the edit removes "a". OLD cannot hold " => ", since the first one
            // found ends it.
            if (arrow == std::string_view::npos && text.ends_with(" =>")) arrow = text.size() - 3;
            if (arrow == std::string_view::npos) Fail(lineNo, "an edit is ~ OLD => NEW");
            parent->edits.emplace_back(
                FromUtf8(text.substr(2, arrow - 2)),
                FromUtf8(arrow + 4 <= text.size() ? text.substr(arrow + 4) : std::string_view()));
        } else if (text.starts_with("| ") || text == "|") {
            auto node = std::make_unique<Node>();
            node->line = lineNo;
            node->literal = FromUtf8(text.size() > 2 ? text.substr(2) : std::string_view());
            addTo(std::move(node));
        } else if (text.starts_with("Build")) {
            open.push_back(addTo(ParseStep(text, lineNo)));
        } else {
            Fail(lineNo, "not a statement: " + std::string(text));
        }
    }
    if (result.name.empty() || result.summary.empty()) Fail(lineNo, "name or summary missing");

    std::vector<std::u16string> lines;
    RenderAll(top, lines);
    if (lines.empty()) Fail(lineNo, "no step");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) result.text += u"\r\n";
        result.text += lines[i];
    }
    return result;
}

}  // namespace tarnwick
