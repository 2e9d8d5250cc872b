#include "editor/code_editor.h"

#include <QAccessibleEvent>
#include <QClipboard>
#include <QGuiApplication>
#include <QSignalBlocker>
#include <QTimer>
#include <QUtf8StringView>
#include <algorithm>
#include <cstring>

#include "editor/code_editor_accessible.h"
#include "editor/document_text.h"
#include "editor/editor_font.h"
#include "editor/multi_scheme_lexer.h"

namespace tarnwick {

namespace {

using Sci = QsciScintillaBase;

// Notifications of every kind of change except text inserted or deleted. The editor sends a
// notification when any bit of its type is in the mask, and the types of text changes carry
// flag bits (performed by the user, start of an undo action, ...) besides the kind, so the mask
// names kinds only.
constexpr int kAllButText = Sci::SC_MOD_CHANGESTYLE | Sci::SC_MOD_CHANGEFOLD |
                            Sci::SC_MOD_CHANGEMARKER | Sci::SC_MOD_CHANGEINDICATOR |
                            Sci::SC_MOD_CHANGELINESTATE | Sci::SC_MOD_CHANGEMARGIN |
                            Sci::SC_MOD_CHANGEANNOTATION | Sci::SC_MOD_CONTAINER |
                            Sci::SC_MOD_LEXERSTATE | Sci::SC_MOD_CHANGETABSTOPS;
// The place of each change before it is made: what an active accessibility client is told, and
// what Changed() is raised from. These carry no counting of characters in QScintilla.
constexpr int kBeforeText = Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE;
constexpr int kUtf16Index = QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16;
// From this size on, SetSelText inserts with word wrap off (see there).
constexpr qsizetype kUnwrappedInsertBytes = 1 << 20;
// How long the caret rests before the editor's buffer gap follows it (see MoveGapToCaret), and
// how far from it the gap may be left: moving 64 KiB costs microseconds.
constexpr int kCaretRestMs = 100;
constexpr long kNearGapBytes = 64 << 10;

// The editor takes the UTF-8 of a noncharacter (U+FDD0 to U+FDEF, and the last two code points
// of every plane, U+FFFE and U+FFFF among them) for invalid bytes, each counting as a UTF-16 unit
// of its own, which would put every later index off: they are stored as U+FFFD, the replacement
// character.
QString WithoutNoncharacters(const QString& text) {
    auto nonCharacterAt = [&text](qsizetype i) -> qsizetype {  // its length in units, or 0
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            return QChar::isNonCharacter(QChar::surrogateToUcs4(c, text[i + 1])) ? 2 : 0;
        return QChar::isNonCharacter(c.unicode()) ? 1 : 0;
    };
    qsizetype i = 0;
    while (i < text.size() && nonCharacterAt(i) == 0) ++i;
    if (i == text.size()) return text;
    QString out = text.left(i);
    while (i < text.size()) {
        if (const qsizetype n = nonCharacterAt(i)) {
            out += QChar(QChar::ReplacementCharacter);
            i += n;
        } else {
            out += text[i++];
        }
    }
    return out;
}

// Lone CR and lone LF become CR LF; CR LF stays.
QString WithCrLf(const QString& text) {
    bool regular = true;
    for (qsizetype i = 0; i < text.size() && regular; ++i) {
        if (text[i] == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            else
                regular = false;
        } else if (text[i] == u'\n') {
            regular = false;
        }
    }
    if (regular) return text;
    QString out;
    out.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            out += u"\r\n";
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        } else if (c == u'\n') {
            out += u"\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

// True when the UTF-8 of a text is already as the editor stores it (EditorBytes would give it
// back unchanged): valid, every line break a CR LF, no noncharacter. One pass.
bool StoredAsTheyAre(QByteArrayView utf8) {
    if (!QUtf8StringView(utf8).isValidUtf8()) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const qsizetype n = utf8.size();
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char c = p[i];
        if (c == '\n') return false;
        if (c == '\r') {
            if (i + 1 == n || p[i + 1] != '\n') return false;
            ++i;
        } else if (c == 0xEF) {
            // U+FDD0 to U+FDEF: EF B7 90 to EF B7 AF; U+FFFE and U+FFFF: EF BF BE and EF BF BF.
            if ((p[i + 1] == 0xB7 && p[i + 2] >= 0x90 && p[i + 2] <= 0xAF) ||
                (p[i + 1] == 0xBF && p[i + 2] >= 0xBE))
                return false;
            i += 2;
        } else if (c >= 0xF0) {
            // The last two code points of the other planes: xFFFE and xFFFF.
            if ((p[i + 1] & 0x0F) == 0x0F && p[i + 2] == 0xBF && p[i + 3] >= 0xBE) return false;
            i += 3;
        }
    }
    return true;
}

// The editor's bytes for a text: its line breaks as CR LF, noncharacters replaced.
QByteArray EditorBytes(const QString& text) {
    return WithoutNoncharacters(WithCrLf(text)).toUtf8();
}

}  // namespace

class CodeEditor::AccessibilityWatch : public QAccessible::ActivationObserver {
  public:
    explicit AccessibilityWatch(CodeEditor& editor) : editor_(editor) {
        QAccessible::installActivationObserver(this);
    }
    ~AccessibilityWatch() override { QAccessible::removeActivationObserver(this); }
    void accessibilityActiveChanged(bool active) override {
        editor_.accessible_ = active;
        editor_.ApplyModEventMask();
    }

