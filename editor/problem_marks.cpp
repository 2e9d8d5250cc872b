#include "editor/problem_marks.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QHelpEvent>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

#include "editor/code_editor.h"

namespace tarnwick {
namespace {

using Sci = QsciScintillaBase;

// Numbers of our own, clear of the low markers and indicators other features take first. Each
// mark's range carries its number (1-based) as the indicator's value, so that the range and its
// message move together as the text is edited.
constexpr int kErrorIndicator = 28;
constexpr int kWarningIndicator = 29;
constexpr int kErrorMarker = 22;
constexpr int kWarningMarker = 23;
constexpr int kSymbolMargin = 1;
constexpr int kSymbolMarginWidth = 14;
// The most time one turn of the event loop spends placing marks.
constexpr qint64 kSliceNs = 4'000'000;

// While marks are cleared and placed, the editor stays quiet about marker and indicator changes:
// one notification (a signal of ten arguments) per mark would cost more than the marks.
class QuietMarks {
  public:
    explicit QuietMarks(CodeEditor& editor)
        : editor_(editor), mask_(editor.SendScintilla(Sci::SCI_GETMODEVENTMASK)) {
        editor_.SendScintilla(Sci::SCI_SETMODEVENTMASK,
                              static_cast<unsigned long>(mask_ & ~(Sci::SC_MOD_CHANGEINDICATOR |
                                                                   Sci::SC_MOD_CHANGEMARKER)));
    }
    ~QuietMarks() {
        editor_.SendScintilla(Sci::SCI_SETMODEVENTMASK, static_cast<unsigned long>(mask_));
    }
    QuietMarks(const QuietMarks&) = delete;
    QuietMarks& operator=(const QuietMarks&) = delete;

  private:
    CodeEditor& editor_;
    long mask_;
};

}  // namespace

ProblemMarks::ProblemMarks(CodeEditor& editor) : QObject(&editor), editor_(editor) {
    for (int indicator : {kErrorIndicator, kWarningIndicator}) {
        const QColor colour =
            indicator == kErrorIndicator ? QColor(0xd0, 0x20, 0x20) : QColor(0xd0, 0x8a, 0x00);
        editor_.SendScintilla(Sci::SCI_INDICSETSTYLE, static_cast<unsigned long>(indicator),
                              long{Sci::INDIC_SQUIGGLE});
        editor_.SendScintilla(Sci::SCI_INDICSETFORE, static_cast<unsigned long>(indicator), colour);
        editor_.SendScintilla(Sci::SCI_INDICSETUNDER, static_cast<unsigned long>(indicator), 1L);
    }
    editor_.markerDefine(QsciScintilla::Circle, kErrorMarker);
    editor_.setMarkerBackgroundColor(QColor(0xd0, 0x20, 0x20), kErrorMarker);
    editor_.setMarkerForegroundColor(QColor(0x80, 0x00, 0x00), kErrorMarker);
    editor_.markerDefine(QsciScintilla::Circle, kWarningMarker);
    editor_.setMarkerBackgroundColor(QColor(0xf0, 0xb0, 0x20), kWarningMarker);
    editor_.setMarkerForegroundColor(QColor(0x90, 0x60, 0x00), kWarningMarker);
    editor_.setMarginType(kSymbolMargin, QsciScintilla::SymbolMargin);
    editor_.setMarginMarkerMask(kSymbolMargin, editor_.marginMarkerMask(kSymbolMargin) |
                                                   (1 << kErrorMarker) | (1 << kWarningMarker));
    // Always there, so that the text does not shift sideways as problems come and go.
    if (editor_.marginWidth(kSymbolMargin) < kSymbolMarginWidth)
        editor_.setMarginWidth(kSymbolMargin, kSymbolMarginWidth);

    plainDescription_ = editor_.accessibleDescription();
    editor_.viewport()->installEventFilter(this);
    // Marks not placed yet when the text changes would land in the wrong places: they wait for
    // the next check instead.
    connect(&editor_, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int, int type, const char*, int, int, int, int, int, int, int) {
                if (type & (Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE)) {
                    placing_.reset();
                    ++sliceSerial_;
                }
            });
    connect(&editor_, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & Sci::SC_UPDATE_SELECTION) CaretMoved();
    });
}

