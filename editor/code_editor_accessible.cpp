/*
 * Exposes a QScintilla-based code editor to Qt's accessibility framework and reports its text
 * changes, caret moves and selection changes. A factory installed once per process builds a
 * CodeEditorAccessible for any widget that is an AccessibilityHost. That object answers text,
 * selection, caret, geometry, editing and value questions. It converts between the UTF-16 offsets
 * that clients use and Scintilla's byte positions through the host's IndexFromPosition and
 * PositionFromIndex. Every answer goes through editor(), which first sends any change event still
 * waiting. CodeEditorAccessibilityEvents records each change from Scintilla's before-insert and
 * before-delete notifications and reports it later through the host.
 */
#include "editor/code_editor_accessible.h"

#include <Qsci/qsciscintilla.h>

#include <QAccessibleEvent>
#include <QFontMetrics>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "editor/document_text.h"

namespace tarnwick {

namespace {

using Sci = QsciScintillaBase;

// How far around an offset characters, words and sentences are looked for: a bound that keeps a
// question about a megabyte-long line cheap.
constexpr int kReach = 4096;

// Qt asks with the object's class name and then with each of its base classes' names, the
// object's own first; the host is recognised by what it is, whatever it is called.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    // Returning null for objects this factory does not handle lets Qt go on to its other factories
    // and its built-in interfaces.
    if (!object || !object->isWidgetType()) return nullptr;
    if (auto* host = dynamic_cast<AccessibilityHost*>(object))
        return new CodeEditorAccessible(*host);
    return nullptr;
}

// Reads Scintilla's bytes [from, to) as text, or returns an empty string when the range is empty
// or reversed. SCI_GETTEXTRANGE writes the range plus a terminating NUL, so the buffer has one
// spare byte. For example, from 10 and to 14 give a 5-byte buffer, and 4 bytes are decoded.
QString RangeText(const QsciScintilla& editor, long from, long to) {
    if (to <= from) return QString();
    QByteArray bytes(to - from + 1, '\0');
    editor.SendScintilla(Sci::SCI_GETTEXTRANGE, from, to, bytes.data());
    return DocumentUtf8ToText(bytes.constData(), to - from);
}

}  // namespace

void InstallCodeEditorAccessibility() {
    // A function-local static is initialised exactly once, even when several threads call at the
    // same time, so repeated calls never register the factory a second time.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

CodeEditorAccessible::CodeEditorAccessible(AccessibilityHost& editor)
    : QAccessibleWidget(editor.Widget(), QAccessible::EditableText), host_(editor) {}

AccessibilityHost& CodeEditorAccessible::editor() const {
    // A client that asks must already have been told of every finished change.
    host_.FlushAccessibilityEvents();
    return host_;
}

// This goes through editor(), so reaching the widget also sends any pending change event first.
QsciScintilla& CodeEditorAccessible::Scintilla() const {
    return *editor().Widget();
}

// Read-only and editable are set as alternatives, following the widget's read-only flag at the
// moment of asking.
QAccessible::State CodeEditorAccessible::state() const {
    QAccessible::State st = QAccessibleWidget::state();
    st.multiLine = true;
    st.selectableText = true;
    if (Scintilla().isReadOnly())
        st.readOnly = true;
    else
        st.editable = true;
    return st;
}

// Each cast adjusts `this` to the requested base, so the pointer a client gets is the correct
// sub-object. Any interface not listed here falls back to QAccessibleWidget.
void* CodeEditorAccessible::interface_cast(QAccessible::InterfaceType type) {
    switch (type) {
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface*>(this);
        case QAccessible::ValueInterface:
            return static_cast<QAccessibleValueInterface*>(this);
        default:
            return QAccessibleWidget::interface_cast(type);
    }
}

// Only selection 0 exists. Both outputs are 0 for any other index and when the main selection is
// empty. Otherwise the byte positions of the selection start and end are turned into UTF-16
// offsets.
void CodeEditorAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || selectionCount() == 0) return;
    AccessibilityHost& e = editor();
    QsciScintilla& w = *e.Widget();
    *startOffset = e.IndexFromPosition(w.SendScintilla(Sci::SCI_GETSELECTIONSTART));
    *endOffset = e.IndexFromPosition(w.SendScintilla(Sci::SCI_GETSELECTIONEND));
}

