/*
 * Reads and restores the editor's lasting state through Scintilla messages. Loading text resets
 * the undo history and the save point. The selection is converted between Scintilla's byte
 * positions and UTF-16 indexes, and the top line between display lines and document lines.
 */
#include "editor/editor_state.h"

#include <QByteArray>
#include <algorithm>

#include "editor/code_editor.h"

namespace tarnwick {

namespace {
using Sci = QsciScintillaBase;
}

void LoadEditorText(CodeEditor& editor, QByteArrayView utf8) {
    // SCI_SETTEXT reads a C string: the bytes go in by length instead, so a NUL stays too.
    editor.SendScintilla(Sci::SCI_CLEARALL);
    editor.SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
    editor.AppendUtf8(utf8);
    // Loading is no step to undo.
    editor.SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
    // The save point is set after the undo history is emptied, so the freshly loaded text counts
    // as unmodified; the caret then goes to the document's start.
    editor.SendScintilla(Sci::SCI_SETSAVEPOINT);
    editor.SendScintilla(Sci::SCI_GOTOPOS, 0UL);
}

void MarkEditorSaved(CodeEditor& editor) {
    editor.SendScintilla(Sci::SCI_SETSAVEPOINT);
}

EditorSelection Selection(const CodeEditor& editor) {
    // Scintilla reports anchor and caret as byte positions; IndexFromPosition turns each into a
    // UTF-16 index, and the anchor stays after the caret for a backward selection.
    return {editor.IndexFromPosition(editor.SendScintilla(Sci::SCI_GETANCHOR)),
            editor.IndexFromPosition(editor.SendScintilla(Sci::SCI_GETCURRENTPOS))};
}

void SetSelection(CodeEditor& editor, EditorSelection selection) {
    editor.SendScintilla(Sci::SCI_SETSEL,
                         static_cast<unsigned long>(editor.PositionFromIndex(selection.anchor)),
                         editor.PositionFromIndex(selection.caret));
}

int FirstVisibleLine(const CodeEditor& editor) {
    // SCI_GETFIRSTVISIBLELINE counts display lines, which differ from document lines when lines
    // wrap or fold, so the result is mapped back to a document line.
    const long shown = editor.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
    return int(
        editor.SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(shown)));
}

void SetFirstVisibleLine(CodeEditor& editor, int line) {
    // A negative line is clamped to 0 before it is mapped to a display line.
    const long shown = editor.SendScintilla(Sci::SCI_VISIBLEFROMDOCLINE,
                                            static_cast<unsigned long>(std::max(0, line)));
    editor.SendScintilla(Sci::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(shown));
}

}  // namespace tarnwick
