/*
 * Finds each file shipped with the program by testing its candidate places in order: first beside
 * the executable, then at its installed place. Each Places method lists the candidates, and the
 * matching lookup hands them with a check to FirstExisting. MissingReport runs the same checks for
 * three of the items to describe what no place holds.
 */
#include "platform/program_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Installed places relative to the folder of the executable; CMake computes them from
// GNUInstallDirs.
#ifndef TARNWICK_REL_LIBEXEC_DIR
#define TARNWICK_REL_LIBEXEC_DIR "../libexec/tarnwick"
#endif
#ifndef TARNWICK_REL_DATA_DIR
#define TARNWICK_REL_DATA_DIR "../share/tarnwick"
#endif

namespace tarnwick {

namespace {

// cleanPath folds the `..` of the installed places, so a dir of /usr/bin joined with
// ../share/tarnwick/html gives /usr/share/tarnwick/html.
QString Join(const QString& dir, const QString& relative) {
    return QDir::cleanPath(dir + QLatin1Char('/') + relative);
}

// Falls back to the first candidate when none passes `holds`; `places` must not be empty, since
// front() needs an element.
QString FirstExisting(const QStringList& places, bool (*holds)(const QString&)) {
    for (const QString& place : places)
        if (holds(place)) return place;
    return places.front();
}

// The framework folder counts only when both css and js exist as folders.
bool HoldsToolsHtml(const QString& dir) {
    return QFileInfo(dir + QStringLiteral("/css")).isDir() &&
           QFileInfo(dir + QStringLiteral("/js")).isDir();
}
bool IsProgram(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}
bool IsFile(const QString& path) {
    return QFileInfo(path).isFile();
}
// Starters are recognised by index.txt alone; the starter pages themselves are not checked.
bool HoldsStarters(const QString& dir) {
    return QFileInfo(dir + QStringLiteral("/index.txt")).isFile();
}

}  // namespace

ProgramFiles::ProgramFiles(const QString& programDir) : dir_(programDir) {}

ProgramFiles::ProgramFiles() : ProgramFiles(QCoreApplication::applicationDirPath()) {}

QStringList ProgramFiles::ToolsHtmlPlaces() const {
    return {Join(dir_, QStringLiteral("tools/html")),
            Join(dir_, QStringLiteral(TARNWICK_REL_DATA_DIR "/html"))};
}
QStringList ProgramFiles::PreviewProgramPlaces() const {
    return {Join(dir_, QStringLiteral("tarnwick-preview")),
            Join(dir_, QStringLiteral(TARNWICK_REL_LIBEXEC_DIR "/tarnwick-preview"))};
}
QStringList ProgramFiles::AboutPagePlaces() const {
    return {Join(dir_, QStringLiteral("about.html")),
            Join(dir_, QStringLiteral(TARNWICK_REL_DATA_DIR "/about.html"))};
}

// In the build tree beside tools/html, which the save copies from: tools/ holds what the program
// reads, not only what it copies.
QStringList ProgramFiles::StartersPlaces() const {
    return {Join(dir_, QStringLiteral("tools/starters")),
            Join(dir_, QStringLiteral(TARNWICK_REL_DATA_DIR "/starters"))};
}

QString ProgramFiles::ToolsHtmlDir() const {
    return FirstExisting(ToolsHtmlPlaces(), HoldsToolsHtml);
}
QString ProgramFiles::PreviewProgram() const {
    return FirstExisting(PreviewProgramPlaces(), IsProgram);
}
QString ProgramFiles::AboutPage() const {
    return FirstExisting(AboutPagePlaces(), IsFile);
}

QString ProgramFiles::StartersDir() const {
    return FirstExisting(StartersPlaces(), HoldsStarters);
}

QString ProgramFiles::MissingReport() const {
    struct Item {
        QString what;
        QStringList places;
        bool (*holds)(const QString&);
    };
    const Item items[] = {
        {QCoreApplication::translate("ProgramFiles", "框架文件 (framework files: css/, js/)"),
         ToolsHtmlPlaces(), HoldsToolsHtml},
        {QCoreApplication::translate("ProgramFiles", "预览程序 (preview program)"),
         PreviewProgramPlaces(), IsProgram},
        {QCoreApplication::translate("ProgramFiles", "关于页面 (about page)"), AboutPagePlaces(),
         IsFile},
    };
    QStringList paragraphs;
    for (const Item& item : items) {
        bool found = false;
        // Once a place passes, `found` stays true and `||` skips the later checks.
        for (const QString& place : item.places) found = found || item.holds(place);
        if (found) continue;
        QString text = QCoreApplication::translate("ProgramFiles", "找不到%1。已查找 (looked in):")
                           .arg(item.what);
        // The translated line is followed by each place on a line of its own, indented by two
        // spaces; paragraphs are separated by a blank line.
        for (const QString& place : item.places) text += QStringLiteral("\n  ") + place;
        paragraphs << text;
    }
    // Joining an empty list gives an empty string, which is what is returned when every item was
    // found.
    return paragraphs.join(QStringLiteral("\n\n"));
}

}  // namespace tarnwick
