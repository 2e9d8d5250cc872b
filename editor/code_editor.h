// The code editor of the main window: a thin layer over QsciScintilla that offers the few text
// operations the program uses, counted in UTF-16 units.
#pragma once

#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QAccessibleEvent>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/accessibility_host.h"
#include "editor/document_text.h"
#include "editor/touched_ranges.h"

class QKeyEvent;
class QTimer;

namespace tarnwick {

class MultiSchemeLexer;
class CodeEditorAccessibilityEvents;

// The editor. Text model: a list of lines joined by CR LF, no line break after the last line.
// Character indexes count UTF-16 units, each line break counting two; QScintilla's byte positions
// never leave this class. Typed Enter and pasted text give CR LF, and SetSelText converts lone CR
// or LF; a lone CR or LF that came in through QsciScintilla's own interface (setText, insert, ...)
// stays, and then counts as one unit and breaks a line, exactly as the editor counts it, so that
// Text, TextLength, the lines and every index agree. Every index is clamped into the text and
// moved off the middle of a surrogate pair or of a CR LF to the start of that pair.
//
// Insert and delete notifications of the underlying editor are always off: QScintilla answers
// each one by counting the characters from the start of the document to the change. What an
// accessibility client is told comes from CodeEditorAccessibilityEvents instead, which needs only
// the before-insert and before-delete notifications. QsciScintilla's textChanged() and
// linesChanged() therefore never fire; nothing here depends on them.
class CodeEditor : public QsciScintilla, public AccessibilityHost {
    Q_OBJECT

  public:
    explicit CodeEditor(QWidget* parent = nullptr);  // applies all the editor settings
    ~CodeEditor() override;

    void SetSelText(const QString& text);  // replaces the selection / inserts at the caret
    // Empties the editor and its undo history (as Clear), then puts the text in as SetSelText
    // would, as one undo step, caret and view at the start: how a page or a starter is opened.
    void OpenText(const QString& text);
    // The same from UTF-8: valid UTF-8 with CR LF line breaks only and no noncharacter goes in
    // byte for byte, without a round through UTF-16; anything else is decoded as the editor's
    // text is (invalid bytes as U+FFFD) and converted as OpenText converts it.
    void OpenUtf8(QByteArrayView utf8);
    // Appends UTF-8 byte for byte (a NUL too), as the text of a session or file is put back.
    void AppendUtf8(QByteArrayView utf8);
    QString SelText() const;          // the selected text, line breaks as in the document
    QString Text() const;             // lines joined by their line breaks, none after the last
    int TextLength() const override;  // Text().size() without building it

    // An empty editor has no lines (its Text is empty); a text ending in a line break has an
    // empty last line.
    int LineCount() const;
    QString Line(int i) const;  // without its line break; empty for an index out of range
    void DeleteLine(int i);     // later lines move up by one; out of range: nothing happens
    void DeleteLines(int first, int count);  // lines first .. first + count - 1, as one change

    // Consecutive lines whose UTF-8 text (without line break) satisfies the test, as first and
    // last line number, in ascending order. One pass over the document, or over the given line
    // ranges only (ascending, not overlapping).
    struct LineRun {
        int first;
        int last;
        bool operator==(const LineRun&) const = default;
    };
    std::vector<LineRun> FindLineRuns(bool (*test)(std::string_view utf8)) const;
    std::vector<LineRun> FindLineRuns(bool (*test)(std::string_view utf8),
                                      const std::vector<LineRun>& within) const;

    // The lines whose text any change has touched since ForgetTouchedLines() (typing, undo and
    // redo, QScintilla's own interface, deletions), each with the line on either side, ascending
    // and not overlapping. Every line when the changes were too scattered to follow one by one,
    // when the document was replaced, and for an editor that has not forgotten yet. A line no
    // change touched still has the text it had when they were forgotten.
    std::vector<LineRun> TouchedLines() const;
    void ForgetTouchedLines();
    // Deletes the lines of runs as found by FindLineRuns (ascending, not touching).
    void DeleteLineRuns(const std::vector<LineRun>& runs);

