#include "project/page_format.h"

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

QByteArray PageFileBytesFromUtf8(QByteArrayView editorText, SaveKind kind) {
    static const QByteArray head = QByteArray("\xEF\xBB\xBF") + kPageHead.toUtf8();
    static const QByteArray tail = kPageTail.toUtf8() + QByteArray("\r\n");
    QByteArray page;
    page.reserve(head.size() + editorText.size() + 2 + tail.size());
    page += head;
    page += editorText;
    if (kind == SaveKind::Later) page += "\r\n";
    page += tail;
    return page;
}

}  // namespace tarnwick
