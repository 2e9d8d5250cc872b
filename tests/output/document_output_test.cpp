/*
 * These tests cover how the editor's text becomes a page on disk and what the preview, copy, clear
 * and about commands do. SaveTest works in a temporary folder through RealFileOps, with fakes for
 * the dialogs. CommandsTest runs on FakePlatform's in-memory files, where writes are counted. The
 * first save asks for a folder, records the page path and folder in MemorySaveFields, makes html/
 * and copies the tools tree into it. A later save writes only the page and moves the previous page
 * to index.html.bak. The expected page bytes are spelled out by hand so that any change of
 * encoding or layout fails a test.
 */
#include "document_output.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "code_editor.h"
#include "errors.h"
#include "fake_platform.h"
#include "page_file.h"
#include "qt_test_app.h"
#include "real_file_ops.h"
#include "test_files.h"

namespace tarnwick {
namespace {

// The page bytes written out by hand, so that a change of the head, tail or encoding shows.
const QByteArray kBom = "\xEF\xBB\xBF";
// Every line ends in CRLF. These bytes come after the byte-order mark and before the editor's
// text.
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
// The UTF-8 form of kText. The smiley, a surrogate pair in the QString, must come out as one
// four-byte sequence.
const QByteArray kTextUtf8 =
    "<div data-role=\"page\">\r\n    <h1>\xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80</h1>\r\n</div>";
// A first save puts the text right before "</body>", while a later save adds a CRLF there. The two
// pages therefore differ by exactly "\r\n", which tells the tests which kind of save ran.
const QByteArray kFirstPage = kBom + kHead + kTextUtf8 + "</body>\r\n</html>\r\n";
const QByteArray kLaterPage = kBom + kHead + kTextUtf8 + "\r\n</body>\r\n</html>\r\n";

// Every file and folder below `root`, relative, sorted; folders end in "/".
QStringList Tree(const QString& root) {
    QStringList entries;
    // Hidden includes dot files and NoDotAndDotDot leaves out "." and "..". Sorting afterwards
    // makes the result independent of the order in which the directory is read.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        entries << QDir(root).relativeFilePath(it.filePath()) + (it.fileInfo().isDir() ? "/" : "");
    }
    entries.sort();
    return entries;
}

// Any exception other than UserError passes through and fails the test.
template <class Call>
QString UserErrorOf(Call&& call) {
    try {
        call();
    } catch (const UserError& e) {
        return QString::fromStdU16String(e.text());
    }
    return QStringLiteral("<no error>");
}

// The save on the real file system: a small tools/html and an empty project folder in a
// temporary folder, the folder picker answering with the project folder.
class SaveTest : public ::testing::Test {
  protected:
    // The tools tree has a nested images folder to show that the copy goes deep. The project
    // folder exists and is empty, and the picker answers with it.
    void SetUp() override {
        PutFile(tools_ + "/css/mobile.css", "/* mobile css */");
        PutFile(tools_ + "/css/images/icons-png/back-black.png", "png");
        PutFile(tools_ + "/js/jquery.js", "/* jquery */");
        PutFile(tools_ + "/js/mobile.js", "/* mobile js */");
        ASSERT_TRUE(QDir().mkpath(project_));
        fakes_.folderPicker.answer = project_;
    }

    // Replaces the whole text through the editor's selection, as a user edit would, and not by
    // setting the text directly.
    void Type(const QString& text) {
        editor_.SelectAll();
        editor_.SetSelText(text);
    }

