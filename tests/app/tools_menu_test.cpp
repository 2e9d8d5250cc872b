// The tools menu of the real main window, its items triggered as a user chooses them: the commands
// reach the document output, and a failing save ends in the window's error box.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "code_editor.h"
#include "fake_platform.h"
#include "main_window.h"
#include "qt_test_app.h"
#include "real_file_ops.h"
#include "test_files.h"

namespace tarnwick {
namespace {

class ToolsMenuTest : public ::testing::Test {
  protected:
    void Choose(const char* item) {
        auto* action = form_.findChild<QAction*>(item);
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }
    QString Field(const char* name) { return form_.findChild<QLineEdit*>(name)->text(); }

    QApplication& app_ = TestApp();
    FakePlatform fakes_;
    RealFileOps files_;
    Platform platform_ = fakes_.Get(&files_);
    TForm1 form_{platform_};
    QTemporaryDir dir_;
};

TEST_F(ToolsMenuTest, SaveErrorsReachTheErrorBox) {
    // The test program's folder has no tools/html beside it, like a broken installation.
    ASSERT_FALSE(QDir(QCoreApplication::applicationDirPath() + "/tools/html").exists());
    const QString project = dir_.filePath("project");
    ASSERT_TRUE(QDir().mkpath(project));
    fakes_.folderPicker.answer = project;
    form_.Editor().SetSelText("<p>中文</p>");

    Choose("N2");
    EXPECT_EQ(fakes_.errorBox.shown, QStringList{"The specified path was not found."});
    EXPECT_EQ(Field("sEdit3"), project + "/index.html");
    EXPECT_EQ(Field("sEdit4"), project + "/html");
    EXPECT_FALSE(QFile::exists(project + "/index.html"));

    // The next save writes the page only; into a read-only folder it fails with the path.
    {
        ReadOnlyFolder readOnly(dir_.path(), project);
        Choose("N2");
        Choose("N1");  // a preview whose save fails opens no window
    }
    const QString cannotCreate =
        "Cannot create file \"" + project + "/index.html\". Permission denied.";
    EXPECT_EQ(fakes_.errorBox.shown,
              QStringList({"The specified path was not found.", cannotCreate, cannotCreate}));
    EXPECT_EQ(form_.Editor().Text(), "<p>中文</p>");
    EXPECT_FALSE(QFile::exists(project + "/index.html"));
    EXPECT_TRUE(fakes_.questionBox.asked.isEmpty());
    EXPECT_TRUE(fakes_.previewLauncher.launched.isEmpty());
}

TEST_F(ToolsMenuTest, EachItemRunsItsCommand) {
    form_.Editor().SetSelText("<p>x</p>");
    fakes_.questionBox.answer = false;
    Choose("N1");
    EXPECT_EQ(fakes_.questionBox.asked, QStringList{"是否先保存文件再预览?"});
    Choose("N3");
    EXPECT_EQ(fakes_.clipboard.text, "<p>x</p>");
    Choose("N5");
    EXPECT_EQ(fakes_.urlOpener.opened.size(), 1);
    Choose("N4");
    EXPECT_EQ(form_.Editor().Text(), "");
    Choose("N2");
    EXPECT_TRUE(fakes_.folderPicker.captions.isEmpty()) << "an empty editor was saved";
    EXPECT_TRUE(fakes_.errorBox.shown.isEmpty());
}

}  // namespace
}  // namespace tarnwick
