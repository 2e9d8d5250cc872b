/*
 * Tests the Qt-backed dialogs, preview launcher and clipboard against a live test application.
 * Each dialog test registers a handler with WhenModalShown before the call that opens the modal,
 * because that call blocks until the handler answers. The handler checks the dialog's text,
 * buttons, parent and layout, then clicks or rejects. The test then checks what the wrapper
 * returned. The launcher tests write small shell scripts into a temporary folder and check how
 * they are run and how their early ends are reported.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>

#include "platform/qt_dialogs.h"
#include "platform/qt_preview_launcher.h"
#include "platform/qt_shell.h"
#include "snippets/errors.h"
#include "tests/support/qt_test_app.h"

namespace tarnwick {
namespace {

TEST(QtQuestionBox, AsksYesNoWithoutIconCentredAndYesFirst) {
    TestApp();
    // The window title checked below comes from this display name, not from anything passed to
    // AskYesNo.
    QApplication::setApplicationDisplayName(QStringLiteral("Tarnwick V0.1"));
    // Both answers are tried, so the return value is shown to follow the clicked button and is not
    // a constant.
    for (const auto button : {QMessageBox::Yes, QMessageBox::No}) {
        SCOPED_TRACE(button == QMessageBox::Yes ? "Yes" : "No");
        WhenModalShown<QMessageBox>([button](QMessageBox* box) {
            EXPECT_EQ(box->text(), "是否先保存文件再预览?");
            EXPECT_EQ(box->windowTitle(), "Tarnwick V0.1");
            EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
            EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
            // This is the distance between the box's centre and the centre of the screen's
            // available area. An offset of (2, 2) has Manhattan length 4 and passes, while (3, 2)
            // fails.
            const QPoint offCentre =
                box->frameGeometry().center() - box->screen()->availableGeometry().center();
            EXPECT_LE(offCentre.manhattanLength(), 4) << "not centred on the screen";
            box->button(button)->click();
        });
        EXPECT_EQ(QtQuestionBox().AskYesNo("是否先保存文件再预览?"), button == QMessageBox::Yes);
    }
}

// Made before the window (as the program makes them), the error box and the folder picker belong
// to the window shown when they are.
TEST(QtErrorBox, AndThePickerBelongToTheWindowShownWhenTheyAre) {
    // The box and picker are built with no owner, and the window only after them.
    TestApp();
    QtErrorBox errorBox;
    QtFolderPicker picker;
    QMainWindow window;
    window.show();
    // Lets the window be shown and activated before the dialogs open, so they can attach to it.
    QCoreApplication::processEvents();
    WhenModalShown<QMessageBox>([&](QMessageBox* box) {
        EXPECT_EQ(box->parentWidget(), &window);
        box->button(QMessageBox::Ok)->click();
    });
    errorBox.ShowError("Cannot create file \"x\".");
    WhenModalShown<QFileDialog>([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->parentWidget(), &window);
        dialog->reject();
    });
    // A rejected picker yields an empty string, not the folder it was opened on.
    EXPECT_EQ(picker.PickFolder("请选择文件保存路径"), QString());
}

TEST(QtFolderPicker, ShowsFoldersOnlyWithoutNewFolderButton) {
    TestApp();
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("project"));
    const QString project = QDir(dir.path()).filePath("project");
    QWidget owner;
    QtFolderPicker picker(&owner);

    WhenModalShown<QFileDialog>([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "请选择文件保存路径");
        EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
        EXPECT_TRUE(dialog->testOption(QFileDialog::ShowDirsOnly));
        EXPECT_EQ(dialog->parentWidget(), &owner);
        // Both widgets must exist and be hidden. A missing one fails here, so a renamed child
        // cannot pass unnoticed.
        for (const char* name : {"newFolderButton", "fileNameEdit"}) {
            auto* w = dialog->findChild<QWidget*>(name);
            ASSERT_NE(w, nullptr) << name;
            EXPECT_FALSE(w->isVisible()) << name;
        }
        // The prompt is shown in the dialog itself, above the folders, not only as its title.
        auto* prompt = dialog->findChild<QLabel*>("promptLabel");
        QWidget* folders = nullptr;  // the list or the detail view, whichever is shown
        for (const char* view : {"listView", "treeView"})
            if (auto* w = dialog->findChild<QWidget*>(view); w && w->isVisible()) folders = w;
        ASSERT_NE(prompt, nullptr);
        ASSERT_NE(folders, nullptr);
        EXPECT_TRUE(prompt->isVisible());
        EXPECT_EQ(prompt->text(), "请选择文件保存路径");
        const QRect promptArea(prompt->mapTo(dialog, QPoint()), prompt->size());
        const QRect folderArea(folders->mapTo(dialog, QPoint()), folders->size());
        // The prompt must end at or above the top of the folder view.
        EXPECT_LE(promptArea.bottom(), folderArea.top());
        EXPECT_GE(promptArea.width(), prompt->sizeHint().width() / 2) << "the prompt is squeezed";
        EXPECT_EQ(folders->accessibleName(), "请选择文件保存路径");
        // The directory is set before accepting, so the accepted choice is the project folder.
        dialog->setDirectory(project);
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as the Choose button
    });
    // QDir is compared rather than the raw string, so two spellings of the same folder still
    // match.
    EXPECT_EQ(QDir(picker.PickFolder("请选择文件保存路径")), QDir(project));

    WhenModalShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(picker.PickFolder("请选择文件保存路径"), QString());
}

// Qt's own Chinese catalogue, installed for one test.
class ChineseQt : public ::testing::Test {
  protected:
    void SetUp() override {
        TestApp();
        // load fails when the catalogue file is absent, and the failed ASSERT stops SetUp before
        // the translator is installed.
        ASSERT_TRUE(qt_.load(QLocale(QLocale::Chinese, QLocale::China), "qtbase", "_",
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            << "qt6-translations-l10n is missing; run scripts/install-deps";
        QCoreApplication::installTranslator(&qt_);
    }
    // Removing the translator here keeps later tests in the same process from seeing Chinese
    // texts.
    void TearDown() override { QCoreApplication::removeTranslator(&qt_); }
    QTranslator qt_;
};

// With Qt's catalogue for the locale installed, the boxes and the picker speak Chinese: nothing of
// ours names their standard buttons or labels.
TEST_F(ChineseQt, BoxesAndPickerSpeakTheLocale) {
    WhenModalShown<QMessageBox>([](QMessageBox* box) {
        EXPECT_EQ(box->button(QMessageBox::Yes)->text(), "是(&Y)");
        EXPECT_EQ(box->button(QMessageBox::No)->text(), "否(&N)");
        box->button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(QtQuestionBox().AskYesNo("是否先保存文件再预览?"));

    QWidget owner;
    WhenModalShown<QMessageBox>([](QMessageBox* box) {
        EXPECT_EQ(box->button(QMessageBox::Ok)->text(), "确定");
        box->button(QMessageBox::Ok)->click();
    });
    QtErrorBox(&owner).ShowError("Cannot create file \"x\".");

    WhenModalShown<QFileDialog>([](QFileDialog* dialog) {
        auto* lookIn = dialog->findChild<QLabel*>("lookInLabel");
        ASSERT_NE(lookIn, nullptr);
        EXPECT_EQ(lookIn->text(), "查找范围：");
        QStringList buttons;
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->isVisible()) buttons << b->text();
        EXPECT_TRUE(buttons.contains("选择(&C)")) << buttons.join(", ").toStdString();
        EXPECT_TRUE(buttons.contains("取消")) << buttons.join(", ").toStdString();
        dialog->reject();
    });
    EXPECT_EQ(QtFolderPicker(&owner).PickFolder("请选择文件保存路径"), QString());
}

TEST(QtPreviewLauncher, PassesThePagePathAsOneArgumentWithoutAShell) {
    TestApp();
    QTemporaryDir dir;
    const QString program = dir.filePath("preview.sh");
    const QString record = dir.filePath("args.txt");
    {
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script records the argument count and the first argument, then renames the temporary
        // file into place. The record therefore appears only once it is complete.
        script.write(
            "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/args.tmp\"\n"
            "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args.txt\"\n");
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The path is full of shell metacharacters. If the launcher ran it through a shell, the count
    // would differ from 1 or a file named hacked would appear.
    const QString page = dir.filePath("my page; $(touch hacked) 'x\" & |/index.html");
    QtPreviewLauncher launcher(program);
    launcher.Launch(page);
    // LastPid must be positive as soon as Launch returns, before the script has written anything.
    EXPECT_GT(launcher.LastPid(), 0);

    // Polls for up to 500 × 10 ms, that is five seconds, because the program runs on its own.
    for (int i = 0; i < 500 && !QFile::exists(record); ++i) QThread::msleep(10);
    QFile args(record);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly)) << "the program did not run";
    // The first line is $#, so "1" means the path arrived as exactly one argument.
    EXPECT_EQ(QString::fromUtf8(args.readAll()), "1\n" + page + "\n");
    EXPECT_FALSE(QFile::exists(dir.filePath("hacked")));

    QtPreviewLauncher missing(dir.filePath("no-such-program"));
    // Launching a program that does not exist raises UserError.
    EXPECT_THROW(missing.Launch(page), UserError);
}

// A preview program that fails at once is reported with what it printed; one that ends cleanly,
// or fails only after the first seconds, is not.
TEST(QtPreviewLauncher, ReportsAProgramThatDiesAtOnce) {
    TestApp();
    QTemporaryDir dir;
    const struct {
        const char* name;
        const char* script;
        bool reported;
    } cases[] = {
        {"fails at once", "echo 'cannot open display' >&2; exit 3", true},
        {"killed at once", "kill -9 $$", true},
        {"ends cleanly", "echo 'a warning' >&2; exit 0", false},
        {"fails late", "sleep 1; echo 'late' >&2; exit 1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file name is the case name with dashes, for example "fails at once" becomes
        // fails-at-once.
        const QString program = dir.filePath(QString::fromLatin1(c.name).replace(' ', '-'));
        {
            QFile script(program);
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            script.write(QByteArray("#!/bin/sh\n") + c.script + "\n");
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        QStringList reports;
        QtPreviewLauncher launcher(program);
        // With a 500 ms window, "fails late" ends after its one-second sleep, outside the window,
        // and must not be reported.
        launcher.SetEarlyExitWindow(std::chrono::milliseconds(500));
        launcher.OnEarlyExit([&](const QString& text) { reports << text; });
        launcher.Launch(dir.filePath("index.html"));
        QElapsedTimer clock;
        clock.start();
        // Runs events in 20 ms slices for at most two seconds, stopping at the first report.
        while (clock.elapsed() < 2000 && reports.isEmpty())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!c.reported) {
            EXPECT_TRUE(reports.isEmpty()) << reports.join('|').toStdString();
            continue;
        }
        // A report appears exactly once, even for a program killed by a signal.
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(
            reports.front().startsWith(LauncherText(kPreviewEndedText).arg(program, QString())))
            << reports.front().toStdString();
        // Only the "fails at once" script prints this text, so only that case checks that the
        // printed output is passed on.
        if (QString(c.script).contains("display")) {
            EXPECT_TRUE(reports.front().contains("cannot open display"))
                << reports.front().toStdString();
        }
    }
}

TEST(QtClipboard, HoldsPlainText) {
    TestApp();
    QtClipboard clipboard;
    clipboard.SetText("<p>中文</p>\r\n");
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // Although the text looks like HTML, it is offered only as plain text.
    EXPECT_EQ(data->formats(), QStringList{"text/plain"});
    // The CRLF ending survives the round trip through the system clipboard unchanged.
    EXPECT_EQ(data->text(), "<p>中文</p>\r\n");
    EXPECT_EQ(clipboard.Text(), "<p>中文</p>\r\n");
}

}  // namespace
}  // namespace tarnwick
