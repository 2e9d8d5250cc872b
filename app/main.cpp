// Start-up: the application title, the main window Form1 and the message loop. Closing the window
// ends the program at once; the kept session brings the editor back at the next start. `tarnwick
// FOLDER` opens that project folder (or the folder of an index.html) at start.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include "app/error_guard.h"
#include "app/main_window.h"
#include "app/translations.h"
#include "editor/code_editor.h"
#include "platform/program_files.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_projects.h"
#include "platform/qt_shell.h"
#include "platform/real_file_ops.h"
#include "project/kept_session.h"
#include "project/session_store.h"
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
    tarnwick::QtLivePreviewLauncher liveLauncher(tarnwick::QtPreviewLauncher::DefaultProgram());
    liveLauncher.OnEarlyExit([&errorBox](const QString& text) {
        tarnwick::ShowErrorSafely(
            &errorBox, QString::fromStdU16String(tarnwick::ShownErrorText(text.toStdU16String())));
    });
    platform.projectFiles = &projectFiles;
    platform.recentStore = &recentStore;
    platform.liveLauncher = &liveLauncher;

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
    const QStringList args = tarnwick::WithoutLanguageOptions(QCoreApplication::arguments());
    if (args.size() == 2) {
        const QString path = QFileInfo(args.at(1)).absoluteFilePath();
        QTimer::singleShot(0, &form1, [&form1, path] { form1.OpenProject(path); });
    }
    const int status = app.exec();
    if (kept) kept->WriteNow();
    return status;
}