  private:
    CodeEditor& editor_;
};

CodeEditor::CodeEditor(QWidget* parent)
    : QsciScintilla(parent),
      watch_(std::make_unique<AccessibilityWatch>(*this)),
      accessible_(QAccessible::isActive()) {
    InstallCodeEditorAccessibility();
    a11yEvents_ = new CodeEditorAccessibilityEvents(*this);
    ApplySettings();
}

CodeEditor::~CodeEditor() = default;

void CodeEditor::ApplySettings() {
    setUtf8(true);
    setEolMode(EolWindows);
    SendScintilla(SCI_SETPASTECONVERTENDINGS, 1L);
    SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, static_cast<unsigned long>(kUtf16Index));

    const QFont font = EditorFont();
    setFont(font);
    setMarginType(0, NumberMargin);
    setMarginLineNumbers(0, true);
    setEdgeMode(EdgeLine);
    setEdgeColumn(100);
    setWrapMode(WrapWord);
    // Keep the layouts of the lines on screen: with word wrap on, every change re-wraps the lines
    // in view, and measuring them again each time costs about a millisecond.
    SendScintilla(SCI_SETLAYOUTCACHE, static_cast<unsigned long>(SC_CACHE_PAGE));

    lexer_ = new MultiSchemeLexer(this);
    setLexer(lexer_);
    setMarginsFont(font);

    ApplyModEventMask();
    UpdateGutterWidth();
    gapTimer_ = new QTimer(this);
    gapTimer_->setSingleShot(true);
    gapTimer_->setInterval(kCaretRestMs);
    connect(gapTimer_, &QTimer::timeout, this, &CodeEditor::MoveGapToCaret);
    // Typing, pasting and undoing change the line count without passing through this class.
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        UpdateGutterWidth();
        if (updated & SC_UPDATE_SELECTION) gapTimer_->start();
    });
    // One Changed() for all the changes of one turn of the event loop (an insertion with its
    // blank lines removed, a replace-all), after they are made.
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int length, int, int, int, int, int, int) {
                OnModified(position, type, length);
            });
}

void CodeEditor::OnModified(int position, int type, int length) {
    if (!(type & kBeforeText)) return;
    if (type & SC_MOD_BEFOREINSERT) {
        touched_.Inserted(position, length);
        lastChange_ = position + length;
    } else {
        touched_.Deleted(position, length);
        lastChange_ = position;
    }
    if (changeQueued_) return;
    changeQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            changeQueued_ = false;
            emit Changed();
        },
        Qt::QueuedConnection);
}

