/*
 * Tests that Project saves the editor's text as an index.html page with a .bak backup, copies the
 * framework files from tools/html into the project's html folder, and previews only a saved page.
 * SaveTest runs Project over the real file system in a temporary folder, with fake dialogs and
 * error box, and compares whole files and folder trees byte for byte. PreviewTest runs over the
 * fake's in-memory files, so it can count writes and make chosen paths fail. In each fixture the
 * project is built last, from members declared before it. Every error a save raises reaches the
 * test as a UserError, read out with UserErrorOf.
 */
#include "project/project.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "editor/code_editor.h"
#include "platform/real_file_ops.h"
#include "project/page_format.h"
#include "snippets/errors.h"
#include "tests/fakes/fake_platform.h"
#include "tests/support/qt_test_app.h"
#include "tests/support/test_files.h"

namespace tarnwick {
namespace {

// The page bytes written out by hand, so that a change of the head, tail or encoding shows.
const QByteArray kBom = "\xEF\xBB\xBF";
// Each head line ends in CR LF, and the head ends with the opening body tag and its break, so the
// page text follows it directly.
const QByteArray kHead =
    "<!doctype html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
    "<title>\xE9\xA6\x96\xE9\xA1\xB5</title>\r\n"
    "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\"/>\r\n"
    "<link href=\"html/css/mobile.css\" rel=\"stylesheet\" />\r\n"
    "<script type=\"text/javascript\" src=\"html/js/jquery.js\"></script>\r\n"
    "<script type=\"text/javascript\" src=\"html/js/mobile.js\"></script>\r\n"
    "</head>\r\n<body>\r\n";
// "中文" and a smiley outside the BMP (a surrogate pair in the editor).
const QString kText = QStringLiteral("<div data-role=\"page\">\r\n    <h1>中文 😀</h1>\r\n</div>");
const QByteArray kTextUtf8 =
    "<div data-role=\"page\">\r\n    <h1>\xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80</h1>\r\n</div>";
// A first save runs the text straight into the closing body tag.
const QByteArray kFirstPage = kBom + kHead + kTextUtf8 + "</body>\r\n</html>\r\n";
// A later save puts a CR LF between the text and the closing body tag; this is the only byte that
// differs from kFirstPage.
const QByteArray kLaterPage = kBom + kHead + kTextUtf8 + "\r\n</body>\r\n</html>\r\n";

// Every file and folder below `root`, relative, sorted; folders end in "/".
QStringList Tree(const QString& root) {
    QStringList entries;
    // Hidden entries are listed too, so a stray temporary or backup file left by a save makes a
    // comparison fail.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        entries << QDir(root).relativeFilePath(it.filePath()) + (it.fileInfo().isDir() ? "/" : "");
    }
    // Sorting makes the list independent of the order the iterator walks the disk in.
    entries.sort();
    return entries;
}

// Any exception other than UserError passes through to the test.
template <class Call>
QString UserErrorOf(Call&& call) {
    try {
        call();
    } catch (const UserError& e) {
        return QString::fromStdU16String(e.text());
    }
    // A fixed marker for a call that ended without an error, so an expected error and no error
    // compare as different strings.
    return QStringLiteral("<no error>");
}

// The save on the real file system: a small tools/html and an empty project folder in a
// temporary folder, the folder picker answering with the project folder.
class SaveTest : public ::testing::Test {
  protected:
    // Fills the tools folder with three framework files and one picture one level deeper. The
    // picture matters to the path-length test.
    void SetUp() override {
        PutFile(tools_ + "/css/mobile.css", "/* mobile css */");
        PutFile(tools_ + "/css/images/icons-png/back-black.png", "png");
        PutFile(tools_ + "/js/jquery.js", "/* jquery */");
        PutFile(tools_ + "/js/mobile.js", "/* mobile js */");
        ASSERT_TRUE(QDir().mkpath(project_));
        // Every first save in this fixture picks the empty project folder unless a test changes
        // the answer.
        fakes_.folderPicker.answer = project_;
    }

    // Replaces the whole editor content, so each call sets the text to exactly `text`.
    void Type(const QString& text) {
        editor_.SelectAll();
        editor_.SetSelText(text);
    }

