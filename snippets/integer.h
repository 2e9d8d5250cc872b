// The whole-number reading used for the grid's column count.
#pragma once

#include <cstdint>

#include "snippets/errors.h"

namespace tarnwick {

// Reads `text` as a signed 32-bit whole number: leading blanks, an optional + or - sign, then
// decimal digits, or hexadecimal digits after a $, x, X, 0x or 0X prefix, up to the end of the
// text. Anything else (empty, trailing characters, out of range) throws UserError with the text
// "''<text>'' is not a valid integer value".
std::int32_t StrToInt(TextView text);

}  // namespace tarnwick