QByteArrayView CodeEditor::Utf8() const {
    const long length = DocLength();
    if (length == 0) return {};
    return QByteArrayView(DocBytes(), qsizetype(length));
}

CodeEditor::Utf8Runs CodeEditor::Utf8InPlace() const {
    const long length = DocLength();
    const long gap = std::clamp(SendScintilla(SCI_GETGAPPOSITION), 0L, length);
    // A range on one side of the gap is read where it lies.
    auto run = [this](long from, long to) -> QByteArrayView {
        if (to <= from) return {};
        return QByteArrayView(
            reinterpret_cast<const char*>(
                SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), to - from)),
            qsizetype(to - from));
    };
    return {run(0, gap), run(gap, length)};
}

QByteArray CodeEditor::Utf8Runs::Mid(qsizetype from, qsizetype to) const {
    from = std::clamp<qsizetype>(from, 0, size());
    to = std::clamp<qsizetype>(to, from, size());
    const qsizetype split = first.size();
    QByteArray bytes;
    bytes.reserve(to - from);
    if (from < split) bytes.append(first.sliced(from, std::min(to, split) - from));
    if (to > split)
        bytes.append(second.sliced(std::max(from, split) - split, to - std::max(from, split)));
    return bytes;
}

// The editor keeps its text, and the style of each byte, in buffers with a gap at the last
// change; a change elsewhere first moves every byte in between, two bytes per character, which
// for the far end of a million lines is most of a frame. Once the caret has come to rest away
// from the gap, both gaps are moved there, while the user is still choosing what to insert:
// a character is inserted and deleted again at the caret, unrecorded and unreported, which leaves
// text, styles, marks, selection and undo history as they were.
void CodeEditor::MoveGapToCaret() {
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    const long gap = SendScintilla(SCI_GETGAPPOSITION);
    if (std::abs(caret - gap) < kNearGapBytes && std::abs(caret - lastChange_) < kNearGapBytes)
        return;
    if (SendScintilla(SCI_GETREADONLY)) return;
    // Between the CR and the LF of a line break the character would make a line of its own.
    if (caret > 0 && SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(caret)) == '\n' &&
        SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(caret - 1)) == '\r')
        return;
    const QSignalBlocker quiet(this);
    const long mask = SendScintilla(SCI_GETMODEVENTMASK);
    const long undo = SendScintilla(SCI_GETUNDOCOLLECTION);
    const long styled = SendScintilla(SCI_GETENDSTYLED);
    SendScintilla(SCI_SETMODEVENTMASK, 0UL);
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    // Through the target, which leaves the selection as it is (inserting text at a position
    // would empty it).
    const long targetStart = SendScintilla(SCI_GETTARGETSTART);
    const long targetEnd = SendScintilla(SCI_GETTARGETEND);
    SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(caret), caret);
    SendScintilla(SCI_REPLACETARGET, 1UL, " ");
    SendScintilla(SCI_DELETERANGE, static_cast<unsigned long>(caret), 1L);
    SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(targetStart), targetEnd);
    SendScintilla(SCI_SETUNDOCOLLECTION, static_cast<unsigned long>(undo));
    SendScintilla(SCI_SETMODEVENTMASK, static_cast<unsigned long>(mask));
    // The styles are what they were: nothing needs styling again.
    SendScintilla(SCI_STARTSTYLING, static_cast<unsigned long>(styled));
    lastChange_ = caret;
}

void CodeEditor::ApplyModEventMask() {
    const int mask = kAllButText | kBeforeText;
    SendScintilla(SCI_SETMODEVENTMASK, static_cast<unsigned long>(mask));
}