    // Members are initialised in declaration order: the paths need root_, platform_ needs fakes_
    // and files_, and output_ needs all of them, so the order must stay.
    QApplication& app_ = TestApp();
    QTemporaryDir root_;
    QString tools_ = root_.filePath("tools/html");
    QString project_ = root_.filePath("my project");
    QString page_ = project_ + "/index.html";
    FakePlatform fakes_;
    RealFileOps files_;
    Platform platform_ = fakes_.Get(&files_);
    CodeEditor editor_;
    SaveState fields_;
    Project output_{editor_, fields_, platform_, tools_};
};

TEST_F(SaveTest, FirstAndLaterSaveWriteTheExactBytes) {
    // Guards the byte layout the expected pages below are built on.
    ASSERT_EQ(kPageHead.size(), 349);
    Type(kText);
    output_.Save();
    EXPECT_EQ(fakes_.folderPicker.captions, QStringList{"请选择文件保存路径"});
    EXPECT_EQ(fields_.PagePath(), page_);
    EXPECT_EQ(fields_.Folder(), project_ + "/html");
    EXPECT_EQ(ReadFile(page_), kFirstPage);
    // No backup is made when no page existed before.
    EXPECT_FALSE(QFile::exists(page_ + ".bak"));

    output_.Save();
    // The page path recorded by the first save makes the second save reuse it.
    EXPECT_EQ(fakes_.folderPicker.captions.size(), 1) << "a later save asks for no folder";
    EXPECT_EQ(ReadFile(page_), kLaterPage);
    // The backup holds the page exactly as it was before this save.
    EXPECT_EQ(ReadFile(page_ + ".bak"), kFirstPage);
}

TEST_F(SaveTest, FirstSaveBuildsTheProjectFolder) {
    Type(kText);
    output_.Save();
    // The picture's folders are created along the way.
    EXPECT_EQ(Tree(project_),
              QStringList({"html/", "html/css/", "html/css/images/", "html/css/images/icons-png/",
                           "html/css/images/icons-png/back-black.png", "html/css/mobile.css",
                           "html/js/", "html/js/jquery.js", "html/js/mobile.js", "index.html"}));
    for (const char* file : {"/css/mobile.css", "/css/images/icons-png/back-black.png",
                             "/js/jquery.js", "/js/mobile.js"})
        EXPECT_EQ(ReadFile(project_ + "/html" + file), ReadFile(tools_ + file)) << file;

    // A later save of a complete project copies nothing: a file the user changed stays his.
    PutFile(project_ + "/html/js/mobile.js", "/* the user's own */");
    // After the user's copy of mobile.js is put in place, this save must leave it untouched.
    output_.Save();
    EXPECT_EQ(ReadFile(project_ + "/html/js/mobile.js"), "/* the user's own */");
    // One that lost a framework file gets the framework again, the page being of no use without.
    QFile::remove(project_ + "/html/js/jquery.js");
    // With jquery.js removed, this save copies it again from tools/html.
    output_.Save();
    EXPECT_EQ(ReadFile(project_ + "/html/js/jquery.js"), ReadFile(tools_ + "/js/jquery.js"));
    EXPECT_TRUE(fakes_.errorBox.shown.isEmpty());
}

TEST_F(SaveTest, FirstSaveIntoAnExistingProjectKeepsTheOldPage) {
    PutFile(page_, "the user's own page");
    PutFile(project_ + "/html/css/mobile.css", "old css");
    PutFile(project_ + "/html/css/mine.css", "the user's own style");
    PutFile(project_ + "/html/js/jquery.js", "old jquery");
    Type(kText);
    output_.Save();
    // Unlike a later save, a first save overwrites the framework files that are already there. It
    // leaves the user's own files and keeps the old page in the .bak.
    EXPECT_EQ(ReadFile(page_), kFirstPage);
    EXPECT_EQ(ReadFile(page_ + ".bak"), "the user's own page");
    EXPECT_EQ(ReadFile(project_ + "/html/css/mobile.css"), "/* mobile css */");
    EXPECT_EQ(ReadFile(project_ + "/html/js/jquery.js"), "/* jquery */");
    EXPECT_EQ(ReadFile(project_ + "/html/css/mine.css"), "the user's own style");
}

TEST_F(SaveTest, PageDeletedBetweenSavesIsWrittenAnew) {
    Type(kText);
    output_.Save();
    // The page path stays recorded, so the next save is a later one: kLaterPage, with nothing to
    // back up.
    ASSERT_TRUE(QFile::remove(page_));
    output_.Save();
    EXPECT_EQ(ReadFile(page_), kLaterPage);
    EXPECT_FALSE(QFile::exists(page_ + ".bak"));
}

TEST_F(SaveTest, EmptyEditorOrCancelledPickerWritesNothing) {
    // With an empty editor, Save returns before the picker is shown.
    output_.Save();
    EXPECT_TRUE(fakes_.folderPicker.captions.isEmpty()) << "an empty editor asks nothing";

    Type(kText);
    // An empty answer acts as a cancelled picker.
    fakes_.folderPicker.answer.clear();
    output_.Save();
    output_.Save();
    EXPECT_EQ(fakes_.folderPicker.captions.size(), 2) << "each save asks again after a cancel";
    EXPECT_EQ(fields_.PagePath(), "");
    EXPECT_EQ(fields_.Folder(), "");
    EXPECT_EQ(Tree(project_), QStringList());
}

TEST_F(SaveTest, MissingToolsFolderStopsTheFirstSave) {
    ASSERT_TRUE(QDir(tools_).removeRecursively());
    Type(kText);
    // The message comes from the failed copy of the framework, which ends the save before the page
    // is written.
    EXPECT_EQ(UserErrorOf([&] { output_.Save(); }), "The specified path was not found");
    // The folders are made; no script is copied, no page written, and no target recorded.
    EXPECT_EQ(fields_.PagePath(), "");
    EXPECT_EQ(fields_.Folder(), "");
    // The picture's folders are absent because the whole tools tree was removed.
    EXPECT_EQ(Tree(project_), QStringList({"html/", "html/css/", "html/js/"}));

    // Once the framework files are back, the retry is a first save with all of them.
    PutFile(tools_ + "/css/mobile.css", "/* mobile css */");
    PutFile(tools_ + "/js/jquery.js", "/* jquery */");
    PutFile(tools_ + "/js/mobile.js", "/* mobile js */");
    output_.Save();
    // The failed save recorded no path, so the retry asks for the folder again.
    EXPECT_EQ(fakes_.folderPicker.captions.size(), 2);
    EXPECT_EQ(Tree(project_),
              QStringList({"html/", "html/css/", "html/css/mobile.css", "html/js/",
                           "html/js/jquery.js", "html/js/mobile.js", "index.html"}));
    EXPECT_EQ(ReadFile(page_), kFirstPage);
    EXPECT_EQ(fields_.PagePath(), page_);
}

// Runs `call` with the project folder read-only to this thread.
void AsReadOnlyFolder(const QString& root, const QString& folder,
                      const std::function<void()>& call) {
    // readOnly lives only for the duration of call.
    ReadOnlyFolder readOnly(root, folder);
    call();
}

// Runs `call` with a file size limit far below the page: the write stops part-way.
void WithSmallFileSizeLimit(const QString&, const QString&, const std::function<void()>& call) {
    // The current limits are kept so that both the limit and the signal handler can be put back
    // after call.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // SIGXFSZ would end the test process by default when a write passes the limit. Ignored, it
    // makes the write fail with EFBIG, which the save reports.
    const sighandler_t oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // 64 KiB lies below the 100 KiB texts the tests use, but above kFirstPage.
    small.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    // Callers wrap Save in UserErrorOf, so call returns normally and the limits below are always
    // restored.
    call();
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);
}

