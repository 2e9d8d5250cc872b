/*
 * Reads the shipped starter index into Starter records and loads a starter's editor text only when
 * asked. LoadStarters keeps index lines of the requested language whose text file exists, and
 * fills in a picture path when a matching picture is present. Text later reads that path, refusing
 * files over 1 MiB or not valid UTF-8.
 */
#include "platform/starters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

#include "snippets/errors.h"

namespace tarnwick {

namespace {

// A starter page is a few kilobytes; anything much larger is not one of ours.
constexpr qint64 kMaxStarterBytes = qint64(1) << 20;

}  // namespace

QString StarterLanguage() {
    return QLocale().language() == QLocale::English ? QStringLiteral("en") : QStringLiteral("zh");
}

QString Starter::Text() const {
    QFile file(textPath);
    const auto fail = [this] {
        throw UserError(QCoreApplication::translate("Starters", "无法读取模板 (starter) 文件：%1")
                            .arg(QDir::toNativeSeparators(textPath))
                            .toStdU16String());
    };
    // The size is checked before reading, so an oversized file is never loaded into memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxStarterBytes) fail();
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    // Any invalid byte sequence fails the whole read rather than yielding replacement characters.
    if (decoder.hasError() || file.error() != QFile::NoError) fail();
    return text;
}

QList<Starter> LoadStarters(const QString& dir, const QString& language) {
    QList<Starter> starters;
    QFile index(dir + QStringLiteral("/index.txt"));
    if (!index.open(QIODevice::ReadOnly | QIODevice::Text)) return starters;
    while (!index.atEnd()) {
        // Trimming drops the line ending, and lines without exactly four tab-separated fields are
        // skipped.
        const QStringList fields = QString::fromUtf8(index.readLine()).trimmed().split(u'\t');
        if (fields.size() != 4 || fields[1] != language) continue;
        Starter s;
        s.id = fields[0];
        s.name = fields[2];
        s.summary = fields[3];
        const QString base = QStringLiteral("%1/%2.%3").arg(dir, s.id, language);
        s.textPath = base + QStringLiteral(".txt");
        if (!QFileInfo(s.textPath).isFile()) continue;
        if (QFileInfo(base + QStringLiteral(".png")).isFile())
            s.picturePath = base + QStringLiteral(".png");
        starters << s;
    }
    return starters;
}

}  // namespace tarnwick