void CodeEditor::UpdateGutterWidth() {
    int digits = 1;
    for (long lines = SendScintilla(SCI_GETLINECOUNT); lines >= 10; lines /= 10) ++digits;
    digits = std::max(digits, 2);
    if (digits == gutterDigits_) return;
    gutterDigits_ = digits;
    // One digit's width to spare keeps the numbers off the text.
    setMarginWidth(0, QString(digits + 1, u'0'));
}

long CodeEditor::DocLength() const {
    return SendScintilla(SCI_GETLENGTH);
}

const char* CodeEditor::DocBytes() const {
    return static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
}

int CodeEditor::IndexFromPosition(long pos) const {
    pos = std::clamp(pos, 0L, DocLength());
    const long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos));
    const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long lineIndex = SendScintilla(SCI_INDEXPOSITIONFROMLINE,
                                         static_cast<unsigned long>(line), long{kUtf16Index});
    return static_cast<int>(
        lineIndex + SendScintilla(SCI_COUNTCODEUNITS, static_cast<unsigned long>(lineStart), pos));
}

long CodeEditor::PositionFromIndex(int index) const {
    if (index <= 0) return 0;
    if (index >= TextLength()) return DocLength();
    const long line = SendScintilla(SCI_LINEFROMINDEXPOSITION, static_cast<unsigned long>(index),
                                    long{kUtf16Index});
    const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long lineIndex = SendScintilla(SCI_INDEXPOSITIONFROMLINE,
                                         static_cast<unsigned long>(line), long{kUtf16Index});
    const long offset = std::max(0L, index - lineIndex);
    auto relative = [this, lineStart](long units) {
        return SendScintilla(SCI_POSITIONRELATIVECODEUNITS, static_cast<unsigned long>(lineStart),
                             units);
    };
    long pos = relative(offset);
    // An index inside a surrogate pair has no byte position (the editor answers with a position
    // that does not count back to it): the pair's start instead.
    if (pos < lineStart ||
        SendScintilla(SCI_COUNTCODEUNITS, static_cast<unsigned long>(lineStart), pos) != offset)
        pos = offset > 0 ? relative(offset - 1) : lineStart;
    if (pos < lineStart) pos = lineStart;
    // Nor is there a place between the CR and the LF of a line break: before the CR instead.
    if (pos > 0 && SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(pos)) == '\n' &&
        SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(pos - 1)) == '\r')
        --pos;
    return pos;
}

int CodeEditor::TextLength() const {
    const long lines = SendScintilla(SCI_GETLINECOUNT);
    const long last = lines - 1;
    const long lastStart = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(last));
    const long lastIndex = SendScintilla(SCI_INDEXPOSITIONFROMLINE,
                                         static_cast<unsigned long>(last), long{kUtf16Index});
    return static_cast<int>(lastIndex + SendScintilla(SCI_COUNTCODEUNITS,
                                                      static_cast<unsigned long>(lastStart),
                                                      DocLength()));
}

// A large text (a reopened page, a restored session) goes in with word wrap off: inserted with it
// on, the editor wraps every new line before it returns, about a minute for a million lines.
// Turned on again afterwards, wrapping is done in the editor's idle time, the lines in view first.
void CodeEditor::InsertUnwrapped(qsizetype bytes, const std::function<void()>& insert) {
    const long wrap = SendScintilla(SCI_GETWRAPMODE);
    const bool unwrapped = bytes >= kUnwrappedInsertBytes && wrap != SC_WRAP_NONE;
    if (unwrapped) SendScintilla(SCI_SETWRAPMODE, static_cast<unsigned long>(SC_WRAP_NONE));
    insert();
    if (unwrapped) SendScintilla(SCI_SETWRAPMODE, static_cast<unsigned long>(wrap));
    UpdateGutterWidth();
}