int CodeEditorAccessible::selectionCount() const {
    return Scintilla().SendScintilla(Sci::SCI_GETSELECTIONEMPTY) ? 0 : 1;
}

// There is only one selection, so adding a selection replaces the current one.
void CodeEditorAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

// Collapses the selection onto the caret, so the caret stays where it was and only the anchor
// moves.
void CodeEditorAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex != 0) return;
    QsciScintilla& w = Scintilla();
    w.SendScintilla(Sci::SCI_SETEMPTYSELECTION,
                    static_cast<unsigned long>(w.SendScintilla(Sci::SCI_GETCURRENTPOS)));
}

// SCI_SETSEL takes the anchor first and the caret second, so the caret ends at endOffset, and
// Scintilla scrolls it into view.
void CodeEditorAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) return;
    AccessibilityHost& e = editor();
    QsciScintilla& w = *e.Widget();
    w.SendScintilla(Sci::SCI_SETSEL, static_cast<unsigned long>(e.PositionFromIndex(startOffset)),
                    e.PositionFromIndex(endOffset));
}

int CodeEditorAccessible::cursorPosition() const {
    AccessibilityHost& e = editor();
    QsciScintilla& w = *e.Widget();
    return e.IndexFromPosition(w.SendScintilla(Sci::SCI_GETCURRENTPOS));
}

// SCI_GOTOPOS moves the caret, drops any selection and scrolls the caret into view.
void CodeEditorAccessible::setCursorPosition(int position) {
    AccessibilityHost& e = editor();
    QsciScintilla& w = *e.Widget();
    w.SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(e.PositionFromIndex(position)));
}

// A negative or too-large end means the end of the text, and the start is clamped into [0,
// length]. For example, with a length of 10, text(-3, 50) reads 0..10, and text(7, 4) is empty.
QString CodeEditorAccessible::text(int startOffset, int endOffset) const {
    AccessibilityHost& e = editor();
    const int length = e.TextLength();
    if (endOffset < 0 || endOffset > length) endOffset = length;
    startOffset = std::clamp(startOffset, 0, length);
    if (startOffset >= endOffset) return QString();
    return RangeText(*e.Widget(), e.PositionFromIndex(startOffset), e.PositionFromIndex(endOffset));
}

int CodeEditorAccessible::characterCount() const {
    return editor().TextLength();
}

// The editor's UTF-16 line character index maps the offset straight to its line, without first
// converting the offset to a byte position.
int CodeEditorAccessible::LineOfOffset(int offset) const {
    QsciScintilla& w = Scintilla();
    return static_cast<int>(w.SendScintilla(Sci::SCI_LINEFROMINDEXPOSITION,
                                            static_cast<unsigned long>(offset),
                                            long{Sci::SC_LINECHARACTERINDEX_UTF16}));
}

// A line ends where the next one starts, so the end includes the line break. The last line ends at
// the text length. Negative or out-of-range lines return false and leave the outputs untouched.
bool CodeEditorAccessible::LineBounds(int line, int* start, int* end) const {
    AccessibilityHost& e = editor();
    QsciScintilla& w = *e.Widget();
    const long lines = w.SendScintilla(Sci::SCI_GETLINECOUNT);
    if (line < 0 || line >= lines) return false;
    auto index = [&w](long l) {
        return static_cast<int>(w.SendScintilla(Sci::SCI_INDEXPOSITIONFROMLINE,
                                                static_cast<unsigned long>(l),
                                                long{Sci::SC_LINECHARACTERINDEX_UTF16}));
    };
    *start = index(line);
    *end = line + 1 < lines ? index(line + 1) : e.TextLength();
    return true;
}