namespace {

// Byte position and line of UTF-16 indexes of the document, found in one pass over its bytes
// (ascending indexes): far cheaper for thousands of marks than asking the editor for each.
class Walker {
  public:
    // Advances to the index (never back) and returns its byte position; Line() is its line.
    long To(const CodeEditor::Utf8Runs& bytes, int index) {
        auto p = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes.at(i)); };
        const qsizetype n = bytes.size();
        while (index_ < index && pos_ < n) {
            const unsigned char c = p(pos_);
            if (c == '\r') {
                ++pos_, ++index_;
                if (pos_ < n && p(pos_) == '\n') ++pos_, ++index_;
                ++line_;
            } else if (c == '\n') {
                ++pos_, ++index_, ++line_;
            } else {
                const int size = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
                if (size == 4 && index_ + 1 == index) break;  // inside a pair: its start
                pos_ = std::min<qsizetype>(n, pos_ + size);
                index_ += size == 4 ? 2 : 1;
            }
        }
        return static_cast<long>(pos_);
    }
    long Line() const { return line_; }

  private:
    qsizetype pos_ = 0;
    int index_ = 0;
    long line_ = 0;
};

}  // namespace

// Where placing the marks has got to; the walkers keep numbers only, the bytes are fetched
// again for each slice.
struct ProblemMarks::Placing {
    Walker starts, ends;
    std::size_t next = 0;
    int current = -1;  // indicator set current
    long lastLine[2] = {-1, -1};
    int endIndex = 0;
};

ProblemMarks::~ProblemMarks() = default;

void ProblemMarks::SetMarks(std::vector<Mark> marks) {
    placing_.reset();
    const QuietMarks quiet(editor_);
    const long length = editor_.SendScintilla(Sci::SCI_GETLENGTH);
    for (int indicator : {kErrorIndicator, kWarningIndicator}) {
        editor_.SendScintilla(Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(indicator));
        editor_.SendScintilla(Sci::SCI_INDICATORCLEARRANGE, 0UL, length);
    }
    editor_.markerDeleteAll(kErrorMarker);
    editor_.markerDeleteAll(kWarningMarker);

    std::stable_sort(marks.begin(), marks.end(),
                     [](const Mark& a, const Mark& b) { return a.start < b.start; });
    marks_ = std::move(marks);
    placing_ = std::make_unique<Placing>();
    PlaceSlice();
    announced_ = -1;  // whatever the caret is on now gets announced afresh
    CaretMoved();
    emit MarksChanged(Count());
}

void ProblemMarks::PlaceSlice() {
    if (!placing_) return;
    Placing& p = *placing_;
    const QuietMarks quiet(editor_);
    // Read where they lie: joining them would move the editor's buffer gap away from the caret.
    const CodeEditor::Utf8Runs bytes = editor_.Utf8InPlace();
    const long length = static_cast<long>(bytes.size());
    QElapsedTimer slice;
    slice.start();
    for (; p.next < marks_.size(); ++p.next) {
        // Thousands of marks go in slices, so that no frame waits long for them.
        if ((p.next & 15) == 15 && slice.nsecsElapsed() > kSliceNs) {
            QTimer::singleShot(0, this, [this, serial = ++sliceSerial_] {
                if (serial == sliceSerial_) PlaceSlice();
            });
            return;
        }
        const Mark& m = marks_[p.next];
        long from = p.starts.To(bytes, std::max(0, m.start));
        const long line = p.starts.Line();
        p.endIndex = std::max(p.endIndex, m.start + std::max(0, m.length));
        long to = p.ends.To(bytes, p.endIndex);
        if (to <= from) {
            // A place between characters: underline the character there (or the last one).
            if (from >= length && from > 0)
                from = editor_.SendScintilla(Sci::SCI_POSITIONBEFORE,
                                             static_cast<unsigned long>(from));
            to = editor_.SendScintilla(Sci::SCI_POSITIONAFTER, static_cast<unsigned long>(from));
        }
        const int indicator = m.error ? kErrorIndicator : kWarningIndicator;
        if (indicator != p.current) {
            editor_.SendScintilla(Sci::SCI_SETINDICATORCURRENT,
                                  static_cast<unsigned long>(indicator));
            p.current = indicator;
        }
        editor_.SendScintilla(Sci::SCI_SETINDICATORVALUE, static_cast<unsigned long>(p.next + 1));
        if (to > from)
            editor_.SendScintilla(Sci::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(from),
                                  to - from);
        // One marker of a kind per line.
        if (p.lastLine[m.error] != line) {
            p.lastLine[m.error] = line;
            editor_.SendScintilla(Sci::SCI_MARKERADD, static_cast<unsigned long>(line),
                                  long{m.error ? kErrorMarker : kWarningMarker});
        }
    }
    placing_.reset();
}

