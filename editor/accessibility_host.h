// What the accessible object and the change reports need of an editor, and nothing more: its
// QScintilla widget, the UTF-16 indexes of its text, a way to edit it as if typed, and the road
// by which events reach the accessibility client. The editor implements it; the accessibility
// layer knows the editor only through it, so neither needs the other's internals.
#pragma once

#include <QString>

class QAccessibleEvent;
class QsciScintilla;

namespace tarnwick {

class AccessibilityHost {
  public:
    virtual QsciScintilla* Widget() const = 0;  // the editor itself

    // Byte position <-> UTF-16 index of the document (see CodeEditor).
    virtual int IndexFromPosition(long pos) const = 0;
    virtual long PositionFromIndex(int index) const = 0;
    virtual int TextLength() const = 0;
    // Replaces the UTF-16 range [from, to) with the text as if typed (line breaks become CR LF,
    // one undo step, the caret after the new text).
    virtual void ReplaceRange(int from, int to, const QString& text) = 0;

    virtual bool AccessibilityActive() const = 0;  // a client is listening
    // Reports a change still waiting for its end to an active client (before any question about
    // the text is answered).
    virtual void FlushAccessibilityEvents() = 0;
    // Hands an event to the accessibility client.
    virtual void ReportAccessibilityEvent(QAccessibleEvent* event) = 0;

  protected:
    ~AccessibilityHost() = default;
};

}  // namespace tarnwick
