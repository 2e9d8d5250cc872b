// The tools menu of the real main window, its items triggered as a user chooses them: the commands
// reach the document output, and a failing save ends in the window's error box.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>

#include "app/main_window.h"
#include "editor/code_editor.h"
#include "platform/qt_projects.h"
#include "platform/real_file_ops.h"
#include "project/page_format.h"
#include "project/project_open.h"
#include "snippets/errors.h"
#include "tests/fakes/fake_platform.h"
#include "tests/fakes/fake_projects.h"
#include "tests/support/qt_test_app.h"
#include "tests/support/test_files.h"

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
    // Nothing was written, so nothing is recorded: the next save is a first save again, folder
    // question and framework files included, not a later save of a page that does not exist.
    EXPECT_EQ(Field("sEdit3"), "");
    EXPECT_EQ(Field("sEdit4"), "");
    EXPECT_FALSE(QFile::exists(project + "/index.html"));

    Choose("N2");
    Choose("N1");  // a preview whose save fails opens no window
    EXPECT_EQ(fakes_.folderPicker.captions.size(), 3);
    EXPECT_EQ(fakes_.errorBox.shown, QStringList(3, "The specified path was not found."));
    EXPECT_EQ(form_.Editor().Text(), "<p>中文</p>");
    EXPECT_FALSE(QFile::exists(project + "/index.html"));
    EXPECT_EQ(fakes_.questionBox.asked, QStringList{"是否先保存文件再预览?"});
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

TEST_F(ToolsMenuTest, CopyPutsTheWholeTextOnTheClipboardAndKeepsItSelected) {
    fakes_.clipboard.text = "former";
    Choose("N3");
    EXPECT_EQ(fakes_.clipboard.text, "former") << "an empty editor copies nothing";

    const QString text = "<div>\r\n  <h1>中文 😀</h1>\r\n</div>";
    form_.Editor().SetSelText(text);
    form_.Editor().SetSelStart(3);
    Choose("N3");
    EXPECT_EQ(fakes_.clipboard.text, text);
    EXPECT_EQ(form_.Editor().SelStart(), 0);
    EXPECT_EQ(form_.Editor().SelLength(), text.size());
}

TEST_F(ToolsMenuTest, ClearEmptiesTheEditorForGoodButKeepsTheProject) {
    const QString project = dir_.filePath("project");
    PutFile(project + "/index.html", PageFileBytes("<p>zero</p>", SaveKind::Later));
    form_.OpenProject(project);
    ASSERT_EQ(Field("sEdit3"), project + "/index.html");
    Choose("N4");
    EXPECT_EQ(form_.Editor().Text(), "");
    form_.Editor().undo();
    EXPECT_EQ(form_.Editor().Text(), "") << "undo brought the text back";
    EXPECT_EQ(Field("sEdit3"), project + "/index.html") << "the project was forgotten";
}

TEST_F(ToolsMenuTest, AboutOpensTheShippedInformationPage) {
    Choose("N5");
    ASSERT_EQ(fakes_.urlOpener.opened.size(), 1);
    const QUrl url = fakes_.urlOpener.opened.front();
    EXPECT_TRUE(url.isLocalFile()) << url.toString().toStdString();
    EXPECT_EQ(QFileInfo(url.toLocalFile()).fileName(), "about.html");
}

// "打开项目…", a folder or index.html dropped on the editor, and the recent-projects submenu.
TEST_F(ToolsMenuTest, OpensProjectsFromTheMenuADropAndTheRecentList) {
    const QString first = dir_.filePath("first"), second = dir_.filePath("second");
    PutFile(first + "/index.html", PageFileBytes("<p>一</p>", SaveKind::Later));
    PutFile(second + "/index.html", PageFileBytes("<p>二</p>", SaveKind::Later));

    fakes_.folderPicker.answer = first;
    Choose("N7");
    EXPECT_EQ(form_.Editor().Text(), "<p>一</p>");
    EXPECT_EQ(Field("sEdit3"), first + "/index.html");

    form_.Editor().SetSelText("<!-- changed -->");  // only a changed text is asked about
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(second + "/index.html")});
    QWidget* target = form_.Editor().viewport();
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents();
    EXPECT_EQ(fakes_.questionBox.asked.size(), 1) << "replacing the text was not asked";
    EXPECT_EQ(form_.Editor().Text(), "<p>二</p>") << "the drop did not open the project";
    EXPECT_EQ(Field("sEdit3"), second + "/index.html");

    auto* recent = form_.findChild<QMenu*>("N8");
    ASSERT_NE(recent, nullptr);
    emit recent->aboutToShow();
    QStringList shown;
    for (QAction* item : recent->actions()) shown << item->text();
    EXPECT_EQ(shown, QStringList({second, first}));

    // A recent folder that has gone: a message, and it leaves the list.
    QDir(first).removeRecursively();
    recent->actions().at(1)->trigger();
    EXPECT_EQ(fakes_.errorBox.shown, QStringList{ProjectText(kRecentGoneText).arg(first) + "."});
    EXPECT_EQ(fakes_.recentStore.folders, QStringList{second});
    EXPECT_EQ(form_.Editor().Text(), "<p>二</p>");
}

}  // namespace
}  // namespace tarnwick
