// The editor's font, shared by the editor, its margin and its highlighter.
#pragma once

#include <QFont>

namespace tarnwick {

// "Courier New" 10 pt when installed, else a metric-compatible monospace (Liberation Mono), else
// the system's fixed font. A CJK-capable monospace is registered as its substitute so that Chinese
// text shows.
QFont EditorFont();

}  // namespace tarnwick
