#include "platform/qt_projects.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "snippets/errors.h"

namespace tarnwick {

bool RealProjectFiles::IsFolder(const QString& path) const {
    return QFileInfo(path).isDir();
}

bool RealProjectFiles::IsFile(const QString& path) const {
    return QFileInfo(path).isFile();
}

bool RealProjectFiles::CanReadFolder(const QString& path) const {
    // Listing needs read permission, reaching the files inside needs search permission.
    const QFileInfo info(path);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

qint64 RealProjectFiles::FileSize(const QString& path) const {
    const QFileInfo info(path);
    return info.isFile() ? info.size() : -1;
}

QByteArray RealProjectFiles::ReadFile(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw UserError(QStringLiteral("Cannot open file \"%1\". %2")
                            .arg(QDir::toNativeSeparators(path), file.errorString())
                            .toStdU16String());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw UserError(QStringLiteral("Cannot open file \"%1\". %2")
                            .arg(QDir::toNativeSeparators(path), file.errorString())
                            .toStdU16String());
    return bytes;
}

namespace {
QSettings Settings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tarnwick"),
                     QStringLiteral("Tarnwick"));
}
}  // namespace

QStringList QtRecentStore::Load() const {
    return Settings().value(QStringLiteral("recentProjects")).toStringList();
}

void QtRecentStore::Save(const QStringList& folders) {
    QSettings settings = Settings();
    settings.setValue(QStringLiteral("recentProjects"), folders);
}

}  // namespace tarnwick
