/*
 * Parses the arguments of tarnwick-check, then reads each named file, checks it as a saved page
 * and prints its problems as compiler-style lines. The shipped swatches are loaded once before the
 * loop. Each file may override them with style sheets found beside it. Every file is still checked
 * after one fails to read. In the exit status, a read failure outranks found errors.
 */
#include "cli/check_cli.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "project/page_check.h"

namespace tarnwick {
namespace {

constexpr char kUsage[] =
    "usage: tarnwick-check FILE...\n"
    "Checks saved jQuery Mobile pages (index.html) for HTML structure problems and the\n"
    "framework's rules; prints FILE:LINE:COLUMN: severity: message [rule].\n"
    "Exit status: 0 no error, 1 errors found, 2 usage or read error.\n";

// Looks in html/css under the file's own folder. An empty result means no swatch was found there,
// so the shipped set is used instead.
Swatches SwatchesFor(const QString& file, const Swatches& shipped) {
    const Swatches own =
        SwatchesFromCssDir(QFileInfo(file).absoluteDir().filePath(QStringLiteral("html/css")));
    return own.isEmpty() ? shipped : own;
}

}  // namespace

int RunCheckCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                const QString& shippedCssDir) {
    std::vector<std::string> files;
    bool options = true;
    // Every argument before "--" that starts with '-' and is longer than one character is an
    // option, even after file names. A lone "-" is taken as a file name.
    for (const std::string& a : args) {
        if (options && a == "--") {
            options = false;
        } else if (options && (a == "--help" || a == "-h")) {
            out << kUsage;
            return kCheckClean;
        } else if (options && a.size() > 1 && a[0] == '-') {
            err << "tarnwick-check: unknown option " << a << '\n' << kUsage;
            return kCheckUsage;
        } else {
            files.push_back(a);
        }
    }
    if (files.empty()) {
        err << kUsage;
        return kCheckUsage;
    }

    Swatches shipped = SwatchesFromCssDir(shippedCssDir);
    if (shipped.isEmpty()) shipped = DefaultSwatches();

    bool readError = false, errors = false;
    for (const std::string& name : files) {
        const QString path = QFile::decodeName(QByteArray::fromStdString(name));
        QFile file(path);
        // A folder is refused before it is opened, and its message says so instead of giving the
        // open error.
        if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
            err << "tarnwick-check: " << name << ": cannot read: "
                << (QFileInfo(path).isDir() ? QStringLiteral("is a folder") : file.errorString())
                       .toStdString()
                << '\n';
            readError = true;
            continue;
        }
        const QByteArray bytes = file.readAll();
        // Reading can fail after a successful open, so the device's error is checked once the
        // bytes are in.
        if (file.error() != QFileDevice::NoError) {
            err << "tarnwick-check: " << name
                << ": cannot read: " << file.errorString().toStdString() << '\n';
            readError = true;
            continue;
        }
        if (!IsUtf8(bytes)) {
            err << "tarnwick-check: " << name << ": not UTF-8 text\n";
            readError = true;
            continue;
        }
        for (const PageProblem& p : CheckPageFile(bytes, SwatchesFor(path, shipped))) {
            out << name << ':' << p.line << ':' << p.column << ": " << SeverityName(p.severity)
                << ": " << p.message.toStdString() << " [" << p.rule.toStdString() << "]\n";
            // Only problems of Error severity set the flag. Printed warnings leave the status at
            // kCheckClean.
            errors = errors || p.severity == ProblemSeverity::Error;
        }
    }
    // One unreadable file and one file with errors give 2, not 1.
    if (readError) return kCheckUsage;
    return errors ? kCheckErrors : kCheckClean;
}

}  // namespace tarnwick