TEST_F(SaveTest, AFailedFirstSaveListsTheFrameworkFilesItCouldNotCopy) {
    // The scripts cannot be copied (their sources are gone) and the page cannot be written.
    QFile::remove(tools_ + "/js/jquery.js");
    QFile::remove(tools_ + "/js/mobile.js");
    Type(kText);
    QString error;
    // Both failures happen in one save: the script copies fail, and then the page cannot be
    // created in the read-only folder.
    AsReadOnlyFolder(root_.path(), project_, [&] { error = UserErrorOf([&] { output_.Save(); }); });
    EXPECT_TRUE(error.startsWith("Cannot create file")) << error.toStdString();
    // The copy failures are shown in the error box once, besides the UserError for the page.
    ASSERT_EQ(fakes_.errorBox.shown.size(), 1) << "the files not copied were never listed";
    EXPECT_TRUE(fakes_.errorBox.shown.front().contains("jquery.js"));
    EXPECT_EQ(fields_.PagePath(), "");
}

TEST_F(SaveTest, FailedWriteKeepsTheOldPageAndTheText) {
    const struct {
        const char* name;
        void (*condition)(const QString&, const QString&, const std::function<void()>&);
        QString failedSuffix;
        QString reason;
    } cases[] = {
        // The backup cannot be made in a read-only folder, so the save stops there.
        {"read-only folder", &AsReadOnlyFolder, ".bak",
         QString::fromLocal8Bit(std::strerror(EACCES))},
        {"write cut short", &WithSmallFileSizeLimit, "",
         QString::fromLocal8Bit(std::strerror(EFBIG))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the page path and rebuilding the folder makes each case begin with a first save
        // of kFirstPage.
        fields_.SetPagePath({});
        QDir(project_).removeRecursively();
        QDir().mkpath(project_);
        Type(kText);
        output_.Save();
        ASSERT_EQ(ReadFile(page_), kFirstPage);

        // 100 KiB of padding goes past the 64 KiB limit. In the read-only case the size does not
        // matter, because the backup already fails.
        const QString bigText = kText + QString(100 * 1024, u'x');
        Type(bigText);
        QString error;
        c.condition(root_.path(), project_, [&] { error = UserErrorOf([&] { output_.Save(); }); });
        // The suffix tells which file failed. In the read-only case it is the backup. Under the
        // size limit the small backup is written and the larger page itself is cut.
        EXPECT_EQ(error, "Cannot create file \"" + page_ + c.failedSuffix + "\". " + c.reason);
        EXPECT_EQ(editor_.Text(), bigText);
        // Only the page and its backup may remain; a partial or temporary file left behind fails
        // the test.
        EXPECT_EQ(ReadFile(page_), kFirstPage) << "the old page is lost";
        for (const QString& entry : QDir(project_).entryList(QDir::Files | QDir::Hidden))
            EXPECT_TRUE(entry == "index.html" || entry == "index.html.bak")
                << "left behind: " << entry.toStdString();
    }
}

TEST_F(SaveTest, BackupIsWrittenWholeOrTheSaveStops) {
    // Two big pages saved, so that the backup holds a complete page larger than the limit below.
    const QString first = kText + QString(100 * 1024, u'a');
    const QString second = kText + QString(100 * 1024, u'b');
    Type(first);
    output_.Save();
    Type(second);
    output_.Save();
    const QByteArray page = ReadFile(page_);
    const QByteArray backup = ReadFile(page_ + ".bak");
    // The backup holds the first big page, so with this save's small text the backup write is the
    // one that passes 64 KiB.
    ASSERT_GT(backup.size(), 100 * 1024);

    // The disk fills up: the backup cannot be written, so the page is not touched either.
    Type(kText);
    QString error;
    WithSmallFileSizeLimit({}, {}, [&] { error = UserErrorOf([&] { output_.Save(); }); });
    EXPECT_TRUE(error.contains(page_ + ".bak")) << error.toStdString();
    // The earlier backup must still be whole, not truncated by the failed attempt.
    EXPECT_EQ(ReadFile(page_ + ".bak"), backup) << "the backup was cut short";
    EXPECT_EQ(ReadFile(page_), page);
}

TEST_F(SaveTest, NoBackupNoSave) {
    // The chosen folder holds a page of the user's, and its backup cannot be made.
    PutFile(page_, "the user's own page");
    // A non-empty folder in the place of index.html.bak makes the backup impossible to create.
    ASSERT_TRUE(QDir().mkpath(page_ + ".bak/inside"));
    Type(kText);
    const QString error = UserErrorOf([&] { output_.Save(); });
    EXPECT_TRUE(error.contains(page_ + ".bak")) << error.toStdString();
    // A first save into a folder with an existing page still backs it up, and stops when it
    // cannot.
    EXPECT_EQ(ReadFile(page_), "the user's own page");
}

TEST_F(SaveTest, LinksOutOfTheProjectAreReplacedNotWrittenThrough) {
    const QString outside = root_.filePath("outside");
    PutFile(outside + "/victim.txt", "precious");
    PutFile(outside + "/victim.js", "my script");
    PutFile(outside + "/real-page.html", "old linked page");
    ASSERT_TRUE(QDir().mkpath(project_ + "/html/js"));
    ASSERT_TRUE(QFile::link(outside + "/victim.js", project_ + "/html/js/jquery.js"));
    ASSERT_TRUE(QFile::link(outside + "/real-page.html", page_));
    Type(kText);
    output_.Save();
    EXPECT_EQ(ReadFile(outside + "/victim.js"), "my script");
    // A framework file that is a link is replaced by a regular file, and the file it pointed to is
    // left as it was.
    EXPECT_FALSE(QFileInfo(project_ + "/html/js/jquery.js").isSymLink());
    EXPECT_EQ(ReadFile(project_ + "/html/js/jquery.js"), "/* jquery */");
    // The page itself is written to its link's target, and stays a link.
    EXPECT_TRUE(QFileInfo(page_).isSymLink());
    EXPECT_EQ(ReadFile(outside + "/real-page.html"), kFirstPage);
    // The backup is a copy of what the link pointed to, not of the link itself.
    EXPECT_EQ(ReadFile(page_ + ".bak"), "old linked page");

    ASSERT_TRUE(QFile::remove(page_ + ".bak"));
    // The backup path now links out of the project; the save must replace the link instead of
    // writing through it.
    ASSERT_TRUE(QFile::link(outside + "/victim.txt", page_ + ".bak"));
    output_.Save();
    EXPECT_EQ(ReadFile(outside + "/victim.txt"), "precious");
    EXPECT_FALSE(QFileInfo(page_ + ".bak").isSymLink());
    EXPECT_EQ(ReadFile(page_ + ".bak"), kFirstPage);
    EXPECT_EQ(ReadFile(outside + "/real-page.html"), kLaterPage);
}

// With the folder read-only, no file can be created in it. An existing writable page and backup
// can still be rewritten in place, backup first.
TEST_F(SaveTest, ReadOnlyFolderWithWritablePageSavesInPlaceAfterTheBackup) {
    Type(kText);
    output_.Save();
    output_.Save();  // the backup now exists
    const auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                          QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup;
    ASSERT_TRUE(QFile::setPermissions(page_, everyone));
    ASSERT_TRUE(QFile::setPermissions(page_ + ".bak", everyone));
    // The added text differs from the page on disk, so it shows that the page really was
    // rewritten.
    Type(kText + "<p>more</p>");
    QString error;
    AsReadOnlyFolder(root_.path(), project_, [&] { error = UserErrorOf([&] { output_.Save(); }); });
    EXPECT_EQ(error, "<no error>");
    EXPECT_EQ(ReadFile(page_), kBom + kHead + kTextUtf8 + "<p>more</p>\r\n</body>\r\n</html>\r\n");
    EXPECT_EQ(ReadFile(page_ + ".bak"), kLaterPage);

    // Without a backup to write into, nothing is written and the message says why.
    ASSERT_TRUE(QFile::remove(page_ + ".bak"));
    Type(kText);
    // With no existing backup the folder would have to accept a new file. It does not, so the save
    // stops before touching the page.
    AsReadOnlyFolder(root_.path(), project_, [&] { error = UserErrorOf([&] { output_.Save(); }); });
    EXPECT_TRUE(error.contains(page_ + ".bak")) << error.toStdString();
    EXPECT_EQ(ReadFile(page_), kBom + kHead + kTextUtf8 + "<p>more</p>\r\n</body>\r\n</html>\r\n");
}

// With the folder 4060 characters long, the page path is 4071, jquery.js 4078 and mobile.css 4080:
// all within 4095. The picture's "/html/css/images/icons-png/back-black.png" adds 41 characters,
// reaching 4101.
TEST_F(SaveTest, FrameworkFilesThatCouldNotBeCopiedAreListed) {
    // A folder path so long that the deeper framework files exceed the system's path limit.
    // 4060 characters: index.html and the scripts fit in the limit of 4095, the picture does not.
    const qsizetype length = 4060;
    QString deep = root_.path();
    // Each segment is at most 200 characters, within a single name's limit. The last one is sized
    // to reach exactly 4060: from 3900, it adds "/" and 159 d's.
    while (deep.size() < length)
        deep += "/" + QString(std::min<qsizetype>(200, length - 1 - deep.size()), u'd');
    ASSERT_TRUE(QDir().mkpath(deep));
    fakes_.folderPicker.answer = deep;
    Type(kText);
    output_.Save();
    // A failed framework copy does not stop the save; the missing files are only listed.
    EXPECT_EQ(ReadFile(deep + "/index.html"), kFirstPage) << "the page is saved all the same";
    ASSERT_EQ(fakes_.errorBox.shown.size(), 1);
    const QString box = fakes_.errorBox.shown.front();
    EXPECT_TRUE(box.contains("back-black.png")) << box.toStdString();
    EXPECT_FALSE(box.contains("jquery.js")) << "listed a file that was copied";
}

// Preview, on the in-memory file system.
class PreviewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // This tools folder holds no picture, so a first save copies only the three scripts and
        // styles.
        fakes_.files.folders = {"/tools/html", "/tools/html/css", "/tools/html/js", "/p"};
        fakes_.files.files["/tools/html/css/mobile.css"] = "css";
        fakes_.files.files["/tools/html/js/jquery.js"] = "jq";
        fakes_.files.files["/tools/html/js/mobile.js"] = "jqm";
        fakes_.folderPicker.answer = "/p";
    }

    QApplication& app_ = TestApp();
    FakePlatform fakes_;
    Platform platform_ = fakes_.Get();
    CodeEditor editor_;
    SaveState fields_;
    // The tools path here is a path in the fake's in-memory file system.
    Project output_{editor_, fields_, platform_, "/tools/html"};
};

