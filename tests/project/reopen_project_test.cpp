// Reopening a project: pages in the saved form come back byte for byte, other pages after a
// question, bad input leaves the editor alone; and the recent-projects list.
#include <gtest/gtest.h>

#include <functional>

#include "editor/code_editor.h"
#include "project/page_format.h"
#include "project/project.h"
#include "project/project_open.h"
#include "project/recent_projects.h"
#include "snippets/errors.h"
#include "tests/fakes/fake_platform.h"
#include "tests/support/qt_test_app.h"

namespace tarnwick {
namespace {

const QString kFolder = QStringLiteral("/work/site");
const QString kPage = kFolder + "/index.html";
const QString kTools = QStringLiteral("/tools/html");

// One run of the program: a window's editor, save fields and session over shared fakes.
struct ProgramRun {
    explicit ProgramRun(FakePlatform& fakes) : platform(fakes.Get()), recent(fakes.recentStore) {}
    Project Output() { return Project(editor, fields, platform, kTools, &recent); }

    Platform platform;
    CodeEditor editor;
    SaveState fields;
    RecentProjects recent;
};

class ReopenTest : public ::testing::Test {
  protected:
    ReopenTest() {
        TestApp();
        fakes_.files.folders = {kFolder, kTools + "/css", kTools + "/js"};
        fakes_.files.files[kTools + "/js/jquery.js"] = "jq";
        fakes_.files.files[kTools + "/js/mobile.js"] = "jqm";
        fakes_.folderPicker.answer = kFolder;
    }
    // The text of the error `action` ends in.
    static QString Error(const std::function<void()>& action) {
        try {
            action();
        } catch (const UserError& e) {
            return QString::fromStdU16String(e.text());
        }
        return QStringLiteral("<no error>");
    }
    QByteArray& File(const QString& path) { return fakes_.files.files[path]; }

