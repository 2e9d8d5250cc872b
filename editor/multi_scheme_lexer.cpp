#include "editor/multi_scheme_lexer.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <cstring>

#include "editor/editor_font.h"
#include "editor/highlight.h"

namespace tarnwick {

namespace {

namespace hl = highlight;

// Styles are handed to the editor in pieces of about this many bytes, at line ends.
constexpr long kChunk = 1 << 16;

QColor ToColor(hl::Rgb c) {
    return QColor(c.r, c.g, c.b);
}

}  // namespace

MultiSchemeLexer::MultiSchemeLexer(QObject* parent) : QsciLexerCustom(parent) {
    setDefaultFont(EditorFont());
    setDefaultColor(ToColor(hl::kLooks[hl::kDefault].fore));
    setDefaultPaper(ToColor(hl::kLooks[hl::kDefault].paper));
}

const char* MultiSchemeLexer::language() const {
    return "HTML with style sheets and scripts";
}

QString MultiSchemeLexer::description(int style) const {
    if (style < 0 || style >= hl::kStyleCount) return QString();
    return QString::fromLatin1(hl::kLooks[style].name);
}

QColor MultiSchemeLexer::defaultColor(int style) const {
    if (style < 0 || style >= hl::kStyleCount) return QsciLexerCustom::defaultColor(style);
    return ToColor(hl::kLooks[style].fore);
}

QColor MultiSchemeLexer::defaultPaper(int style) const {
    if (style < 0 || style >= hl::kStyleCount || !hl::kLooks[style].hasPaper)
        return QsciLexerCustom::defaultPaper();
    return ToColor(hl::kLooks[style].paper);
}

QFont MultiSchemeLexer::defaultFont(int style) const {
    QFont font = QsciLexerCustom::defaultFont();
    if (style >= 0 && style < hl::kStyleCount) {
        font.setBold(hl::kLooks[style].bold);
        font.setItalic(hl::kLooks[style].italic);
    }
    return font;
}

void MultiSchemeLexer::setEditor(QsciScintilla* editor) {
    disconnect(modified_);
    QsciLexerCustom::setEditor(editor);
    styledEnd_ = 0;
    edited_.TouchAll();
    document_ = nullptr;
    if (!editor) return;
    modified_ = connect(editor, &QsciScintillaBase::SCN_MODIFIED, this,
                        [this](int position, int type, const char*, int length, int, int, int, int,
                               int, int) { OnModified(position, type, length); });
}

void MultiSchemeLexer::OnModified(int position, int type, int length) {
    using Sci = QsciScintillaBase;
    // The place of each change, reported before it is made; the editor's code editor always
    // asks for these (a stock editor reports every kind).
    if (type & Sci::SC_MOD_BEFOREINSERT) {
        if (position < styledEnd_) styledEnd_ += length;
        edited_.Inserted(position, length);
    } else if (type & Sci::SC_MOD_BEFOREDELETE) {
        if (styledEnd_ > position) styledEnd_ = std::max<long>(position, styledEnd_ - length);
        edited_.Deleted(position, length);
    }
}

bool MultiSchemeLexer::EditedLines(long start, std::vector<std::pair<long, long>>& lines) {
    QsciScintilla* sci = editor();
    using Sci = QsciScintillaBase;
    auto lineOf = [sci](long pos) {
        return sci->SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos));
    };
    void* document = sci->SendScintillaPtrResult(Sci::SCI_GETDOCPOINTER);
    const auto& ranges = edited_.Ranges();
    // The editor asks from the first edit's line after edits; from further back only when told
    // to style again from scratch (or when it had not got as far as the edit yet).
    const bool trusted = document == document_ && !edited_.All() && !ranges.empty() &&
                         lineOf(start) >= lineOf(ranges.front().from);
    if (!trusted) {
        document_ = document;
        styledEnd_ = start;
        edited_.Clear();
        return false;
    }
    for (const TouchedRanges::Range& r : ranges) {
        const long first = std::max(lineOf(r.from) - 1, 0L);
        const long last = lineOf(r.to) + 1;
        if (!lines.empty() && first <= lines.back().second + 1)
            lines.back().second = std::max(lines.back().second, last);
        else
            lines.emplace_back(first, last);
    }
    return true;
}

