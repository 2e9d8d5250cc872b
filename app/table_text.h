// The tables' texts as QString: captions are UTF-16 (snippets/ has no Qt), control names Latin-1.
#pragma once

#include <QString>
#include <string_view>

namespace tarnwick {

inline QString Q(std::u16string_view text) {
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

inline QString Q(std::string_view name) {
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

}  // namespace tarnwick
