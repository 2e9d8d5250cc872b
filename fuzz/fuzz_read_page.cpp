// The page reader against a second, plain reading of the same rules (regular expressions over the
// decoded text), and the saved form's round trip: any bytes give the same body or the same
// refusal, and the page written from any text reads back as that text.
#include <QByteArray>
#include <QRegularExpression>
#include <QStringDecoder>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "project/page_format.h"

namespace {

using tarnwick::ReopenedPage;

std::optional<QString> Decode(QByteArrayView bytes) {
    if (bytes.contains('\0')) return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

// The body of a page not in the saved form, read the slow and obvious way.
std::optional<QString> Reference(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    const std::optional<QString> text = Decode(bytes);
    if (!text) return std::nullopt;
    static const QRegularExpression start(QStringLiteral("<body([\\t\\n\\f\\r\\v ][^>]*)?>"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression end(QStringLiteral("</body[\\t\\n\\f\\r\\v ]*>"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch open = start.match(*text);
    qsizetype from = open.hasMatch() ? open.capturedEnd() : 0;
    qsizetype to = text->lastIndexOf(end);
    if (to < from) to = text->size();
    for (const QLatin1String br : {QLatin1String("\r\n"), QLatin1String("\n"), QLatin1String("\r")})
        if (QStringView(*text).sliced(from, to - from).startsWith(br)) {
            from += br.size();
            break;
        }
    for (const QLatin1String br : {QLatin1String("\r\n"), QLatin1String("\n"), QLatin1String("\r")})
        if (QStringView(*text).sliced(from, to - from).endsWith(br)) {
            to -= br.size();
            break;
        }
    return text->mid(from, to - from);
}

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ReopenedPage read = tarnwick::ReadPage(bytes);
    if (read.form == ReopenedPage::Other || read.form == ReopenedPage::NotText) {
        const std::optional<QString> expected = Reference(bytes);
        Check(expected.has_value() == (read.form == ReopenedPage::Other));
        if (expected) Check(*expected == read.Body());
    }

    // The same bytes as editor text: saved, then read back as they were.
    if (const std::optional<QString> text = Decode(bytes);
        text && tarnwick::OnlyCrLfBreaks(bytes)) {
        for (const tarnwick::SaveKind kind :
             {tarnwick::SaveKind::First, tarnwick::SaveKind::Later}) {
            const ReopenedPage back = tarnwick::ReadPage(tarnwick::PageFileBytes(*text, kind));
            Check(back.Body() == *text ||
                  (kind == tarnwick::SaveKind::First && text->endsWith(u"\r\n") &&
                   back.Body() == text->chopped(2)));
        }
    }
    return 0;
}
