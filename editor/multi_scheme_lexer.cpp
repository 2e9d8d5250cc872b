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
        if (send(Sci::SCI_GETLINESTATE, static_cast<unsigned long>(line)) != packed)
            send(Sci::SCI_SETLINESTATE, static_cast<unsigned long>(line), packed);
        ++line;
        p = next;
        if (pending >= kChunk) flush();
    }
    flush();
}

}  // namespace tarnwick
