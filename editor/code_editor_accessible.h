// What a screen reader sees of the code editor: its text, caret and selection, read and edited
// through Qt's accessibility interfaces, and the text changes and caret moves it is told about.
// Every offset is a UTF-16 index of the editor's text, found through the editor's line index, so
// no question costs more at the end of a long document than at its start.
#pragma once

#include <QAccessibleWidget>
#include <QObject>
#include <QString>
#include <optional>

#include "editor/accessibility_host.h"

namespace tarnwick {

// Makes Qt build a CodeEditorAccessible for every widget that is an AccessibilityHost (the
// CodeEditor and every subclass of it). Called by CodeEditor's constructor; installs the factory
// once per process.
void InstallCodeEditorAccessibility();

class CodeEditorAccessible : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface,
                             public QAccessibleValueInterface {
  public:
    explicit CodeEditorAccessible(AccessibilityHost& editor);

    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // Text. The selection is the editor's main selection; an empty one is no selection.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    // Lines are the document's lines, each with its line break; words, characters and sentences
    // are Qt's, looked for in the lines around the offset.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // Editable text: edits go through the editor as if typed there (line breaks become CR LF,
    // each edit is one undo step, the caret ends after the new text).
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

    // Value: the whole text; setting it replaces the whole text. There is no range or step.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

  private:
    AccessibilityHost& editor() const;  // after reporting what is still waiting
    QsciScintilla& Scintilla() const;   // the same, as the widget it is

    AccessibilityHost& host_;
    // Start and end (after its line break) of the line holding the offset, or false when there
    // is no such line.
    bool LineBounds(int line, int* start, int* end) const;
    int LineOfOffset(int offset) const;
    QString Around(int offset, int step, QAccessible::TextBoundaryType boundaryType,
                   int* startOffset, int* endOffset) const;
};

// Tells an active accessibility client about the editor's text changes (with their UTF-16
// offsets), caret moves and selection changes. The editor's before-insert and before-delete
// notifications give each change's place while the line index still describes the text around
// it; the report goes out once the change is done (at the next change, the next screen update,
// the next question to the accessible object, or the next turn of the event loop, whichever
// comes first).
class CodeEditorAccessibilityEvents : public QObject {
  public:
    explicit CodeEditorAccessibilityEvents(AccessibilityHost& editor);
    void Flush();  // reports the change still waiting, if any

  private:
    struct Change {
        bool insert = false;
        int index = 0;      // UTF-16 index of the change
        long position = 0;  // inserted: byte range, read once the insertion is done
        long length = 0;
        QString removed;
    };

    void OnModified(int position, int type, int length);
    void OnUpdateUi();

    AccessibilityHost& editor_;
    QsciScintilla& widget_;
    std::optional<Change> pending_;
    bool flushQueued_ = false;
    int caret_ = -1;
    int selStart_ = 0;
    int selEnd_ = 0;
};

}  // namespace tarnwick
