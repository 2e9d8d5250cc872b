#include "editor/insert_snippet.h"

#include "editor/code_editor.h"

namespace tarnwick {

bool IsBlankLine(std::string_view utf8) {
    // Every byte of a multi-byte UTF-8 sequence is at least 0x80, so a byte test is a character
    // test here.
    for (const char c : utf8)
        if (static_cast<unsigned char>(c) > 0x20) return false;
    return true;
}

void SynMemoDelete(CodeEditor& editor) {
    const std::vector<CodeEditor::LineRun> runs = editor.FindLineRuns(&IsBlankLine);
    if (runs.empty()) return;
    editor.DeleteLineRuns(runs);
}

void InsertSnippet(CodeEditor& editor, const QString& snippet) {
    {
        CodeEditor::UndoStep step(editor);
        editor.SetSelText(snippet);
        SynMemoDelete(editor);
    }
    editor.SetSelStart(editor.TextLength());
    editor.SetSelLength(0);
}

}  // namespace tarnwick
