// The one way a built snippet enters the editor.
#pragma once

#include <QString>
#include <string_view>

namespace tarnwick {

class CodeEditor;

// True when every character of the line (UTF-8, without its line break) is at most U+0020, the
// empty line included. A no-break space or an ideographic space makes the line non-blank.
bool IsBlankLine(std::string_view utf8);

// Deletes every blank line of the whole text. It looks only at the lines changed since its last
// run (the editor keeps track of them), which holds every blank line there can be.
void SynMemoDelete(CodeEditor& editor);

// Replaces the selection with the snippet (or inserts it at the caret), deletes every blank line
// and puts the caret after the last character with nothing selected. The insertion and the
// deletions are one undo step.
void InsertSnippet(CodeEditor& editor, const QString& snippet);

}  // namespace tarnwick
