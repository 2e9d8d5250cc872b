#include "editor/problem_marks.h"

#include <QEvent>
#include <QHelpEvent>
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
    connect(&editor_, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & Sci::SC_UPDATE_SELECTION) CaretMoved();
    });
}

ProblemMarks::~ProblemMarks() = default;

void ProblemMarks::SetMarks(std::vector<Mark> marks) {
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
    for (std::size_t k = 0; k < marks_.size(); ++k) {
        const Mark& m = marks_[k];
        long from = editor_.PositionFromIndex(m.start);
        long to = editor_.PositionFromIndex(m.start + m.length);
        if (to <= from) {
            // A place between characters: underline the character there (or the last one).
            if (from >= length && from > 0)
                from = editor_.SendScintilla(Sci::SCI_POSITIONBEFORE,
                                             static_cast<unsigned long>(from));
            to = editor_.SendScintilla(Sci::SCI_POSITIONAFTER, static_cast<unsigned long>(from));
        }
        const int indicator = m.error ? kErrorIndicator : kWarningIndicator;
        editor_.SendScintilla(Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(indicator));
        editor_.SendScintilla(Sci::SCI_SETINDICATORVALUE, static_cast<unsigned long>(k + 1));
        if (to > from)
            editor_.SendScintilla(Sci::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(from),
                                  to - from);
        const long line =
            editor_.SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(from));
        editor_.markerAdd(static_cast<int>(line), m.error ? kErrorMarker : kWarningMarker);
    }
    announced_ = -1;  // whatever the caret is on now gets announced afresh
    CaretMoved();
    emit MarksChanged(Count());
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
