// "新建项目…": the chooser lists the shipped starters and puts the chosen one into the editor as a
// new project, asking first over a non-empty editor, as reopening a project does.
#include "platform/starters.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/main_window.h"
#include "app/starter_chooser.h"
#include "editor/code_editor.h"
#include "platform/real_file_ops.h"
#include "project/page_format.h"
#include "tests/fakes/fake_platform.h"
#include "tests/support/qt_test_app.h"

namespace tarnwick {
namespace {

// The prompt the window must show before a starter replaces a non-empty editor. It is compared
// word for word with what the fake question box recorded.
const QString kReplaceQuestion = QStringLiteral("编辑器中的代码将被模板替换。是否继续?");

// Each test gets a fresh window on fake platform services with real file operations. Pages are
// really written and read, while questions, errors, pickers and opened URLs are only recorded.
class StartersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The Chinese starters from the build's starters folder, in the order the chooser must
        // list them; they are the reference for every check below.
        starters_ = LoadStarters(TARNWICK_STARTERS_DIR, "zh");
        // The key test reads starters_[1], so at least two starters are needed; six is the shipped
        // minimum.
        ASSERT_GE(starters_.size(), 6);
        // The window reads the same folder as the reference list, so both come from the same
        // files.
        form_.SetStartersDir(TARNWICK_STARTERS_DIR);
    }
    // A name with no matching line edit dereferences null.
    QString Field(const char* name) { return form_.findChild<QLineEdit*>(name)->text(); }

    // Chooses "新建项目…" and, once the chooser is up, runs `inChooser` on it.
    void ChooseNewProject(const std::function<void(StarterChooser&)>& inChooser) {
        // Stays false unless the callback found a StarterChooser as the active modal widget.
        bool seen = false;
        // The chooser is modal, so trigger() below blocks in its event loop. A zero-delay shot
        // queued before the trigger runs inside that loop, while the dialog is up.
        QTimer::singleShot(0, [&] {
            auto* chooser = qobject_cast<StarterChooser*>(QApplication::activeModalWidget());
            if (chooser) {
                seen = true;
                inChooser(*chooser);
            }
            // Closes whatever modal widget is still open, so trigger() returns even if an
            // assertion inside the callback returned early without finishing the dialog.
            if (QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
        });
        form_.findChild<QAction*>("N9")->trigger();
        EXPECT_TRUE(seen) << "no chooser was shown";
    }

    // Member order matters: the application exists before any widget, and files_ and fakes_ come
    // before platform_, which is built from them and used by form_.
    QApplication& app_ = TestApp();
    FakePlatform fakes_;
    RealFileOps files_;
    Platform platform_ = fakes_.Get(&files_);
    TForm1 form_{platform_};
    QList<Starter> starters_;
};

// The list items carry each starter's name and summary for a screen reader, and the keyboard alone
// picks one.
TEST_F(StartersTest, ChooserListsEveryStarterAndTheKeysChooseOne) {
    ChooseNewProject([&](StarterChooser& chooser) {
        auto* list = chooser.findChild<QListWidget*>("StarterList");
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), starters_.size());
        for (int i = 0; i < list->count(); ++i) {
            EXPECT_EQ(list->item(i)->data(Qt::AccessibleTextRole).toString(), starters_[i].name);
            EXPECT_EQ(list->item(i)->data(Qt::AccessibleDescriptionRole).toString(),
                      starters_[i].summary);
            EXPECT_TRUE(list->item(i)->text().contains(starters_[i].summary));
        }
        EXPECT_FALSE(list->accessibleName().isEmpty());
        EXPECT_TRUE(list->hasFocus() || chooser.focusWidget() == list);
        if (qEnvironmentVariableIsSet("TARNWICK_CHOOSER_SHOT"))
            chooser.grab().save(qEnvironmentVariable("TARNWICK_CHOOSER_SHOT"));
        // Down moves from the first item to the second, so Return opens starters_[1].
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    });
    // The editor was empty, so the starter is put in without any question.
    EXPECT_EQ(form_.Editor().Text(), starters_[1].Text());
    EXPECT_TRUE(fakes_.questionBox.asked.isEmpty()) << "an empty editor needs no question";
    EXPECT_TRUE(fakes_.errorBox.shown.isEmpty());
}

