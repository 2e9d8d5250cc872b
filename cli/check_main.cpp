#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/check_cli.h"
#include "platform/program_files.h"

// Entry point of tarnwick-check. It installs the English translation when TARNWICK_LANG, or else
// the system locale, is English. It then runs the check with the css folder under the program's
// tools html folder. Finally it flushes and closes stdout, so that a failed write turns the status
// into kCheckUsage.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::ios::sync_with_stdio(false);
    // Messages speak the interface's language: English under an English locale (TARNWICK_LANG
    // first, as for the window), else Chinese with the English keyword.
    const QString lang = qEnvironmentVariable("TARNWICK_LANG");
    const QLocale locale = lang.isEmpty() ? QLocale::system() : QLocale(lang);
    // The translator lives in main's scope because Qt uses it for as long as it is installed.
    QTranslator english;
    if (locale.language() == QLocale::English &&
        english.load(QStringLiteral(":/i18n/tarnwick_en.qm")))
        QCoreApplication::installTranslator(&english);

    const std::vector<std::string> args(argv + 1, argv + argc);
    const QString css =
        QDir(tarnwick::ProgramFiles().ToolsHtmlDir()).filePath(QStringLiteral("css"));
    int code = tarnwick::RunCheckCli(args, std::cout, std::cerr, css);
    std::cout.flush();
    // Cleared so that strerror names the failure of the flush or close below, not an earlier one.
    errno = 0;
    if (std::fflush(stdout) != 0 || std::fclose(stdout) != 0) {
        std::cerr << "tarnwick-check: cannot write the output: " << std::strerror(errno) << '\n';
        code = tarnwick::kCheckUsage;
    }
    return code;
}
