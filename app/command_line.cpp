/*
 * Splits the command line at its first "--": the constructor moves every later argument into
 * afterEnd_ and shortens argc and argv before QApplication reads them. Folders later appends those
 * to whatever Qt and the language option leave, and FolderToOpen turns the list into one folder or
 * a UserError.
 */
#include "app/command_line.h"

#include <QDir>
#include <QFile>

#include "app/translations.h"
#include "snippets/errors.h"

namespace tarnwick {

CommandLine::CommandLine(int& argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        // Only the first "--" counts; a later "--" becomes a folder name.
        if (qstrcmp(argv[i], "--") != 0) continue;
        for (int j = i + 1; j < argc; ++j) afterEnd_ << QFile::decodeName(argv[j]);
        // Cutting at i also drops the "--" itself; the null at argv[argc] keeps argv ending as C
        // requires.
        argc = i;
        argv[i] = nullptr;
        return;
    }
}

QStringList CommandLine::Folders(const QStringList& arguments) const {
    // mid(1) drops the program name: remaining arguments "prog a" plus "b" after "--" give "a",
    // "b".
    return WithoutLanguageOptions(arguments).mid(1) + afterEnd_;
}

QString FolderToOpen(const QStringList& folders) {
    // value(0) gives an empty string for an empty list.
    if (folders.size() <= 1) return folders.value(0);
    QStringList named;
    for (const QString& folder : folders) named << QDir::toNativeSeparators(folder);
    // %1 is the count, %2 a newline followed by each folder on its own line in native separators.
    throw UserError(QCoreApplication::translate("CommandLine", kOneFolderOnlyText)
                        .arg(QString::number(folders.size()), u'\n' + named.join(u'\n'))
                        .toStdU16String());
}

}  // namespace tarnwick