void CodeEditor::SetSelText(const QString& text) {
    const QByteArray bytes = EditorBytes(text);
    InsertUnwrapped(bytes.size(), [this, &bytes] {
        if (!bytes.contains('\0')) {
            SendScintilla(SCI_REPLACESEL, 0UL, bytes.constData());
        } else {
            // The replacement is read as a C string and would end at a NUL character: remove the
            // selection, then add the text with its length, as one undo step.
            UndoStep step(*this);
            SendScintilla(SCI_REPLACESEL, 0UL, "");
            SendScintilla(SCI_ADDTEXT, static_cast<unsigned long>(bytes.size()), bytes.constData());
            SendScintilla(SCI_SCROLLCARET);
        }
    });
}

void CodeEditor::OpenText(const QString& text) {
    OpenBytes(EditorBytes(text));
}

void CodeEditor::OpenUtf8(QByteArrayView utf8) {
    if (StoredAsTheyAre(utf8))
        OpenBytes(utf8);
    else
        OpenText(DocumentUtf8ToText(utf8.data(), utf8.size()));
}

void CodeEditor::OpenBytes(QByteArrayView bytes) {
    Clear();
    if (bytes.isEmpty()) return;
    InsertUnwrapped(bytes.size(), [this, bytes] {
        // Through the target, which moves neither the caret nor the view: with the caret at the
        // end, the view would go there, and showing the last line first styles every line above.
        SendScintilla(SCI_SETTARGETRANGE, 0UL, 0L);
        SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(bytes.size()),
                      bytes.constData());
    });
    SendScintilla(SCI_SETEMPTYSELECTION, 0UL);
}

void CodeEditor::AppendUtf8(QByteArrayView utf8) {
    if (utf8.isEmpty()) return;
    InsertUnwrapped(utf8.size(), [this, utf8] {
        SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(utf8.size()), utf8.data());
    });
}

QString CodeEditor::SelText() const {
    const long from = SendScintilla(SCI_GETSELECTIONSTART);
    const long to = SendScintilla(SCI_GETSELECTIONEND);
    if (to <= from) return QString();
    const auto* bytes = reinterpret_cast<const char*>(
        SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), to - from));
    return DocumentUtf8ToText(bytes, to - from);
}

QString CodeEditor::Text() const {
    const long len = DocLength();
    if (len == 0) return QString();
    return DocumentUtf8ToText(DocBytes(), len);
}

int CodeEditor::LineCount() const {
    return DocLength() == 0 ? 0 : static_cast<int>(SendScintilla(SCI_GETLINECOUNT));
}

QString CodeEditor::Line(int i) const {
    if (i < 0 || i >= LineCount()) return QString();
    const long start = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(i));
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(i));
    if (end <= start) return QString();
    const auto* bytes = reinterpret_cast<const char*>(
        SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start));
    return DocumentUtf8ToText(bytes, end - start);
}

void CodeEditor::DeleteLine(int i) {
    DeleteLines(i, 1);
}

void CodeEditor::DeleteLines(int first, int count) {
    const int lines = LineCount();
    if (count <= 0 || first < 0 || first >= lines) return;
    const int last = count > lines - first ? lines - 1 : first + count - 1;
    long from = 0;
    long to = DocLength();
    if (last < lines - 1) {
        from = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(first));
        to = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(last + 1));
    } else if (first > 0) {
        // The last lines go with the line break before them.
        from = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(first - 1));
    }
    SendScintilla(SCI_DELETERANGE, static_cast<unsigned long>(from), to - from);
    UpdateGutterWidth();
}

std::vector<CodeEditor::LineRun> CodeEditor::FindLineRuns(
    bool (*test)(std::string_view utf8)) const {
    return FindLineRuns(test, {{0, LineCount() - 1}});
}

std::vector<CodeEditor::LineRun> CodeEditor::FindLineRuns(
    bool (*test)(std::string_view utf8), const std::vector<LineRun>& within) const {
    std::vector<LineRun> runs;
    if (DocLength() == 0) return runs;
    const long lines = SendScintilla(SCI_GETLINECOUNT);
    for (const LineRun& r : within) {
        const long first = std::max(0, r.first);
        const long last = std::min<long>(r.last, lines - 1);
        if (first <= last) ScanLines(first, last, test, runs);
    }
    return runs;
}