// Shared by the three textXxxOffset methods. A step of -1 gives the unit before the one at the
// offset, 0 gives the unit at the offset, and 1 gives the unit after it. An offset of -1 means the
// end of the text. Any failure returns an empty string with both offsets at -1.
QString CodeEditorAccessible::Around(int offset, int step,
                                     QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                     int* endOffset) const {
    *startOffset = *endOffset = -1;
    const int length = characterCount();
    if (offset == -1) offset = length;
    if (offset < 0 || offset > length) return QString();

    switch (boundaryType) {
        // The whole text is one unit, so there is nothing before or after it.
        case QAccessible::NoBoundary:
            if (step != 0) return QString();
            *startOffset = 0;
            *endOffset = length;
            return text(0, length);
        case QAccessible::LineBoundary:
        case QAccessible::ParagraphBoundary: {
            int start = 0;
            int end = 0;
            if (!LineBounds(LineOfOffset(offset) + step, &start, &end)) return QString();
            *startOffset = start;
            *endOffset = end;
            return text(start, end);
        }
        default:
            break;
    }

    // Characters, words and sentences: Qt's text segments (graphemes, words with the runs of
    // blanks and punctuation between them, sentences) of the lines around the offset, cut to a
    // reach on either side; the unit at the offset is the segment holding it.
    const int line = LineOfOffset(offset);
    int first = 0, firstEnd = 0, last = 0, lastStart = 0;
    if (!LineBounds(std::max(line - 1, 0), &first, &firstEnd)) return QString();
    if (!LineBounds(line + 1, &lastStart, &last)) LineBounds(line, &lastStart, &last);
    // For example, an offset of 10000 on a 50000-character line limits the stretch to offsets
    // 5904..14096.
    first = std::max(first, offset - kReach);
    last = std::min(last, offset + kReach);
    const QString stretch = text(first, last);
    // Any boundary type other than character or word, such as sentence, is searched as sentences.
    const auto kind = boundaryType == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
                      : boundaryType == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                  : QTextBoundaryFinder::Sentence;
    QTextBoundaryFinder finder(kind, stretch);
    const qsizetype size = stretch.size();
    // Gives the start of the segment holding `at`: `at` itself when it is already a boundary, else
    // the previous boundary, which is never less than 0.
    auto segmentStart = [&finder](qsizetype at) {
        finder.setPosition(at);
        return finder.isAtBoundary() ? at : std::max<qsizetype>(finder.toPreviousBoundary(), 0);
    };
    // Gives the end of the segment starting at `from`: the next boundary, or the stretch's end
    // when no boundary follows.
    auto segmentEnd = [&finder, size](qsizetype from) {
        finder.setPosition(from);
        const qsizetype next = finder.toNextBoundary();
        return next < 0 ? size : next;
    };
    // The offset relative to the stretch; adding `first` turns stretch offsets back into document
    // offsets.
    qsizetype at = offset - first;
    qsizetype start = 0;
    // Before: the end of the stretch counts as a boundary. When the current segment starts the
    // stretch, nothing lies before it. Otherwise, the previous segment is the one holding the unit
    // just before the current start.
    if (step < 0) {
        const qsizetype current = at >= size ? size : segmentStart(at);
        if (current == 0) return QString();
        start = segmentStart(current - 1);
    } else {
        // At or after the stretch's end there is no unit at the offset and none after it.
        if (at >= size) return QString();
        start = segmentStart(at);
        if (step > 0) {
            // After: the next segment begins where the current one ends.
            start = segmentEnd(start);
            if (start >= size) return QString();
        }
    }
    const qsizetype end = segmentEnd(start);
    *startOffset = first + static_cast<int>(start);
    *endOffset = first + static_cast<int>(end);
    // For example, with first = 100, a word at stretch 5..9 is reported as 105..109.
    return stretch.mid(start, end - start);
}

QString CodeEditorAccessible::textBeforeOffset(int offset,
                                               QAccessible::TextBoundaryType boundaryType,
                                               int* startOffset, int* endOffset) const {
    return Around(offset, -1, boundaryType, startOffset, endOffset);
}

