// The document's UTF-8 read as text, the same way wherever the editor's bytes are read.
#pragma once

#include <QString>

namespace tarnwick {

// The document's UTF-8 as text. A U+FEFF at the start is a character of the text like any other
// (Qt's plain UTF-8 decoding would drop it as a byte-order mark).
QString DocumentUtf8ToText(const char* bytes, qsizetype size);

}  // namespace tarnwick