// With the default locale set to English, the chooser must show the "en" starters in place of the
// Chinese ones.
TEST_F(StartersTest, TheEnglishInterfaceListsTheEnglishStarters) {
    struct EnglishForNow {
        QLocale before;
        // The locale applies only for this test; the destructor restores the earlier default even
        // when an assertion returns early.
        EnglishForNow() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
        ~EnglishForNow() { QLocale::setDefault(before); }
    } english_interface;
    const QList<Starter> english = LoadStarters(TARNWICK_STARTERS_DIR, "en");
    ASSERT_EQ(english.size(), starters_.size());
    ChooseNewProject([&](StarterChooser& chooser) {
        auto* list = chooser.findChild<QListWidget*>("StarterList");
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), english.size());
        for (int i = 0; i < list->count(); ++i) {
            EXPECT_EQ(list->item(i)->data(Qt::AccessibleTextRole).toString(), english[i].name);
            // Each name must differ from its Chinese counterpart, so a fallback to the Chinese
            // list would fail here.
            EXPECT_NE(english[i].name, starters_[i].name);
        }
        // Return without moving the selection picks the first item, english[0].
        QTest::keyClick(list, Qt::Key_Return);
    });
    EXPECT_EQ(form_.Editor().Text(), english[0].Text());
}

TEST_F(StartersTest, CancellingTheChooserChangesNothing) {
    // A non-empty editor; cancelling the chooser must still ask nothing and keep this text.
    form_.Editor().SetSelText("<p>mine</p>");
    ChooseNewProject([](StarterChooser& chooser) { chooser.reject(); });
    EXPECT_EQ(form_.Editor().Text(), "<p>mine</p>");
    EXPECT_TRUE(fakes_.questionBox.asked.isEmpty());
}

TEST_F(StartersTest, ANonEmptyEditorAsksFirstAndTheStarterIsANewProject) {
    // A project reopened: its page in the editor, its folder the save target.
    QTemporaryDir project;
    {
        // Written in the saved-page format of a later save, so OpenProject reads it back as the
        // project's page.
        QFile page(project.filePath("index.html"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write(PageFileBytes("<p>mine</p>", SaveKind::Later));
    }
    form_.OpenProject(project.path());
    ASSERT_EQ(form_.Editor().Text(), "<p>mine</p>");
    ASSERT_EQ(Field("sEdit3"), project.filePath("index.html"));

    // No: both the editor text and the save target (sEdit3) must stay as they were.
    fakes_.questionBox.answer = false;
    form_.OpenStarter(starters_[0]);
    EXPECT_EQ(fakes_.questionBox.asked, QStringList{kReplaceQuestion});
    EXPECT_EQ(form_.Editor().Text(), "<p>mine</p>");
    EXPECT_EQ(Field("sEdit3"), project.filePath("index.html")) << "No must keep the project";

    fakes_.questionBox.answer = true;
    form_.OpenStarter(starters_[0]);
    // The second call asks again; the question log now holds two entries.
    EXPECT_EQ(fakes_.questionBox.asked.size(), 2);
    EXPECT_EQ(form_.Editor().Text(), starters_[0].Text());
    // A cleared sEdit3 makes the starter a new project with no save path.
    EXPECT_EQ(Field("sEdit3"), "") << "the first save must ask for a folder";
    EXPECT_EQ(Field("sEdit4"), "");

    // So the first save asks for a folder.
    fakes_.folderPicker.answer.clear();
    // With an empty picker answer, the save only asks for a folder, which adds one caption and
    // writes nothing.
    form_.findChild<QAction*>("N2")->trigger();
    EXPECT_EQ(fakes_.folderPicker.captions.size(), 1);
}

TEST_F(StartersTest, NoStartersShownAsAnError) {
    // Triggering N9 on a folder with no starters shows a single error naming the folder and no
    // chooser.
    form_.SetStartersDir("/nonexistent/starters");
    form_.findChild<QAction*>("N9")->trigger();
    ASSERT_EQ(fakes_.errorBox.shown.size(), 1);
    EXPECT_TRUE(fakes_.errorBox.shown[0].contains("/nonexistent/starters"));
}

}  // namespace
}  // namespace tarnwick