void CodeEditor::ScanLines(long first, long last, bool (*test)(std::string_view),
                           std::vector<LineRun>& runs) const {
    const size_t runsBefore = runs.size();
    auto note = [&runs, test](long line, std::string_view content) {
        if (!test(content)) return;
        if (!runs.empty() && runs.back().last == line - 1)
            runs.back().last = static_cast<int>(line);
        else
            runs.push_back({static_cast<int>(line), static_cast<int>(line)});
    };
    const long len = DocLength();
    const long lines = SendScintilla(SCI_GETLINECOUNT);
    const bool toTheEnd = last == lines - 1;
    const long from = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(first));
    const long to =
        toTheEnd ? len : SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(last + 1));

    // Fast pass: lines end at LF (after CR, or alone), found with memchr. The text is read in
    // its parts before and after the editor's gap, so nothing is moved in memory; the one line
    // that straddles the gap is copied.
    const long gap = std::clamp(SendScintilla(SCI_GETGAPPOSITION), from, to);
    auto range = [this](long a, long b) {
        if (b <= a) return std::string_view();
        return std::string_view(reinterpret_cast<const char*>(SendScintilla(
                                    SCI_GETRANGEPOINTER, static_cast<unsigned long>(a), b - a)),
                                b - a);
    };
    const std::string_view parts[2] = {range(from, gap), range(gap, to)};
    auto content = [](std::string_view l) {
        return !l.empty() && l.back() == '\r' ? l.substr(0, l.size() - 1) : l;
    };
    long line = first;
    std::string straddling;  // the start of a line cut by the gap
    for (const std::string_view part : parts) {
        const char* p = part.data();
        const char* const end = p + part.size();
        while (p < end) {
            const char* nl = static_cast<const char*>(std::memchr(p, '\n', end - p));
            if (!nl) {
                straddling.append(p, end - p);
                break;
            }
            if (straddling.empty()) {
                note(line, content(std::string_view(p, nl - p)));
            } else {
                straddling.append(p, nl - p);
                note(line, content(straddling));
                straddling.clear();
            }
            ++line;
            p = nl + 1;
        }
    }
    // The last line of the text has no line break; any other range ends with one.
    if (toTheEnd) {
        note(line, content(straddling));
        if (line == last) return;
    } else if (line == last + 1 && straddling.empty()) {
        return;
    }

    // A lone CR broke a line the fast pass did not see: ask the editor for every line.
    runs.resize(runsBefore);
    for (long i = first; i <= last; ++i) {
        const long start = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(i));
        const long stop = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(i));
        note(i, range(start, stop));
    }
}

std::vector<CodeEditor::LineRun> CodeEditor::TouchedLines() const {
    const long lines = SendScintilla(SCI_GETLINECOUNT);
    const int lastLine = static_cast<int>(lines - 1);
    // Changes are seen only while the editor reports them (someone may have set the mask).
    const bool reported = (SendScintilla(SCI_GETMODEVENTMASK) & kBeforeText) == kBeforeText;
    if (touched_.All() || !reported ||
        SendScintillaPtrResult(SCI_GETDOCPOINTER) != touchedDocument_)
        return {{0, lastLine}};
    std::vector<LineRun> touched;
    for (const TouchedRanges::Range& r : touched_.Ranges()) {
        auto lineOf = [this](long pos) {
            return static_cast<int>(
                SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos)));
        };
        // The line on either side too: a line break made or unmade at the edge of a change (a
        // lone CR meeting an LF) changes where the neighbouring line ends.
        const int first = std::max(lineOf(r.from) - 1, 0);
        const int last = std::min(lineOf(r.to) + 1, lastLine);
        if (!touched.empty() && first <= touched.back().last + 1)
            touched.back().last = std::max(touched.back().last, last);
        else
            touched.push_back({first, last});
    }
    return touched;
}

