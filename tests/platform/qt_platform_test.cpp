#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include "errors.h"
#include "qt_dialogs.h"
#include "qt_shell.h"
#include "qt_test_app.h"

namespace tarnwick {
namespace {

TEST(QtQuestionBox, AsksYesNoWithoutIconCentredAndYesFirst) {
    TestApp();
    QApplication::setApplicationDisplayName(QStringLiteral("Tarnwick V0.1"));
    for (const auto button : {QMessageBox::Yes, QMessageBox::No}) {
        SCOPED_TRACE(button == QMessageBox::Yes ? "Yes" : "No");
        WhenModalShown<QMessageBox>([button](QMessageBox* box) {
            EXPECT_EQ(box->text(), "是否先保存文件再预览?");
            EXPECT_EQ(box->windowTitle(), "Tarnwick V0.1");
            EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
            EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
            const QPoint offCentre =
                box->frameGeometry().center() - box->screen()->availableGeometry().center();
            EXPECT_LE(offCentre.manhattanLength(), 4) << "not centred on the screen";
            box->button(button)->click();
        });
        EXPECT_EQ(QtQuestionBox().AskYesNo("是否先保存文件再预览?"), button == QMessageBox::Yes);
    }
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
        for (const char* name : {"newFolderButton", "fileNameEdit"}) {
            auto* w = dialog->findChild<QWidget*>(name);
            ASSERT_NE(w, nullptr) << name;
            EXPECT_FALSE(w->isVisible()) << name;
        }
        dialog->setDirectory(project);
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as the Choose button
    });
    EXPECT_EQ(QDir(picker.PickFolder("请选择文件保存路径")), QDir(project));

    WhenModalShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(picker.PickFolder("请选择文件保存路径"), QString());
}

TEST(QtPreviewLauncher, PassesThePagePathAsOneArgumentWithoutAShell) {
    TestApp();
    QTemporaryDir dir;
    const QString program = dir.filePath("preview.sh");
    const QString record = dir.filePath("args.txt");
    {
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(
            "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/args.tmp\"\n"
            "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args.txt\"\n");
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QString page = dir.filePath("my page; $(touch hacked) 'x\" & |/index.html");
    QtPreviewLauncher launcher(program);
    launcher.Launch(page);
    EXPECT_GT(launcher.LastPid(), 0);

    for (int i = 0; i < 500 && !QFile::exists(record); ++i) QThread::msleep(10);
    QFile args(record);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly)) << "the program did not run";
    EXPECT_EQ(QString::fromUtf8(args.readAll()), "1\n" + page + "\n");
    EXPECT_FALSE(QFile::exists(dir.filePath("hacked")));

    QtPreviewLauncher missing(dir.filePath("no-such-program"));
    EXPECT_THROW(missing.Launch(page), UserError);
}

TEST(QtClipboard, HoldsPlainText) {
    TestApp();
    QtClipboard clipboard;
    clipboard.SetText("<p>中文</p>\r\n");
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->formats(), QStringList{"text/plain"});
    EXPECT_EQ(data->text(), "<p>中文</p>\r\n");
    EXPECT_EQ(clipboard.Text(), "<p>中文</p>\r\n");
}

}  // namespace
}  // namespace tarnwick
