/*
 * Turns a byte range of the document into a QString with a decoder that keeps a leading U+FEFF as
 * an ordinary character.
 */
#include "editor/document_text.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace tarnwick {

QString DocumentUtf8ToText(const char* bytes, qsizetype size) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(bytes, size));
}

}  // namespace tarnwick
