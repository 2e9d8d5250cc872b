// Start-up: the application title, the main window Form1 and the message loop. Closing the window
// ends the program at once.
#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "main_window.h"
#include "program_files.h"
#include "qt_dialogs.h"
#include "qt_shell.h"
#include "real_file_ops.h"

namespace {

// With TARNWICK_SCREENSHOT=<file.png> set, the program saves a picture of its window as the X
// server shows it, once the window is on screen and painted, and exits (0 when saved). The GUI test
// under Xvfb uses it.
void ScreenshotWhenShown(QWidget& window, const QString& path) {
    auto* poll = new QTimer(&window);
    QObject::connect(poll, &QTimer::timeout, &window, [&window, path, poll, rounds = 0]() mutable {
        QWindow* handle = window.windowHandle();
        if (!handle || !handle->isExposed()) return;
        // Exposed: give the first paint and its flush a few rounds of the event loop.
        if (++rounds < 5) return;
        poll->stop();
        const QPixmap shot = handle->screen()->grabWindow(window.winId());
        const bool saved = !shot.isNull() && shot.save(path, "PNG");
        std::fprintf(stderr, "tarnwick: screenshot %s %s\n", qPrintable(path),
                     saved ? "saved" : "FAILED");
        QCoreApplication::exit(saved ? 0 : 1);
    });
    poll->start(50);
    QTimer::singleShot(20000, &window, [] {
        std::fprintf(stderr, "tarnwick: the window never showed\n");
        QCoreApplication::exit(2);
    });
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tarnwick::SetApplicationTitle();
    // Ties the window to tarnwick.desktop (its menu entry and icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("tarnwick"));

    tarnwick::Platform platform;
    tarnwick::TForm1 form1(platform);
    tarnwick::QtErrorBox errorBox(&form1);
    platform.errorBox = &errorBox;
    tarnwick::QtQuestionBox questionBox;
    tarnwick::QtFolderPicker folderPicker(&form1);
    tarnwick::RealFileOps files;
    tarnwick::QtPreviewLauncher previewLauncher(tarnwick::QtPreviewLauncher::DefaultProgram());
    tarnwick::QtUrlOpener urlOpener;
    tarnwick::QtClipboard clipboard;
    platform.questionBox = &questionBox;
    platform.folderPicker = &folderPicker;
    platform.files = &files;
    platform.previewLauncher = &previewLauncher;
    platform.urlOpener = &urlOpener;
    platform.clipboard = &clipboard;

    form1.show();
    // An incomplete installation: say at once what is missing and where it was looked for.
    const QString missing = tarnwick::ProgramFiles().MissingReport();
    if (!missing.isEmpty())
        QTimer::singleShot(0, &form1, [&errorBox, missing] { errorBox.ShowError(missing); });
    if (qEnvironmentVariableIsSet("TARNWICK_SCREENSHOT"))
        ScreenshotWhenShown(form1, qEnvironmentVariable("TARNWICK_SCREENSHOT"));
    return app.exec();
}