QString CodeEditorAccessible::textAfterOffset(int offset,
                                              QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const {
    return Around(offset, 1, boundaryType, startOffset, endOffset);
}

QString CodeEditorAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const {
    return Around(offset, 0, boundaryType, startOffset, endOffset);
}

// Gives the offset's screen rectangle. Its x and y come from Scintilla's viewport coordinates, its
// height is the line's text height, and its width reaches the next character when that character
// is on the same visual line. Offsets outside [0, length] give an empty rectangle.
QRect CodeEditorAccessible::characterRect(int offset) const {
    AccessibilityHost& e = editor();
    QsciScintilla& w = *e.Widget();
    if (offset < 0 || offset > e.TextLength()) return QRect();
    const long pos = e.PositionFromIndex(offset);
    const auto upos = static_cast<unsigned long>(pos);
    const int x = static_cast<int>(w.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, pos));
    const int y = static_cast<int>(w.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, pos));
    const long line = w.SendScintilla(Sci::SCI_LINEFROMPOSITION, upos);
    const int height =
        static_cast<int>(w.SendScintilla(Sci::SCI_TEXTHEIGHT, static_cast<unsigned long>(line)));
    const long next = w.SendScintilla(Sci::SCI_POSITIONAFTER, upos);
    int width = 0;
    if (next > pos && w.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, next) == y)
        width = static_cast<int>(w.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, next)) - x;
    // At a line end, at a wrap, or at the end of the text there is no next character on this row,
    // so a space's width is used.
    if (width <= 0) width = QFontMetrics(w.font()).horizontalAdvance(u' ');
    // Scintilla's points are relative to the viewport, not the whole widget, hence mapping from
    // the viewport.
    return QRect(w.viewport()->mapToGlobal(QPoint(x, y)), QSize(width, height));
}

int CodeEditorAccessible::offsetAtPoint(const QPoint& point) const {
    AccessibilityHost& e = editor();
    QsciScintilla& w = *e.Widget();
    const QPoint p = w.viewport()->mapFromGlobal(point);
    const long pos =
        w.SendScintilla(Sci::SCI_CHARPOSITIONFROMPOINTCLOSE,
                        static_cast<unsigned long>(std::max(p.x(), 0)), static_cast<long>(p.y()));
    // A point left of the text area, or one that Scintilla finds near no character (it returns
    // -1), has no offset.
    if (p.x() < 0 || pos < 0) return -1;
    return e.IndexFromPosition(pos);
}

void CodeEditorAccessible::scrollToSubstring(int startIndex, int endIndex) {
    AccessibilityHost& e = editor();
    QsciScintilla& w = *e.Widget();
    // SCI_SCROLLRANGE takes the secondary position first and the primary second. This makes the
    // start of the substring the part that is brought into view, and the end follows if it fits.
    w.SendScintilla(Sci::SCI_SCROLLRANGE, static_cast<unsigned long>(e.PositionFromIndex(endIndex)),
                    e.PositionFromIndex(startIndex));
}

QString CodeEditorAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // No attributes are offered: the whole text is one run without any.
    const int length = characterCount();
    // As in the text methods, -1 stands for the end of the text.
    if (offset == -1) offset = length;
    if (offset < 0 || offset > length) {
        *startOffset = *endOffset = -1;
    } else {
        *startOffset = 0;
        *endOffset = length;
    }
    return QString();
}

void CodeEditorAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void CodeEditorAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

// All edits go through here. A read-only editor ignores them. The start is clamped into [0,
// length]. An end of -1 means the length, and any other end is clamped into [start, length]. For
// example, with a length of 20, replaceText(5, 2, "x") becomes an insertion at offset 5.
void CodeEditorAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    AccessibilityHost& e = editor();
    QsciScintilla& w = *e.Widget();
    if (w.isReadOnly()) return;
    const int length = e.TextLength();
    startOffset = std::clamp(startOffset, 0, length);
    endOffset = std::clamp(endOffset < 0 ? length : endOffset, startOffset, length);
    e.ReplaceRange(startOffset, endOffset, text);
}

QVariant CodeEditorAccessible::currentValue() const {
    // Reads the whole text through the same clamping path, with an end of -1 meaning the text's
    // end.
    return text(0, -1);
}

void CodeEditorAccessible::setCurrentValue(const QVariant& value) {
    replaceText(0, -1, value.toString());
}

// An invalid QVariant tells the client that there is no maximum; the minimum and the step below do
// the same.
QVariant CodeEditorAccessible::maximumValue() const {
    return QVariant();
}