int ProblemMarks::MarkNumberAtPosition(long pos) const {
    if (marks_.empty() || pos < 0) return 0;
    for (int indicator : {kErrorIndicator, kWarningIndicator}) {
        const long n = editor_.SendScintilla(Sci::SCI_INDICATORVALUEAT,
                                             static_cast<unsigned long>(indicator), pos);
        if (n > 0 && n <= Count()) return static_cast<int>(n);
    }
    return 0;
}

const ProblemMarks::Mark* ProblemMarks::MarkAt(int index) const {
    const int n = MarkNumberAtPosition(editor_.PositionFromIndex(index));
    return n ? &marks_[std::size_t(n - 1)] : nullptr;
}

long ProblemMarks::MarkStartPosition(int number) const {
    const int indicator =
        marks_[std::size_t(number - 1)].error ? kErrorIndicator : kWarningIndicator;
    // Where the mark was put, then along its indicator run to where it stands after edits.
    long pos = editor_.PositionFromIndex(marks_[std::size_t(number - 1)].start);
    if (MarkNumberAtPosition(pos) == number) {
        const long start = editor_.SendScintilla(Sci::SCI_INDICATORSTART,
                                                 static_cast<unsigned long>(indicator), pos);
        if (MarkNumberAtPosition(start) == number) pos = start;
    }
    return pos;
}

bool ProblemMarks::GoToNext() {
    return GoTo(true);
}
bool ProblemMarks::GoToPrevious() {
    return GoTo(false);
}

bool ProblemMarks::GoTo(bool forward) {
    if (marks_.empty()) return false;
    const long caret = editor_.SendScintilla(Sci::SCI_GETCURRENTPOS);
    int target = 0;
    if (forward) {
        for (int n = 1; n <= Count() && !target; ++n)
            if (MarkStartPosition(n) > caret) target = n;
        if (!target) target = 1;
    } else {
        for (int n = Count(); n >= 1 && !target; --n)
            if (MarkStartPosition(n) < caret) target = n;
        if (!target) target = Count();
    }
    const long pos = MarkStartPosition(target);
    announced_ = target;  // the caret move below must not announce it a second time
    editor_.SetSelStart(editor_.IndexFromPosition(pos));
    editor_.ensureCursorVisible();
    Announce(marks_[std::size_t(target - 1)].message);
    return true;
}

void ProblemMarks::Announce(const QString& message) {
    // The same text again would be no change, and so not told.
    editor_.AnnounceDescription(message);
    emit Announced(message);
}

void ProblemMarks::CaretMoved() {
    if (marks_.empty() && announced_ == 0) return;
    const int n = MarkNumberAtPosition(editor_.SendScintilla(Sci::SCI_GETCURRENTPOS));
    if (n == announced_) return;
    announced_ = n;
    if (n)
        Announce(marks_[std::size_t(n - 1)].message);
    else if (editor_.accessibleDescription() != plainDescription_)
        editor_.AnnounceDescription(plainDescription_);
}

bool ProblemMarks::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip || marks_.empty()) return false;
    const QPoint at = static_cast<QHelpEvent*>(event)->pos();
    QStringList messages;
    int margins = 0;
    for (int m = 0; m < 5; ++m) margins += editor_.marginWidth(m);
    if (at.x() < margins) {
        // Over the margin: every problem of that line.
        const long pos = editor_.SendScintilla(Sci::SCI_POSITIONFROMPOINT,
                                               static_cast<unsigned long>(margins), long{at.y()});
        const long line =
            editor_.SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos));
        for (int n = 1; n <= Count(); ++n) {
            const long start = MarkStartPosition(n);
            if (editor_.SendScintilla(Sci::SCI_LINEFROMPOSITION,
                                      static_cast<unsigned long>(start)) == line)
                messages << marks_[std::size_t(n - 1)].message;
        }
    } else {
        const long pos = editor_.SendScintilla(Sci::SCI_POSITIONFROMPOINTCLOSE,
                                               static_cast<unsigned long>(at.x()), long{at.y()});
        if (const int n = MarkNumberAtPosition(pos)) messages << marks_[std::size_t(n - 1)].message;
    }
    if (messages.isEmpty()) return false;
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), messages.join(u'\n'),
                       static_cast<QWidget*>(watched));
    return true;
}

}  // namespace tarnwick
