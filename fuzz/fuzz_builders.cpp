// Every builder on random records (any UTF-16, lone surrogates included): no crash, a snippet that
// begins and ends with CR LF, no lone CR or LF unless a field brought one in, and every free-text
// field placed verbatim.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "snippets/errors.h"
#include "snippets/registry.h"
#include "snippets/text_utf.h"

namespace {

using tarnwick::BuilderEntry;
using tarnwick::FieldValues;
using tarnwick::Text;

// The fields each builder places as given: with every other field at its initial text, a marker
// put into the field shows up in the snippet. Found once, by trying.
std::vector<std::vector<bool>> FindFreeTextFields() {
    const Text marker = u"\u27E6fz7\u27E7";
    std::vector<std::vector<bool>> free;
    for (const BuilderEntry& b : tarnwick::Builders()) {
        std::vector<bool>& fields = free.emplace_back(b.page->fields.size(), false);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            FieldValues values = InitialValues(*b.page);
            values[i] = marker;
            try {
                fields[i] = b.build(values).find(marker) != Text::npos;
            } catch (const tarnwick::UserError&) {
            }
        }
    }
    return free;
}

bool HasLoneBreak(const Text& s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == u'\r' && (i + 1 == s.size() || s[i + 1] != u'\n')) return true;
        if (s[i] == u'\n' && (i == 0 || s[i - 1] != u'\r')) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using tarnwick::fuzz::Fail;
    static const std::vector<std::vector<bool>> freeText = FindFreeTextFields();
    const std::vector<BuilderEntry>& builders = tarnwick::Builders();

    tarnwick::fuzz::Input in(data, size);
    const std::size_t which = in.Byte() % builders.size();
    const BuilderEntry& b = builders[which];
    const std::string name(b.name);

    // Each field: its initial text, one of its items, or random text.
    FieldValues values = InitialValues(*b.page);
    // The verbatim test holds while the fields that steer the snippet (choices, numbers) keep
    // their initial texts.
    bool steeringInitial = true;
    bool breakIn = false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto& field = b.page->fields[i];
        const std::uint8_t how = in.Byte();
        if (!field.choices.empty() && how % 4 != 3) {
            const std::size_t item = how / 4 % (field.choices.size() + 1);
            if (item > 0) values[i] = Text(field.choices[item - 1]);
        } else if (how % 2 == 1 || !field.choices.empty()) {
            values[i] = in.Text(24);
        }
        if (!freeText[which][i] && values[i] != field.initial) steeringInitial = false;
        breakIn |= values[i].find_first_of(u"\r\n") != Text::npos;
    }

    Text snippet;
    try {
        snippet = b.build(values);
    } catch (const tarnwick::UserError&) {
        return 0;  // a conversion the builder refused (the grid's columns)
    }
    if (snippet.size() < 2 || snippet.compare(0, 2, u"\r\n") != 0 ||
        snippet.compare(snippet.size() - 2, 2, u"\r\n") != 0)
        Fail(name + ": the snippet does not begin and end with CR LF");
    if (!breakIn && HasLoneBreak(snippet)) Fail(name + ": a lone CR or LF in the snippet");
    if (steeringInitial) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            const auto& field = b.page->fields[i];
            // An item of the list may be a tested text (the image's "no alignment"), placed
            // differently or not at all.
            const bool item = std::find(field.choices.begin(), field.choices.end(), values[i]) !=
                              field.choices.end();
            if (freeText[which][i] && !item && !values[i].empty() &&
                snippet.find(values[i]) == Text::npos)
                Fail(name + ": field " + std::string(b.page->fields[i].member) +
                     " is not in the snippet as given");
        }
    }
    return 0;
}