void MultiSchemeLexer::styleText(int start, int end) {
    QsciScintilla* sci = editor();
    if (!sci || end <= start) return;
    using Sci = QsciScintillaBase;
    auto send = [sci](unsigned int msg, unsigned long w = 0, long l = 0) {
        return sci->SendScintilla(msg, w, l);
    };

    const long length = send(Sci::SCI_GETLENGTH);
    long line = send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start));
    const long from = send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    // Whole lines only: through the line that holds the last position asked for.
    const long lastLine = send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(end - 1));
    const long to =
        std::min(length, send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(lastLine + 1)));
    if (to <= from) return;
    const auto* text = reinterpret_cast<const char*>(
        send(Sci::SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), to - from));

    std::vector<std::pair<long, long>> edited;  // lines, first and last
    const bool canSkip = EditedLines(from, edited);
    size_t nextEdited = 0;  // the first of them not wholly before the current line
    const long styledLines =
        std::min(send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(styledEnd_)),
                 send(Sci::SCI_GETLINECOUNT));

    hl::LineState state;
    if (line > 0)
        state = hl::LineState::Unpack(static_cast<std::uint32_t>(
            send(Sci::SCI_GETLINESTATE, static_cast<unsigned long>(line - 1))));

    styles_.resize(static_cast<size_t>(std::min(to - from, kChunk * 2)));
    send(Sci::SCI_STARTSTYLING, static_cast<unsigned long>(from));
    long pending = 0;  // styled bytes in styles_ not yet handed over
    auto flush = [&] {
        if (pending == 0) return;
        sci->SendScintilla(Sci::SCI_SETSTYLINGEX, static_cast<uintptr_t>(pending),
                           reinterpret_cast<const char*>(styles_.data()));
        pending = 0;
    };

    const char* p = text;
    const char* const stop = text + (to - from);
    while (p < stop) {
        // A line ends at LF, CR LF or a lone CR, as the editor counts lines.
        const char* lf = static_cast<const char*>(std::memchr(p, '\n', stop - p));
        const char* lineEnd = lf ? lf : stop;
        const char* cr = static_cast<const char*>(std::memchr(p, '\r', lineEnd - p));
        const char* contentEnd = cr ? cr : lineEnd;
        const char* next = lineEnd == stop ? stop : lineEnd + 1;
        if (cr && cr + 1 != lineEnd) next = cr + 1;  // lone CR
        const long content = contentEnd - p;
        const long whole = next - p;
        if (pending + whole > static_cast<long>(styles_.size())) {
            flush();
            if (whole > static_cast<long>(styles_.size())) styles_.resize(whole);
        }
        unsigned char* out = styles_.data() + pending;
        state = hl::StyleLine(std::string_view(p, content), state, out);
        std::memset(out + content, hl::kDefault, whole - content);
        pending += whole;
        const auto packed = static_cast<long>(state.Pack());
        const long before = send(Sci::SCI_GETLINESTATE, static_cast<unsigned long>(line));
        if (before != packed) send(Sci::SCI_SETLINESTATE, static_cast<unsigned long>(line), packed);
        p = next;
        if (pending >= kChunk) flush();

        // A line that ends in the state it ended in before, with no edit in it or next to it
        // (the next edited lines start further on): the lines after it are styled as they
        // were, up to the next edited line or the end of what was ever styled.
        if (canSkip && before == packed) {
            while (nextEdited < edited.size() && edited[nextEdited].second < line) ++nextEdited;
            const long resume = nextEdited < edited.size()
                                    ? std::min(edited[nextEdited].first, styledLines)
                                    : styledLines;
            if (resume > line + 1) {
                flush();
                const long at = send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(resume));
                send(Sci::SCI_STARTSTYLING, static_cast<unsigned long>(at));
                if (at >= to) break;
                state = hl::LineState::Unpack(static_cast<std::uint32_t>(
                    send(Sci::SCI_GETLINESTATE, static_cast<unsigned long>(resume - 1))));
                p = text + (at - from);
                line = resume;
                continue;
            }
        }
        ++line;
    }
    flush();

    const long styled = send(Sci::SCI_GETENDSTYLED);
    styledEnd_ = std::max(styledEnd_, styled);
    // Edits whose lines (and the line after them) are styled now are done with.
    const long styledLine = send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(styled));
    if (styledLine > 0)
        edited_.ForgetBefore(
            send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(styledLine - 1)));
}

}  // namespace tarnwick
