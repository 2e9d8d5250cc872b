// Start-up: the application title, the outside world's objects, the main window Form1 and the
// message loop. Closing the window ends the program at once; the kept session brings the editor
// back at the next start. `tarnwick FOLDER` opens that project folder (or the folder of an
// index.html) at start; command_line.h has the rest of the options.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include "app/command_line.h"
#include "app/error_guard.h"
#include "app/main_window.h"
#include "app/translations.h"
#include "editor/code_editor.h"
#include "platform/program_files.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_preview_launcher.h"
#include "platform/qt_projects.h"
#include "platform/qt_shell.h"
#include "platform/real_file_ops.h"
#include "project/kept_session.h"
#include "project/session_store.h"
#include "snippets/errors.h"

int main(int argc, char** argv) {
    // Before Qt reads the arguments: what follows "--" is the program's alone.
    const tarnwick::CommandLine commandLine(argc, argv);
    QApplication app(argc, argv);
    tarnwick::SetApplicationTitle();
    // Ties the window to tarnwick.desktop (its menu entry and icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("tarnwick"));
    // Before any widget exists: captions are translated as the widgets are made.
    const tarnwick::InterfaceLanguage language(
        tarnwick::InterfaceLocale(app.arguments(), qEnvironmentVariable("TARNWICK_LANG")));

    // The boxes find their window when they are shown, so everything the window uses exists
    // before it does.
    tarnwick::QtErrorBox errorBox;
    tarnwick::QtQuestionBox questionBox;
    tarnwick::QtFolderPicker folderPicker;
    tarnwick::RealFileOps files;
    const auto reportEarlyExit = [&errorBox](const QString& text) {
        tarnwick::ShowErrorSafely(
            &errorBox, QString::fromStdU16String(tarnwick::ShownErrorText(text.toStdU16String())));
    };
    tarnwick::QtPreviewLauncher previewLauncher(tarnwick::QtPreviewLauncher::DefaultProgram());
    previewLauncher.OnEarlyExit(reportEarlyExit);
    tarnwick::QtUrlOpener urlOpener;
    tarnwick::QtClipboard clipboard;
    tarnwick::QtRecentStore recentStore;
    const tarnwick::Platform platform{errorBox,  questionBox,     folderPicker,
                                      files,     previewLauncher, urlOpener,
                                      clipboard, recentStore,     previewLauncher};

    tarnwick::TForm1 form1(platform);

    // The session this program keeps: the newest one no other running program holds.
    tarnwick::SessionStore sessions(tarnwick::DefaultStateFolder());
    std::unique_ptr<tarnwick::KeptSession> kept;
    QString sessionProblem;
    if (sessions.Claim(&sessionProblem)) {
        QString movedTo;
        if (const auto data = sessions.Load(&movedTo)) form1.RestoreSession(*data);
        if (!movedTo.isEmpty())
            sessionProblem = QCoreApplication::translate(
                                 "Session", "上次的会话无法读取，已移到 %1；编辑器从空白开始。")
                                 .arg(QDir::toNativeSeparators(movedTo));
        kept = std::make_unique<tarnwick::KeptSession>(
            sessions.Path(), form1.Editor(), [&form1] { return form1.SessionSnapshot(); });
        QObject::connect(&form1, &tarnwick::TForm1::SessionStateChanged, kept.get(),
                         &tarnwick::KeptSession::Schedule);
        // Said once a run: the next write may succeed, and a box each second would be worse.
        QObject::connect(
            kept.get(), &tarnwick::KeptSession::WriteFailed, &form1,
            [&errorBox, said = false](const QString& why) mutable {
                if (said) return;
                said = true;
                errorBox.ShowError(
                    QCoreApplication::translate("Session", "无法保存会话：%1").arg(why));
            });
    } else {
        sessionProblem =
            QCoreApplication::translate("Session", "无法保存会话：%1").arg(sessionProblem);
    }

    form1.show();
    if (!sessionProblem.isEmpty())
        QTimer::singleShot(0, &form1,
                           [&errorBox, sessionProblem] { errorBox.ShowError(sessionProblem); });
    // An incomplete installation: say at once what is missing and where it was looked for.
    const QString missing = tarnwick::ProgramFiles().MissingReport();
    if (!missing.isEmpty())
        QTimer::singleShot(0, &form1, [&errorBox, missing] { errorBox.ShowError(missing); });
    // tarnwick FOLDER: that project, opened once the window shows.
    const QStringList folders = commandLine.Folders(QCoreApplication::arguments());
    if (!folders.isEmpty()) {
        QTimer::singleShot(0, &form1, [&form1, &errorBox, folders] {
            tarnwick::RunGuarded(&errorBox, [&form1, &folders] {
                const QString folder = tarnwick::FolderToOpen(folders);
                form1.OpenProject(QFileInfo(folder).absoluteFilePath());
            });
        });
    }
    const int status = app.exec();
    if (kept) kept->WriteNow();
    return status;
}