void CodeEditor::ForgetTouchedLines() {
    touched_.Clear();
    touchedDocument_ = SendScintillaPtrResult(SCI_GETDOCPOINTER);
}

void CodeEditor::DeleteLineRuns(const std::vector<LineRun>& runs) {
    if (runs.empty()) return;
    // Every deletion moves the editor's gap to its place, so the runs are taken in one sweep
    // away from the gap and back past it, the shorter side first. Deleting a run moves the
    // lines after it up; runs before it keep their numbers.
    const long gapLine = SendScintilla(
        SCI_LINEFROMPOSITION, static_cast<unsigned long>(SendScintilla(SCI_GETGAPPOSITION)));
    const auto split = std::find_if(runs.begin(), runs.end(),
                                    [gapLine](const LineRun& r) { return r.first >= gapLine; });
    const long below = split == runs.begin() ? 0 : gapLine - runs.front().first;
    const long above = split == runs.end() ? 0 : runs.back().last - gapLine;
    auto count = [](const LineRun& r) { return r.last - r.first + 1; };
    auto deleteBelow = [&] {
        for (auto r = std::make_reverse_iterator(split); r != runs.rend(); ++r)
            DeleteLines(r->first, count(*r));
    };
    auto deleteAbove = [&](int removedBefore) {
        for (auto r = split; r != runs.end(); ++r) {
            DeleteLines(r->first - removedBefore, count(*r));
            removedBefore += count(*r);
        }
    };
    if (below <= above) {
        deleteBelow();
        int removed = 0;
        for (auto r = runs.begin(); r != split; ++r) removed += count(*r);
        deleteAbove(removed);
    } else {
        deleteAbove(0);
        deleteBelow();
    }
}

void CodeEditor::SetSelStart(int index) {
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(PositionFromIndex(index)));
}

void CodeEditor::SetSelLength(int n) {
    const long start = SendScintilla(SCI_GETSELECTIONSTART);
    const long long endIndex = std::clamp(static_cast<long long>(IndexFromPosition(start)) + n, 0LL,
                                          static_cast<long long>(TextLength()));
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(start),
                  PositionFromIndex(static_cast<int>(endIndex)));
}

int CodeEditor::SelStart() const {
    return IndexFromPosition(SendScintilla(SCI_GETSELECTIONSTART));
}

int CodeEditor::SelLength() const {
    return IndexFromPosition(SendScintilla(SCI_GETSELECTIONEND)) - SelStart();
}

void CodeEditor::SelectAll() {
    // The editor's own select-all leaves the caret at the start.
    SendScintilla(SCI_SETSEL, 0UL, DocLength());
}

void CodeEditor::CopyToClipboard() {
    if (SendScintilla(SCI_GETSELECTIONEMPTY)) return;
    QGuiApplication::clipboard()->setText(SelText());
}

void CodeEditor::Clear() {
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    UpdateGutterWidth();
}

void CodeEditor::FlushAccessibilityEvents() {
    a11yEvents_->Flush();
}

void CodeEditor::ReportAccessibilityEvent(QAccessibleEvent* event) {
    QAccessible::updateAccessibility(event);
}

void CodeEditor::AnnounceDescription(const QString& text) {
    setAccessibleDescription(text);
    // Qt 6.4's widget keeps a new description to itself.
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    ReportAccessibilityEvent(&event);
}

QsciScintilla* CodeEditor::Widget() const {
    return const_cast<CodeEditor*>(this);
}

void CodeEditor::ReplaceRange(int from, int to, const QString& text) {
    SetSelStart(from);
    SetSelLength(to - from);
    SetSelText(text);
}

CodeEditor::UndoStep::UndoStep(CodeEditor& editor) : editor_(editor) {
    editor_.SendScintilla(SCI_BEGINUNDOACTION);
}

CodeEditor::UndoStep::~UndoStep() {
    editor_.SendScintilla(SCI_ENDUNDOACTION);
}

}  // namespace tarnwick
