#include "project/project_open.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringDecoder>

#include "project/page_format.h"
#include "snippets/errors.h"

namespace tarnwick {
namespace {

const QByteArray kBom("\xEF\xBB\xBF");

// Strict UTF-8 without NUL characters, or nothing.
std::optional<QString> DecodeText(QByteArrayView bytes) {
    if (bytes.contains('\0')) return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

// Every line break a CR LF: the editor would turn any other into one, and the page would not come
// back byte for byte.
bool OnlyCrLf(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n') return false;
        if (text[i] == u'\r') {
            if (i + 1 >= text.size() || text[i + 1] != u'\n') return false;
            ++i;
        }
    }
    return true;
}

}  // namespace

QString OutputText(const char* text) {
    return QCoreApplication::translate("DocumentOutput", text);
}

ReopenedPage ReadPage(const QByteArray& bytes, const QString& path) {
    const QByteArray head = kBom + kPageHead.toUtf8();
    const QByteArray tail = kPageTail.toUtf8() + "\r\n";
    if (bytes.size() >= head.size() + tail.size() && bytes.startsWith(head) &&
        bytes.endsWith(tail)) {
        const QByteArrayView middle =
            QByteArrayView(bytes).sliced(head.size(), bytes.size() - head.size() - tail.size());
        if (std::optional<QString> body = DecodeText(middle); body && OnlyCrLf(*body)) {
            if (body->endsWith(u"\r\n")) return {ReopenedPage::Saved, body->chopped(2)};
            return {ReopenedPage::SavedWithoutBreak, *body};
        }
    }

    const QByteArrayView content =
        bytes.startsWith(kBom) ? QByteArrayView(bytes).sliced(kBom.size()) : QByteArrayView(bytes);
    const std::optional<QString> text = DecodeText(content);
    if (!text)
        throw UserError(
            OutputText(kNotUtf8Text).arg(QDir::toNativeSeparators(path)).toStdU16String());
    static const QRegularExpression start(QStringLiteral("<body(\\s[^>]*)?>"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression end(QStringLiteral("</body\\s*>"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch open = start.match(*text);
    qsizetype from = open.hasMatch() ? open.capturedEnd() : 0;
    qsizetype to = text->lastIndexOf(end);
    if (to < from) to = text->size();
    // The line breaks right inside the tags belong to them: our own head and tail bring theirs.
    for (const QLatin1String br : {QLatin1String("\r\n"), QLatin1String("\n")}) {
        if (QStringView(*text).sliced(from, to - from).startsWith(br)) {
            from += br.size();
            break;
        }
    }
    for (const QLatin1String br : {QLatin1String("\r\n"), QLatin1String("\n")}) {
        if (QStringView(*text).sliced(from, to - from).endsWith(br)) {
            to -= br.size();
            break;
        }
    }
    return {ReopenedPage::Other, text->mid(from, to - from)};
}

}  // namespace tarnwick
