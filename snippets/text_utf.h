// UTF-8 <-> UTF-16 for the edges of the program (command line, exception texts).
#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

// Unpaired surrogates become U+FFFD.
std::string ToUtf8(std::u16string_view text);
// Invalid sequences become U+FFFD.
std::u16string FromUtf8(std::string_view text);

}  // namespace tarnwick
