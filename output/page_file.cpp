/*
 * Builds the bytes of a saved page: kPageHead, the editor text and kPageTail, as UTF-8 behind a
 * byte-order mark, ending in CRLF.
 */
#include "page_file.h"

namespace tarnwick {

QByteArray PageFileBytes(const QString& editorText, SaveKind kind) {
    QString page;
    page.reserve(kPageHead.size() + editorText.size() + kPageTail.size() + 2);
    page += kPageHead;
    page += editorText;
    if (kind == SaveKind::Later) page += QStringLiteral("\r\n");
    page += kPageTail;
    return QByteArray("\xEF\xBB\xBF") + page.toUtf8() + QByteArray("\r\n");
}

}  // namespace tarnwick