    // Members are built in declaration order: the QApplication comes before CodeEditor, root_
    // before the paths taken from it, and output_ last because it takes the others by reference.
    QApplication& app_ = TestApp();
    QTemporaryDir root_;
    QString tools_ = root_.filePath("tools/html");
    QString project_ = root_.filePath("my project");
    QString page_ = project_ + "/index.html";
    FakePlatform fakes_;
    RealFileOps files_;
    Platform platform_ = fakes_.Get(&files_);
    CodeEditor editor_;
    MemorySaveFields fields_;
    DocumentOutput output_{editor_, fields_, platform_, tools_};
};

TEST_F(SaveTest, FirstAndLaterSaveWriteTheExactBytes) {
    ASSERT_EQ(kPageHead.size(), 349);
    Type(kText);
    output_.Save();
    // Only a first save shows the folder picker, and it uses this caption.
    EXPECT_EQ(fakes_.folderPicker.captions, QStringList{"请选择文件保存路径"});
    EXPECT_EQ(fields_.PagePath(), page_);
    EXPECT_EQ(fields_.Folder(), project_ + "/html");
    EXPECT_EQ(ReadFile(page_), kFirstPage);
    // The first save into an empty folder has no earlier page, so no backup is made.
    EXPECT_FALSE(QFile::exists(page_ + ".bak"));

    output_.Save();
    EXPECT_EQ(fakes_.folderPicker.captions.size(), 1) << "a later save asks for no folder";
    EXPECT_EQ(ReadFile(page_), kLaterPage);
    // The later save moved the first page to .bak before writing the new one.
    EXPECT_EQ(ReadFile(page_ + ".bak"), kFirstPage);
}

TEST_F(SaveTest, FirstSaveBuildsTheProjectFolder) {
    Type(kText);
    output_.Save();
    // The whole tools tree, with its empty-looking intermediate folders, is copied under html/,
    // and the page sits beside html/.
    EXPECT_EQ(Tree(project_),
              QStringList({"html/", "html/css/", "html/css/images/", "html/css/images/icons-png/",
                           "html/css/images/icons-png/back-black.png", "html/css/mobile.css",
                           "html/js/", "html/js/jquery.js", "html/js/mobile.js", "index.html"}));
    for (const char* file : {"/css/mobile.css", "/css/images/icons-png/back-black.png",
                             "/js/jquery.js", "/js/mobile.js"})
        EXPECT_EQ(ReadFile(project_ + "/html" + file), ReadFile(tools_ + file)) << file;

    // A later save copies nothing and makes no folder.
    QFile::remove(project_ + "/html/js/jquery.js");
    output_.Save();
    EXPECT_FALSE(QFile::exists(project_ + "/html/js/jquery.js"));
}

TEST_F(SaveTest, FirstSaveIntoAnExistingProjectKeepsTheOldPage) {
    // In an existing project the old page becomes the backup and the tools files overwrite their
    // namesakes. Files of the user's own that the tools do not have stay untouched.
    PutFile(page_, "the user's own page");
    PutFile(project_ + "/html/css/mobile.css", "old css");
    PutFile(project_ + "/html/css/mine.css", "the user's own style");
    PutFile(project_ + "/html/js/jquery.js", "old jquery");
    Type(kText);
    output_.Save();
    EXPECT_EQ(ReadFile(page_), kFirstPage);
    EXPECT_EQ(ReadFile(page_ + ".bak"), "the user's own page");
    EXPECT_EQ(ReadFile(project_ + "/html/css/mobile.css"), "/* mobile css */");
    EXPECT_EQ(ReadFile(project_ + "/html/js/jquery.js"), "/* jquery */");
    EXPECT_EQ(ReadFile(project_ + "/html/css/mine.css"), "the user's own style");
}

TEST_F(SaveTest, PageDeletedBetweenSavesIsWrittenAnew) {
    Type(kText);
    output_.Save();
    // With the page gone there is nothing to move, so no backup appears. The page still gets the
    // later form.
    ASSERT_TRUE(QFile::remove(page_));
    output_.Save();
    EXPECT_EQ(ReadFile(page_), kLaterPage);
    EXPECT_FALSE(QFile::exists(page_ + ".bak"));
}

TEST_F(SaveTest, EmptyEditorOrCancelledPickerWritesNothing) {
    // With an empty editor, Save returns before any question.
    output_.Save();
    EXPECT_TRUE(fakes_.folderPicker.captions.isEmpty()) << "an empty editor asks nothing";

    Type(kText);
    // An empty answer stands for a cancelled picker. Nothing is recorded, so every following save
    // is a first one and asks again.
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
    // The fields are set and html/css and html/js are made before the tools copy fails. A later
    // save is therefore one that writes only the page and copies nothing, even after a script is
    // put back.
    EXPECT_EQ(UserErrorOf([&] { output_.Save(); }), "The specified path was not found");
    // The state is set and the folders are made; no script is copied and no page written.
    EXPECT_EQ(fields_.PagePath(), page_);
    EXPECT_EQ(fields_.Folder(), project_ + "/html");
    EXPECT_EQ(Tree(project_), QStringList({"html/", "html/css/", "html/js/"}));

    // The next save is a later one: the page only.
    PutFile(tools_ + "/js/jquery.js", "/* jquery */");
    output_.Save();
    EXPECT_EQ(Tree(project_), QStringList({"html/", "html/css/", "html/js/", "index.html"}));
    EXPECT_EQ(ReadFile(page_), kLaterPage);
}

// Runs `call` with the project folder read-only to this thread.
void AsReadOnlyFolder(const QString& root, const QString& folder,
                      const std::function<void()>& call) {
    ReadOnlyFolder readOnly(root, folder);
    call();
}

// Runs `call` with a file size limit far below the page: the write stops part-way.
void WithSmallFileSizeLimit(const QString&, const QString&, const std::function<void()>& call) {
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of ending the test
    // process.
    const sighandler_t oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // 64 KiB is below the big page of the failing-write test, which holds over 100 KiB of text.
    small.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    call();
    // Raising the soft limit back is allowed because the hard limit was never changed.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);
}

TEST_F(SaveTest, FailedWriteKeepsTheOldPageAndTheText) {
    const struct {
        const char* name;
        void (*condition)(const QString&, const QString&, const std::function<void()>&);
        QString reason;
    } cases[] = {
        {"read-only folder", &AsReadOnlyFolder, QString::fromLocal8Bit(std::strerror(EACCES))},
        {"write cut short", &WithSmallFileSizeLimit, QString::fromLocal8Bit(std::strerror(EFBIG))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty page path makes the next save a first one, so each case starts from a fresh
        // project.
        fields_.SetPagePath({});
        QDir(project_).removeRecursively();
        QDir().mkpath(project_);
        Type(kText);
        output_.Save();
        ASSERT_EQ(ReadFile(page_), kFirstPage);

        // 100 × 1024 ASCII characters are one byte each in UTF-8, which puts the page well past
        // the 64 KiB limit.
        const QString bigText = kText + QString(100 * 1024, u'x');
        Type(bigText);
        QString error;
        c.condition(root_.path(), project_, [&] { error = UserErrorOf([&] { output_.Save(); }); });
        // The message names the page and ends with the system's own text for the failure.
        EXPECT_EQ(error, "Cannot create file \"" + page_ + "\". " + c.reason);
        EXPECT_EQ(editor_.Text(), bigText);
        EXPECT_EQ(ReadFile(page_), kFirstPage) << "the old page is lost";
        // Only the page and its backup may remain, so no partly written temporary file may be left
        // behind.
        for (const QString& entry : QDir(project_).entryList(QDir::Files | QDir::Hidden))
            EXPECT_TRUE(entry == "index.html" || entry == "index.html.bak")
                << "left behind: " << entry.toStdString();
    }
}

// Preview, copy, clear and about, on the in-memory file system.
class CommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Only the two folders the first save needs, css and js, exist in the in-memory tools
        // tree.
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
    MemorySaveFields fields_;
    DocumentOutput output_{editor_, fields_, platform_, "/tools/html"};
};

TEST_F(CommandsTest, PreviewAsksOnlyBeforeTheFirstSave) {
    output_.Preview();
    EXPECT_TRUE(fakes_.questionBox.asked.isEmpty()) << "an empty editor asks nothing";

    editor_.SetSelText(kText);
    // Declining the question saves nothing, asks for no folder and opens nothing.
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
    // Accepting runs a first save, and the preview then saves once more as a later save. That is
    // why the page has the later form and the backup the first.
    EXPECT_EQ(fakes_.files.writes, 2) << "a first save and a later one";
    EXPECT_EQ(fakes_.files.files["/p/index.html"], kLaterPage);
    EXPECT_EQ(fakes_.files.files["/p/index.html.bak"], kFirstPage);
    EXPECT_EQ(fakes_.previewLauncher.launched, QStringList{"/p/index.html"});

    output_.Preview();
    EXPECT_EQ(fakes_.questionBox.asked.size(), 2) << "no question once a page path is known";
    // Each preview after the first save writes the page again without a question.
    EXPECT_EQ(fakes_.files.writes, 3);
    EXPECT_EQ(fakes_.previewLauncher.launched, QStringList({"/p/index.html", "/p/index.html"}));
}

TEST_F(CommandsTest, PreviewOpensNothingWithoutASavedPage) {
    editor_.SetSelText(kText);
    fakes_.folderPicker.answer.clear();
    output_.Preview();
    EXPECT_EQ(fakes_.folderPicker.captions.size(), 2) << "the picker is shown a second time";
    EXPECT_TRUE(fakes_.previewLauncher.launched.isEmpty());

    fakes_.folderPicker.answer = "/p";
    // The page write fails. The UserError comes out of Preview, and no preview is opened.
    fakes_.files.failingWrites = {"/p/index.html"};
    EXPECT_EQ(UserErrorOf([&] { output_.Preview(); }),
              "Cannot create file \"/p/index.html\". Permission denied");
    EXPECT_TRUE(fakes_.previewLauncher.launched.isEmpty());
}

TEST_F(CommandsTest, CopyPutsTheWholeTextOnTheClipboardAndKeepsItSelected) {
    fakes_.clipboard.text = "former";
    output_.Copy();
    EXPECT_EQ(fakes_.clipboard.text, "former") << "an empty editor copies nothing";

    editor_.SetSelText(kText);
    // Wherever the cursor was, Copy selects the whole text.
    editor_.SetSelStart(3);
    output_.Copy();
    EXPECT_EQ(fakes_.clipboard.text, kText);
    EXPECT_EQ(editor_.SelStart(), 0);
    // SelLength counts UTF-16 units, so the surrogate pair counts twice, as in kText.size().
    EXPECT_EQ(editor_.SelLength(), kText.size());
}

TEST_F(CommandsTest, ClearEmptiesTheEditorForGoodButKeepsTheProject) {
    editor_.SetSelText(kText);
    output_.Save();
    output_.Clear();
    EXPECT_EQ(editor_.Text(), "");
    // Clear leaves nothing for undo to restore.
    editor_.undo();
    EXPECT_EQ(editor_.Text(), "") << "undo brought the text back";

    output_.Save();
    // Still one write: a save of the empty editor is skipped.
    EXPECT_EQ(fakes_.files.writes, 1) << "an empty editor is not saved";
    editor_.SetSelText("<p>new</p>");
    output_.Save();
    EXPECT_EQ(fakes_.folderPicker.captions.size(), 1) << "the same project, no new question";
    // The project path survived Clear. The later save therefore moved the first page to .bak
    // without asking for a folder.
    EXPECT_EQ(fakes_.files.files["/p/index.html.bak"], kFirstPage);
}

TEST_F(CommandsTest, AboutOpensTheShippedInformationPage) {
    output_.About();
    ASSERT_EQ(fakes_.urlOpener.opened.size(), 1);
    const QUrl url = fakes_.urlOpener.opened.front();
    // About opens a local file, not a web address.
    EXPECT_TRUE(url.isLocalFile()) << url.toString().toStdString();
    EXPECT_EQ(QFileInfo(url.toLocalFile()).fileName(), "about.html");
}

}  // namespace
}  // namespace tarnwick
