// What of the editor's state outlives a run: the text as the document's bytes, the selection and
// the first line on screen, and whether the text is the one last saved (the document's save
// point). Read and put back without going through UTF-16.
#pragma once

#include <QByteArrayView>

namespace tarnwick {

class CodeEditor;

// Replaces the whole text by `utf8` (taken byte for byte), with no undo history; the editor's save
// point is there.
void LoadEditorText(CodeEditor& editor, QByteArrayView utf8);

// The text counts as saved from now on (the editor's save point).
void MarkEditorSaved(CodeEditor& editor);

// The selection's anchor and caret as UTF-16 indexes (the caret may lie before the anchor).
struct EditorSelection {
    int anchor = 0;
    int caret = 0;
};
EditorSelection Selection(const CodeEditor& editor);
void SetSelection(CodeEditor& editor, EditorSelection selection);

int FirstVisibleLine(const CodeEditor& editor);  // a document line, from 0
void SetFirstVisibleLine(CodeEditor& editor, int line);

}  // namespace tarnwick
