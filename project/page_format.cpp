#include "project/page_format.h"

#include <QStringDecoder>
#include <QUtf8StringView>
#include <optional>

namespace tarnwick {
namespace {

constexpr QByteArrayView kBom = "\xEF\xBB\xBF";

const QByteArray& HeadBytes() {
    static const QByteArray head = kBom.toByteArray() + kPageHead.toUtf8();
    return head;
}
const QByteArray& TailBytes() {
    static const QByteArray tail = kPageTail.toUtf8() + QByteArray("\r\n");
    return tail;
}

// Strict UTF-8, the whole of it taken as text (a leading U+FEFF included), or nothing.
std::optional<QString> DecodeStrict(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

bool IsAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool StartsWithNoCase(QByteArrayView text, qsizetype at, QByteArrayView word) {
    if (at + word.size() > text.size()) return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        char c = text[at + i];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

// Where the body's text starts and ends in the page: after the first "<body>" or "<body ...>"
// start tag, before the last "</body>" or "</body  >" end tag. One pass over the bytes: every "<"
// is looked at once, and the search for a start tag's ">" goes on from where the last one ended,
// so text like "<body <body <body ..." costs no more than its length.
struct BodySpan {
    qsizetype from = 0;
    qsizetype to = -1;  // -1: no end tag
};
BodySpan FindBody(QByteArrayView text) {
    BodySpan span;
    bool open = false;
    qsizetype nextGt = -1;  // the first ">" at or after the last place looked from
    bool noMoreGt = false;  // no ">" after the last place looked from: no start tag can end
    for (qsizetype i = text.indexOf('<'); i >= 0; i = text.indexOf('<', i + 1)) {
        if (!open && StartsWithNoCase(text, i + 1, "body") &&
            (i + 5 == text.size() || text[i + 5] == '>' || IsAsciiSpace(text[i + 5]))) {
            if (noMoreGt) continue;
            if (nextGt < i + 5) nextGt = text.indexOf('>', i + 5);
            if (nextGt < 0) {
                noMoreGt = true;  // and none after any later place either
                continue;
            }
            open = true;
            span.from = nextGt + 1;
            i = nextGt;
            continue;
        }
        if (StartsWithNoCase(text, i + 1, "/body")) {
            qsizetype j = i + 6;
            while (j < text.size() && IsAsciiSpace(text[j])) ++j;
            if (j < text.size() && text[j] == '>' && i >= span.from) span.to = i;
        }
    }
    if (span.to < span.from) span.to = -1;
    return span;
}

}  // namespace

QByteArray PageFileBytesFromUtf8(QByteArrayView editorText, SaveKind kind) {
    return PageFileBytesFromUtf8(editorText, {}, kind);
}

QByteArray PageFileBytesFromUtf8(QByteArrayView first, QByteArrayView second, SaveKind kind) {
    const qsizetype headSize = HeadBytes().size();
    QByteArray page;
    page.reserve(headSize + first.size() + second.size() + 2 + TailBytes().size());
    page += HeadBytes();
    page += first;
    page += second;
    // Checked once joined: a character may be cut between the runs. Bytes that are not UTF-8
    // cannot come from the editor's own interface; should any arrive through QScintilla's, the
    // page shows what the text shows.
    const QByteArrayView text = QByteArrayView(page).sliced(headSize);
    if (!QUtf8StringView(text).isValidUtf8()) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return PageFileBytesFromUtf8(QString(decoder.decode(text)).toUtf8(), kind);
    }
    if (kind == SaveKind::Later) page += "\r\n";
    page += TailBytes();
    return page;
}

QByteArray PageFileBytes(const QString& editorText, SaveKind kind) {
    return PageFileBytesFromUtf8(editorText.toUtf8(), kind);
}

bool OnlyCrLfBreaks(QByteArrayView text) {
    for (qsizetype i = text.indexOf('\n'); i >= 0; i = text.indexOf('\n', i + 1))
        if (i == 0 || text[i - 1] != '\r') return false;
    for (qsizetype i = text.indexOf('\r'); i >= 0; i = text.indexOf('\r', i + 1))
        if (i + 1 >= text.size() || text[i + 1] != '\n') return false;
    return true;
}

ReopenedPage ReadPage(QByteArrayView bytes) {
    const QByteArray& head = HeadBytes();
    const QByteArray& tail = TailBytes();
    if (bytes.size() >= head.size() + tail.size() && bytes.startsWith(head) &&
        bytes.endsWith(tail)) {
        const QByteArrayView middle =
            bytes.sliced(head.size(), bytes.size() - head.size() - tail.size());
        // Checked, not decoded: the editor takes the bytes as they are.
        if (OnlyCrLfBreaks(middle) && !middle.contains('\0') &&
            QUtf8StringView(middle).isValidUtf8()) {
            if (middle.endsWith("\r\n"))
                return {ReopenedPage::Saved, middle.chopped(2).toByteArray()};
            return {ReopenedPage::SavedWithoutBreak, middle.toByteArray()};
        }
    }

    const QByteArrayView content = bytes.startsWith(kBom) ? bytes.sliced(kBom.size()) : bytes;
    if (content.contains('\0') || !QUtf8StringView(content).isValidUtf8())
        return {ReopenedPage::NotText, {}};
    const BodySpan span = FindBody(content);
    qsizetype from = span.from;
    qsizetype to = span.to < 0 ? content.size() : span.to;
    // One line break right inside each tag belongs to it: our own head and tail bring theirs.
    for (const QByteArrayView br :
         {QByteArrayView("\r\n"), QByteArrayView("\n"), QByteArrayView("\r")}) {
        if (content.sliced(from, to - from).startsWith(br)) {
            from += br.size();
            break;
        }
    }
    for (const QByteArrayView br :
         {QByteArrayView("\r\n"), QByteArrayView("\n"), QByteArrayView("\r")}) {
        if (content.sliced(from, to - from).endsWith(br)) {
            to -= br.size();
            break;
        }
    }
    // A slice of the checked text at tags and line breaks: UTF-8 as well.
    return {ReopenedPage::Other, content.sliced(from, to - from).toByteArray()};
}

QString ReopenedPage::Body() const {
    return DecodeStrict(utf8).value_or(QString());
}

}  // namespace tarnwick
