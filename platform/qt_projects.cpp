/*
 * Keeps the recent-projects folder list in a per-user INI file through QSettings. Load and Save
 * each open a fresh settings object with the same names, so a saved list is what the next Load
 * returns.
 */
#include "platform/qt_projects.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "snippets/errors.h"

namespace tarnwick {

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
    // The change is written back to disk by the time the settings object is destroyed here.
    settings.setValue(QStringLiteral("recentProjects"), folders);
}

}  // namespace tarnwick