    void SetSelStart(int index);  // UTF-16 index; caret there, selection anchored there
    void SetSelLength(int n);     // selection from SelStart over n units; 0: nothing selected
    int SelStart() const;         // UTF-16 index of the selection start
    int SelLength() const;
    void SelectAll();        // caret at the end, selection stays
    void CopyToClipboard();  // selected text as plain text; nothing selected: nothing happens
    void Clear();            // empties text and undo/redo history

    // The document's bytes as UTF-8, line breaks as stored, read-only, in one run. Valid until the
    // next change of the text; for a search, which needs them in one piece, never to keep.
    QByteArrayView Utf8() const;
    // The same bytes where they lie: the runs before and after the editor's buffer gap, valid
    // until the next change. Utf8() makes them one run by moving the gap to the end, and the next
    // insertion elsewhere then moves the text back; whoever copies or walks the text reads these.
    struct Utf8Runs {
        QByteArrayView first, second;
        qsizetype size() const { return first.size() + second.size(); }
        char at(qsizetype i) const {
            return i < first.size() ? first[i] : second[i - first.size()];
        }
        QByteArray Mid(qsizetype from, qsizetype to) const;  // bytes [from, to), copied
        QByteArray Joined() const { return Mid(0, size()); }
    };
    Utf8Runs Utf8InPlace() const;
    QByteArray Utf8Copy() const { return Utf8InPlace().Joined(); }

    MultiSchemeLexer* Highlighter() const { return lexer_; }

    // Byte position <-> UTF-16 index of the document.
    int IndexFromPosition(long pos) const override;
    long PositionFromIndex(int index) const override;

    // Sends an active accessibility client the report of a text change still waiting for its end.
    void FlushAccessibilityEvents() override;
    bool AccessibilityActive() const override { return accessible_; }  // a client is listening
    // Makes `text` the editor's accessible description and tells the client so, also when it is
    // the same text again: how a message about the text under the caret is announced.
    void AnnounceDescription(const QString& text);

    // Groups every change until it ends into one undo step.
    class UndoStep {
      public:
        explicit UndoStep(CodeEditor& editor);
        ~UndoStep();
        UndoStep(const UndoStep&) = delete;
        UndoStep& operator=(const UndoStep&) = delete;

      private:
        CodeEditor& editor_;
    };

  signals:
    // The text changed: typing, an insertion, undo or redo, Clear, or QScintilla's own interface.
    // Raised once after the changes of one turn of the event loop, never inside a change.
    void Changed();

  protected:
    // Hands an event to the accessibility client (Qt's bridge to it). Called by the accessibility
    // layer through AccessibilityHost; a subclass may listen in.
    void ReportAccessibilityEvent(QAccessibleEvent* event) override;

  private:
    class AccessibilityWatch;

    // For the accessible object, through AccessibilityHost only.
    QsciScintilla* Widget() const override;
    void ReplaceRange(int from, int to, const QString& text) override;

    void ApplySettings();
    // Runs `insert` with word wrap off when `bytes` are many (see SetSelText).
    void InsertUnwrapped(qsizetype bytes, const std::function<void()>& insert);
    void OpenBytes(QByteArrayView bytes);  // as stored: OpenText's and OpenUtf8's end
    void ApplyModEventMask();
    void UpdateGutterWidth();
    long DocLength() const;
    const char* DocBytes() const;
    void OnModified(int position, int type, int length);
    void MoveGapToCaret();
    void ScanLines(long first, long last, bool (*test)(std::string_view),
                   std::vector<LineRun>& runs) const;

    MultiSchemeLexer* lexer_ = nullptr;  // child of the editor
    std::unique_ptr<AccessibilityWatch> watch_;
    bool accessible_;                                      // an accessibility client is active
    CodeEditorAccessibilityEvents* a11yEvents_ = nullptr;  // child of the editor
    int gutterDigits_ = 0;
    bool changeQueued_ = false;  // a Changed() is on its way
    TouchedRanges touched_;
    void* touchedDocument_ = nullptr;  // the document the touched ranges describe
    QTimer* gapTimer_ = nullptr;       // child of the editor: the caret has come to rest
    long lastChange_ = 0;              // where the text last changed: the styles' gap is there
};

}  // namespace tarnwick
