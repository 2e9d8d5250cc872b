// Start-up: the application title, the main window Form1 and the message loop. Closing the window
// ends the program at once. `tarnwick FOLDER` opens that project folder (or the folder of an
// index.html) at start.
#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include "app/error_guard.h"
#include "app/main_window.h"
#include "app/translations.h"
#include "platform/program_files.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_preview_launcher.h"
#include "platform/qt_projects.h"
#include "platform/qt_shell.h"
#include "platform/real_file_ops.h"
#include "snippets/errors.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tarnwick::SetApplicationTitle();
    // Ties the window to tarnwick.desktop (its menu entry and icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("tarnwick"));
    // Before any widget exists: captions are translated as the widgets are made.
    const tarnwick::InterfaceLanguage language(
        tarnwick::InterfaceLocale(app.arguments(), qEnvironmentVariable("TARNWICK_LANG")));

    tarnwick::Platform platform;
    tarnwick::TForm1 form1(platform);
    tarnwick::QtErrorBox errorBox(&form1);
    platform.errorBox = &errorBox;
    tarnwick::QtQuestionBox questionBox;
    tarnwick::QtFolderPicker folderPicker(&form1);
    tarnwick::RealFileOps files;
    tarnwick::QtPreviewLauncher previewLauncher(tarnwick::QtPreviewLauncher::DefaultProgram());
    previewLauncher.OnEarlyExit([&errorBox](const QString& text) {
        tarnwick::ShowErrorSafely(
            &errorBox, QString::fromStdU16String(tarnwick::ShownErrorText(text.toStdU16String())));
    });
    tarnwick::QtUrlOpener urlOpener;
    tarnwick::QtClipboard clipboard;
    platform.questionBox = &questionBox;
    platform.folderPicker = &folderPicker;
    platform.files = &files;
    platform.previewLauncher = &previewLauncher;
    platform.urlOpener = &urlOpener;
    platform.clipboard = &clipboard;
    tarnwick::RealProjectFiles projectFiles;
    tarnwick::QtRecentStore recentStore;
    platform.projectFiles = &projectFiles;
    platform.recentStore = &recentStore;
    platform.liveLauncher = &previewLauncher;  // one launcher for both previews

    form1.show();
    // An incomplete installation: say at once what is missing and where it was looked for.
    const QString missing = tarnwick::ProgramFiles().MissingReport();
    if (!missing.isEmpty())
        QTimer::singleShot(0, &form1, [&errorBox, missing] { errorBox.ShowError(missing); });
    // tarnwick FOLDER: that project, opened once the window shows.
    const QStringList args = tarnwick::WithoutLanguageOptions(QCoreApplication::arguments());
    if (args.size() == 2) {
        const QString path = QFileInfo(args.at(1)).absoluteFilePath();
        QTimer::singleShot(0, &form1, [&form1, path] { form1.OpenProject(path); });
    }
    return app.exec();
}