QVariant CodeEditorAccessible::minimumValue() const {
    return QVariant();
}

QVariant CodeEditorAccessible::minimumStepSize() const {
    return QVariant();
}

// Being a child of the widget, this object is deleted along with it.
CodeEditorAccessibilityEvents::CodeEditorAccessibilityEvents(AccessibilityHost& editor)
    : QObject(editor.Widget()), editor_(editor), widget_(*editor.Widget()) {
    connect(&widget_, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int length, int, int, int, int, int, int) {
                OnModified(position, type, length);
            });
    connect(&widget_, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) { OnUpdateUi(); });
}

// Reacts only to the before-insert and before-delete notifications. Any earlier change is reported
// first, so at most one change is ever pending. An insertion stores only its byte range, because
// its text is not in the document yet. A deletion reads its text now, while that text still
// exists.
void CodeEditorAccessibilityEvents::OnModified(int position, int type, int length) {
    if (!(type & (Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE))) return;
    Flush();
    if (!editor_.AccessibilityActive()) return;
    // The text before the change is still in place: its line index gives the offset.
    Change change;
    change.insert = (type & Sci::SC_MOD_BEFOREINSERT) != 0;
    change.index = editor_.IndexFromPosition(position);
    if (change.insert) {
        change.position = position;
        change.length = length;
    } else {
        change.removed = RangeText(widget_, position, position + length);
    }
    pending_ = std::move(change);
    // The flag keeps a single queued flush per turn of the event loop, however many changes arrive
    // before it runs.
    if (!flushQueued_) {
        flushQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                flushQueued_ = false;
                Flush();
            },
            Qt::QueuedConnection);
    }
}

// The change is taken out and cleared before it is reported. A flush reached again while reporting
// therefore finds nothing to send twice.
void CodeEditorAccessibilityEvents::Flush() {
    if (!pending_) return;
    Change change = std::move(*pending_);
    pending_.reset();
    // A client that went away between the change and its report is not told.
    if (!editor_.AccessibilityActive()) return;
    if (change.insert) {
        QAccessibleTextInsertEvent event(
            &widget_, change.index,
            RangeText(widget_, change.position, change.position + change.length));
        editor_.ReportAccessibilityEvent(&event);
    } else {
        QAccessibleTextRemoveEvent event(&widget_, change.index, change.removed);
        editor_.ReportAccessibilityEvent(&event);
    }
}

// A pending text change is reported before any caret or selection event, so clients see the new
// text first. While no client is active, the caret is forgotten (-1), so the first update after a
// client appears always reports it.
void CodeEditorAccessibilityEvents::OnUpdateUi() {
    Flush();
    if (!editor_.AccessibilityActive()) {
        caret_ = -1;
        return;
    }
    const int caret = editor_.IndexFromPosition(widget_.SendScintilla(Sci::SCI_GETCURRENTPOS));
    const bool empty = widget_.SendScintilla(Sci::SCI_GETSELECTIONEMPTY) != 0;
    const int selStart =
        empty ? caret
              : editor_.IndexFromPosition(widget_.SendScintilla(Sci::SCI_GETSELECTIONSTART));
    const int selEnd =
        empty ? caret : editor_.IndexFromPosition(widget_.SendScintilla(Sci::SCI_GETSELECTIONEND));
    // A caret event is sent only when the UTF-16 caret offset differs from the last one reported.
    if (caret != caret_) {
        caret_ = caret;
        QAccessibleTextCursorEvent event(&widget_, caret);
        editor_.ReportAccessibilityEvent(&event);
    }
    // A selection event is sent when either bound changes, except when the selection was empty and
    // still is: a caret that moves without selecting sends no selection event. For example, going
    // from 3..7 to an empty selection at 7 reports -1, -1.
    const bool wasEmpty = selStart_ == selEnd_;
    if ((selStart != selStart_ || selEnd != selEnd_) && !(empty && wasEmpty)) {
        QAccessibleTextSelectionEvent event(&widget_, empty ? -1 : selStart, empty ? -1 : selEnd);
        editor_.ReportAccessibilityEvent(&event);
    }
    selStart_ = selStart;
    selEnd_ = selEnd;
}

}  // namespace tarnwick
