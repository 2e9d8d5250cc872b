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
    // After every run the text holds no blank line, so the only lines that can be blank now are
    // the ones changed since (the snippet's among them): only those are looked at. Deleting whole
    // lines makes no new blank line, so once they are gone nothing is left to look at.
    const std::vector<CodeEditor::LineRun> runs =
        editor.FindLineRuns(&IsBlankLine, editor.TouchedLines());
    editor.DeleteLineRuns(runs);
    editor.ForgetTouchedLines();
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
