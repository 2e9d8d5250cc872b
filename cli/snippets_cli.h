// The command-line front on the builder registry: every builder, scriptable.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tarnwick {

// Exit codes of tarnwick-snippets.
inline constexpr int kExitOk = 0;
inline constexpr int kExitBuilderError = 1;  // the builder refused its fields (e.g. grid columns)
inline constexpr int kExitUsage = 2;         // unknown builder or member, malformed argument
inline constexpr int kExitOutputError = 1;   // the output could not be written in full

// Runs `tarnwick-snippets` with `args` (without the program name), all UTF-8. The snippet goes to
// `out` as UTF-8, byte for byte; messages go to `err`. Nothing is written to `out` on failure.
// When `out` fails, a message goes to `err` and the result is kExitOutputError.
int RunSnippetsCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tarnwick