TEST_F(PreviewTest, PreviewAsksOnlyBeforeTheFirstSave) {
    // With an empty editor, Preview asks no question.
    output_.Preview();
    EXPECT_TRUE(fakes_.questionBox.asked.isEmpty()) << "an empty editor asks nothing";

    editor_.SetSelText(kText);
    // The question only appears while no page path is recorded. Answered No, the preview does
    // nothing at all.
    fakes_.questionBox.answer = false;
    output_.Preview();
    EXPECT_EQ(fakes_.questionBox.asked, QStringList{"是否先保存文件再预览?"});
    EXPECT_TRUE(fakes_.folderPicker.captions.isEmpty());
    EXPECT_EQ(fakes_.files.writes, 0);
    EXPECT_TRUE(fakes_.previewLauncher.launched.isEmpty());

    fakes_.questionBox.answer = true;
    output_.Preview();
    EXPECT_EQ(fakes_.questionBox.asked.size(), 2);
    EXPECT_EQ(fakes_.folderPicker.captions.size(), 1);
    // Preview performs two saves: the first writes the page, and the later one writes the backup
    // and then the page. Framework copies are not counted.
    EXPECT_EQ(fakes_.files.writes, 3) << "a first save and a later one with its backup";
    EXPECT_EQ(fakes_.files.files["/p/index.html"], kLaterPage);
    EXPECT_EQ(fakes_.files.files["/p/index.html.bak"], kFirstPage);
    EXPECT_EQ(fakes_.previewLauncher.launched, QStringList{"/p/index.html"});

    output_.Preview();
    // Once the path is known, each preview saves again, with backup and page (two writes), before
    // it launches.
    EXPECT_EQ(fakes_.questionBox.asked.size(), 2) << "no question once a page path is known";
    EXPECT_EQ(fakes_.files.writes, 5);
    EXPECT_EQ(fakes_.previewLauncher.launched, QStringList({"/p/index.html", "/p/index.html"}));
}

TEST_F(PreviewTest, PreviewOpensNothingWithoutASavedPage) {
    editor_.SetSelText(kText);
    fakes_.folderPicker.answer.clear();
    output_.Preview();
    // Each of the preview's two saves shows the picker, because the cancel leaves no page path.
    // With no saved page, nothing is launched.
    EXPECT_EQ(fakes_.folderPicker.captions.size(), 2) << "the picker is shown a second time";
    EXPECT_TRUE(fakes_.previewLauncher.launched.isEmpty());

    fakes_.folderPicker.answer = "/p";
    // A page write that fails raises its UserError out of Preview, and nothing is launched.
    fakes_.files.failingWrites = {"/p/index.html"};
    EXPECT_EQ(UserErrorOf([&] { output_.Preview(); }),
              "Cannot create file \"/p/index.html\". Permission denied");
    EXPECT_TRUE(fakes_.previewLauncher.launched.isEmpty());
}

}  // namespace
}  // namespace tarnwick