    FakePlatform fakes_;
};

// Save, end the run, start another, reopen, save without a change: the same page, and the backup
// holds the page as it was before.
TEST_F(ReopenTest, SaveReopenSaveWritesTheSamePage) {
    struct Row {
        const char* name;
        QString text;
        int saves;  // in the first run; 2 is what a first preview does
        // A text ending in a line break saved once reads back as one without it saved later:
        // the same bytes either way.
        bool trailingBreak = false;
    };
    const Row rows[] = {
        {"one save", QStringLiteral("<div data-role=\"page\">\r\n    <h1>中文 😀</h1>\r\n</div>"),
         1},
        {"two saves", QStringLiteral("<div data-role=\"page\">\r\n    <h1>中文 😀</h1>\r\n</div>"),
         2},
        {"ends in a line break", QStringLiteral("<p>a</p>\r\n"), 1, true},
        {"ends in a line break, two saves", QStringLiteral("<p>a</p>\r\n"), 2},
        {"a single line", QStringLiteral("x"), 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fakes_.files.files.remove(kPage);
        fakes_.files.files.remove(kPage + ".bak");
        {
            ProgramRun first(fakes_);
            first.editor.SetSelText(row.text);
            for (int i = 0; i < row.saves; ++i) first.Output().Save();
        }
        const QByteArray saved = File(kPage);
        ASSERT_FALSE(saved.isEmpty());

        ProgramRun second(fakes_);
        second.Output().OpenProjectAt(kFolder);
        EXPECT_EQ(second.editor.Text(), row.trailingBreak ? row.text.chopped(2) : row.text);
        EXPECT_EQ(second.fields.PagePath(), kPage);
        EXPECT_EQ(second.fields.Folder(), kFolder + "/html");
        EXPECT_EQ(fakes_.folderPicker.captions.size(), 1u) << "the reopened run asked for a folder";
        second.Output().Save();
        EXPECT_EQ(File(kPage), saved);
        EXPECT_EQ(File(kPage + ".bak"), saved);
        fakes_.folderPicker.captions.clear();
    }
}

TEST_F(ReopenTest, AnEmptyBodyOpensAsAnEmptyEditorWithTheProjectAsTarget) {
    File(kPage) = PageFileBytes(QString(), SaveKind::Later);
    ProgramRun run(fakes_);
    run.Output().OpenProjectAt(kFolder);
    EXPECT_EQ(run.editor.TextLength(), 0);
    EXPECT_EQ(run.fields.PagePath(), kPage);
    EXPECT_TRUE(fakes_.questionBox.asked.isEmpty());
}

TEST_F(ReopenTest, OpensTheFolderOfADroppedIndexHtml) {
    File(kPage) = PageFileBytes(QStringLiteral("<p>x</p>"), SaveKind::Later);
    ProgramRun run(fakes_);
    run.Output().OpenProjectAt(kPage);
    EXPECT_EQ(run.editor.Text(), "<p>x</p>");
    EXPECT_EQ(run.fields.PagePath(), kPage);
    EXPECT_EQ(fakes_.recentStore.folders, QStringList{kFolder});
}

TEST_F(ReopenTest, AnotherPageGivesItsBodyAfterAQuestion) {
    struct Row {
        const char* name;
        QByteArray page;
        QString body;
    };
    const Row rows[] = {
        {"body with attributes, other head",
         "<html><head><title>t</title></head>\n<BODY "
         "class=\"x\">\n<p>\xE4\xB8\xAD</p>\n</Body></html>",
         "<p>中</p>"},
        {"a BOM and no tags", "\xEF\xBB\xBF<p>bare</p>", "<p>bare</p>"},
        {"our head, other tail", PageFileBytes("<p>a</p>", SaveKind::Later).chopped(2) + "<!-- -->",
         "<p>a</p>"},
        {"a <bodyguard> tag is not the body", "<bodyguard>x</bodyguard>",
         "<bodyguard>x</bodyguard>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        File(kPage) = row.page;
        fakes_.questionBox.asked.clear();
        fakes_.questionBox.answer = true;
        ProgramRun run(fakes_);
        run.Output().OpenProjectAt(kFolder);
        EXPECT_EQ(fakes_.questionBox.asked, QStringList{ProjectText(kForeignPageQuestion)});
        QString expected = row.body;
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
            .replace(u'\n', QStringLiteral("\r\n"));
        EXPECT_EQ(run.editor.Text(), expected);
        EXPECT_EQ(run.fields.PagePath(), kPage);
    }
    // Answered No: nothing changes.
    File(kPage) = "<p>other</p>";
    fakes_.questionBox.answer = false;
    ProgramRun run(fakes_);
    run.editor.SetSelText(QStringLiteral("mine"));
    run.Output().OpenProjectAt(kFolder);
    EXPECT_EQ(run.editor.Text(), "mine");
    EXPECT_TRUE(run.fields.PagePath().isEmpty());
}

TEST_F(ReopenTest, ReplacingTextAsksFirst) {
    File(kPage) = PageFileBytes(QStringLiteral("<p>saved</p>"), SaveKind::Later);
    for (const bool yes : {false, true}) {
        fakes_.questionBox.asked.clear();
        fakes_.questionBox.answer = yes;
        ProgramRun run(fakes_);
        run.editor.SetSelText(QStringLiteral("unsaved work"));
        run.Output().OpenProjectAt(kFolder);
        EXPECT_EQ(fakes_.questionBox.asked, QStringList{ProjectText(kReplaceTextQuestion)});
        EXPECT_EQ(run.editor.Text(), yes ? "<p>saved</p>" : "unsaved work");
        EXPECT_EQ(run.fields.PagePath(), yes ? kPage : QString());
    }
}

TEST_F(ReopenTest, ALineOfOneMiBIsOpened) {
    File(kPage) = "<body>\n" + QByteArray(kMaxLineBytes, 'x') + "\n</body>";
    ProgramRun run(fakes_);
    run.Output().OpenProjectAt(kFolder);
    EXPECT_EQ(run.editor.TextLength(), kMaxLineBytes);
}

TEST_F(ReopenTest, BadInputGetsItsMessageAndLeavesEverythingAsItWas) {
    const QString other = QStringLiteral("/work/other");
    struct Row {
        const char* name;
        std::function<void()> arrange;
        QString path;
        QString message;
    };
    const Row rows[] = {
        {"no index.html", [] {}, other, ProjectText(kNoPageText).arg(other)},
        {"not UTF-8", [&] { File(other + "/index.html") = "<p>\xC4\xE3\xBA\xC3</p>"; }, other,
         ProjectText(kNotUtf8Text).arg(other + "/index.html")},
        {"binary", [&] { File(other + "/index.html") = QByteArray("PK\x03\x04\0\0", 6); }, other,
         ProjectText(kNotUtf8Text).arg(other + "/index.html")},
        {"over 64 MiB",
         [&] {
             File(other + "/index.html") = "<p>x</p>";
             fakes_.files.sizes[other + "/index.html"] = kMaxPageBytes + 1;
         },
         other, ProjectText(kTooLargeText).arg(other + "/index.html")},
        // A file whose size reads as 0 but which yields without end (a link to
        // /proc/self/pagemap): refused after the limit, not read on.
        {"size lies", [&] { fakes_.files.endless.insert(other + "/index.html"); }, other,
         ProjectText(kTooLargeText).arg(other + "/index.html")},
        // One line the editor would take a minute to lay out: refused, a line less is opened.
        {"a line over 1 MiB",
         [&] {
             File(other + "/index.html") =
                 "<body>\r\n" + QByteArray(kMaxLineBytes + 1, 'x') + "\r\n</body>";
         },
         other, ProjectText(kLineTooLongText).arg(other + "/index.html")},
        {"unreadable folder",
         [&] {
             File(other + "/index.html") = "<p>x</p>";
             fakes_.files.unreadable.insert(other);
         },
         other, ProjectText(kUnreadableFolderText).arg(other)},
        {"missing folder", [] {}, QStringLiteral("/gone"),
         ProjectText(kUnreadableFolderText).arg("/gone")},
        {"another file", [&] { File(other + "/notes.txt") = "x"; }, other + "/notes.txt",
         ProjectText(kNotAProjectText).arg(other + "/notes.txt")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fakes_.files.files.clear();
        fakes_.files.folders = {other};
        fakes_.files.sizes.clear();
        fakes_.files.unreadable.clear();
        fakes_.files.endless.clear();
        row.arrange();
        ProgramRun run(fakes_);
        run.editor.SetSelText(QStringLiteral("kept"));
        run.fields.SetPagePath(QStringLiteral("/before/index.html"));
        EXPECT_EQ(Error([&] { run.Output().OpenProjectAt(row.path); }), row.message);
        EXPECT_EQ(run.editor.Text(), "kept");
        EXPECT_EQ(run.fields.PagePath(), "/before/index.html");
        EXPECT_TRUE(fakes_.recentStore.folders.isEmpty());
    }
}

// A later save backs the old page up: one that has become a file without end is read only up to
// the limit, and the save stops with a message before anything is written.
TEST_F(ReopenTest, ABackupOfAPageWithoutEndStopsTheSave) {
    ProgramRun run(fakes_);
    run.editor.SetSelText(QStringLiteral("<p>x</p>"));
    run.Output().Save();
    ASSERT_EQ(run.fields.PagePath(), kPage);
    fakes_.files.files.remove(kPage);
    fakes_.files.endless.insert(kPage);
    const int writes = fakes_.files.writes;
    EXPECT_EQ(Error([&] { run.Output().Save(); }), ProjectText(kBackupTooLargeText).arg(kPage));
    EXPECT_EQ(fakes_.files.writes, writes) << "written without a backup";
    EXPECT_EQ(run.editor.Text(), "<p>x</p>");
}

TEST_F(ReopenTest, RecentProjectsKeepEightNewestFirstAndDropGoneFolders) {
    RecentProjects recent(fakes_.recentStore);
    for (int i = 1; i <= 10; ++i) recent.Add(QStringLiteral("/p/%1").arg(i));
    recent.Add(QStringLiteral("/p/7/"));  // the same folder again goes first, once
    EXPECT_EQ(recent.Folders(),
              QStringList({"/p/7", "/p/10", "/p/9", "/p/8", "/p/6", "/p/5", "/p/4", "/p/3"}));

    // Saving and opening put their folder first.
    ProgramRun run(fakes_);
    run.editor.SetSelText(QStringLiteral("<p>x</p>"));
    run.Output().Save();
    EXPECT_EQ(recent.Folders().first(), kFolder);
    EXPECT_EQ(recent.Folders().size(), RecentProjects::kMaxCount);

    // A folder that is gone: dropped, with a message, the editor untouched.
    EXPECT_EQ(Error([&] { run.Output().OpenRecent(QStringLiteral("/p/9")); }),
              ProjectText(kRecentGoneText).arg("/p/9"));
    EXPECT_FALSE(recent.Folders().contains("/p/9"));
    EXPECT_EQ(run.editor.Text(), "<p>x</p>");

    // A stored list with duplicates and more than eight entries reads as eight distinct ones.
    fakes_.recentStore.folders = {"/a", "/a/", "/b", "/c", "/d", "/e", "/f", "/g", "/h", "/i"};
    EXPECT_EQ(recent.Folders(), QStringList({"/a", "/b", "/c", "/d", "/e", "/f", "/g", "/h"}));
}

}  // namespace
}  // namespace tarnwick
