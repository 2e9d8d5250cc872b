// tarnwick-check: the page check on saved pages, in the form compilers and linters print, so that
// editors and CI read it.
#pragma once

#include <QString>
#include <ostream>
#include <string>
#include <vector>

namespace tarnwick {

// Exit codes of tarnwick-check.
inline constexpr int kCheckClean = 0;   // no error found (warnings may have been printed)
inline constexpr int kCheckErrors = 1;  // at least one error found
inline constexpr int kCheckUsage = 2;   // no file, an unknown option, or a file not read

// Runs `tarnwick-check` with `args` (without the program name): checks each FILE as it is and
// prints each problem to `out` as "FILE:LINE:COLUMN: severity: message [rule]" (UTF-8), lines and
// columns of the file. A file that cannot be read or is not UTF-8 is named on `err` and the
// others are still checked. Swatch letters come from the style sheets in html/css beside each
// file, else from those in `shippedCssDir`, else the shipped theme's (a and b).
int RunCheckCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                const QString& shippedCssDir);

}  // namespace tarnwick
