#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>

#include "platform/real_file_ops.h"
#include "snippets/errors.h"
#include "tests/support/test_files.h"

namespace tarnwick {
namespace {

class RealFileOpsTest : public ::testing::Test {
  protected:
    QString Path(const QString& relative) const { return dir_.filePath(relative); }

    void Put(const QString& relative, const QByteArray& content) {
        PutFile(Path(relative), content);
    }
    QByteArray Read(const QString& relative) const { return ReadFile(Path(relative)); }

    // The UserError text of `call`, or "<no error>".
    template <class Call>
    static QString ErrorOf(Call&& call) {
        try {
            call();
        } catch (const UserError& e) {
            return QString::fromStdU16String(e.text());
        }
        return QStringLiteral("<no error>");
    }

    QTemporaryDir dir_;
    RealFileOps ops_;
};

TEST_F(RealFileOpsTest, SingleFileOperationsBehaveAsTheSaveExpects) {
    Put("a.txt", "new");
    Put("b.txt", "old");
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder"));

    EXPECT_TRUE(ops_.IsFile(Path("a.txt")));
    EXPECT_FALSE(ops_.IsFile(Path("folder")));
    EXPECT_FALSE(ops_.IsFile(Path("missing")));

    EXPECT_TRUE(ops_.CreateFolder(Path("made")));
    EXPECT_FALSE(ops_.CreateFolder(Path("folder")));
    EXPECT_FALSE(ops_.CreateFolder(Path("no/such/parent")));  // one level only

    EXPECT_TRUE(ops_.CopyFile(Path("a.txt"), Path("b.txt")));
    EXPECT_EQ(Read("b.txt"), "new");
    EXPECT_FALSE(ops_.CopyFile(Path("missing"), Path("c.txt")));
    EXPECT_FALSE(QFile::exists(Path("c.txt")));
}

TEST_F(RealFileOpsTest, CopyTreeAddsAndReplacesButDeletesNothing) {
    Put("src/mobile.css", "css");
    Put("src/images/icons-png/a.png", "png");
    Put("src/.hidden", "h");
    ASSERT_TRUE(QDir().mkpath(Path("src/empty")));
    Put("dst/mobile.css", "old css");
    Put("dst/mine.css", "user's own");

    ops_.CopyTree(Path("src"), Path("dst/"));
    EXPECT_EQ(Read("dst/mobile.css"), "css");
    EXPECT_EQ(Read("dst/images/icons-png/a.png"), "png");
    EXPECT_EQ(Read("dst/.hidden"), "h");
    EXPECT_TRUE(QFileInfo(Path("dst/empty")).isDir());
    EXPECT_EQ(Read("dst/mine.css"), "user's own");

    // Every missing level of the target is made.
    ops_.CopyTree(Path("src"), Path("x/y/z"));
    EXPECT_EQ(Read("x/y/z/images/icons-png/a.png"), "png");
}

TEST_F(RealFileOpsTest, CopyTreeRefusesAMissingSourceAndItself) {
    Put("src/a.css", "a");
    Put("file", "f");
    const QString notFound = "The specified path was not found";
    const QString same = "The source directory is the same as the destination directory";
    const struct {
        const char* name;
        QString from, to, error;
    } cases[] = {
        {"missing source", Path("nothing"), Path("dst"), notFound},
        {"source is a file", Path("file"), Path("dst"), notFound},
        {"same path", Path("src"), Path("src"), same},
        {"same folder, other spelling", Path("src"), Path("src/../src/./"), same},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorOf([&] { ops_.CopyTree(c.from, c.to); }), c.error);
    }
    EXPECT_FALSE(QFile::exists(Path("dst")));
}

TEST_F(RealFileOpsTest, CopyTreeIntoItsOwnSubfolderCopiesOnce) {
    // The project folder chosen inside the framework's own css folder: the target lies inside the
    // source and must not be walked while it is being filled.
    Put("css/mobile.css", "css");
    Put("css/images/a.png", "png");
    ops_.CopyTree(Path("css"), Path("css/html/css"));
    ops_.CopyTree(Path("css"), Path("css/html/css"));  // a second run: the target is now inside
    EXPECT_EQ(Read("css/html/css/mobile.css"), "css");
    EXPECT_EQ(Read("css/html/css/images/a.png"), "png");
    EXPECT_FALSE(QFile::exists(Path("css/html/css/html/css")))
        << "the target was copied into itself";
}

TEST_F(RealFileOpsTest, WriteFileReplacesWholeOrNotAtAll) {
    Put("index.html", "old page");
    ops_.WriteFile(Path("index.html"), "new page");
    EXPECT_EQ(Read("index.html"), "new page");

    // A write cut short (here by the file size limit) leaves the old page, and no stray file.
    const QByteArray big(256 * 1024, 'x');
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const sighandler_t oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString error = ErrorOf([&] { ops_.WriteFile(Path("index.html"), big); });
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(error, "Cannot create file \"" + Path("index.html") + "\". " +
                         QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_EQ(Read("index.html"), "new page");
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"index.html"});

    // No folder to write into.
    EXPECT_TRUE(ErrorOf([&] {
                    ops_.WriteFile(Path("gone/index.html"), "x");
                }).startsWith("Cannot create file \"" + Path("gone/index.html") + "\". "));
}

// A read takes at most the limit plus one byte, whatever the file's size claims: enough to tell
// that it is too long. /proc/self/pagemap reports 0 bytes and yields hundreds of gigabytes, as a
// link named index.html may lead to.
TEST_F(RealFileOpsTest, ReadFileStopsOneByteAfterTheLimit) {
    Put("short.html", "12345");
    Put("long.html", QByteArray(300 * 1024, 'x'));
    ASSERT_TRUE(QFile::link("/proc/self/pagemap", Path("index.html")));
    ASSERT_EQ(QFileInfo(Path("index.html")).size(), 0);
    const qint64 kLimit = 100 * 1024;
    const struct {
        const char* name;
        qint64 limit;
        qsizetype size;
    } cases[] = {
        {"short.html", kLimit, 5},
        {"short.html", 4, 5},
        {"short.html", 5, 5},
        {"short.html", FileOps::kNoLimit, 5},
        {"long.html", kLimit, kLimit + 1},
        {"long.html", FileOps::kNoLimit, 300 * 1024},
        {"index.html", kLimit, kLimit + 1},
        {"index.html", 3 * kLimit, 3 * kLimit + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " limit " + std::to_string(c.limit));
        EXPECT_EQ(ops_.ReadFile(Path(c.name), c.limit).size(), c.size);
    }
}

// What is no regular file is refused at once: a FIFO swapped in for the page (an ordinary open
// would wait for a writer for ever), a device without end, a folder.
TEST_F(RealFileOpsTest, ReadFileRefusesWhatIsNoRegularFileWithoutWaiting) {
    const QString fifo = Path("fifo");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    auto read =
        std::async(std::launch::async, [&] { return ErrorOf([&] { ops_.ReadFile(fifo, 1024); }); });
    if (read.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        // Let the hung open go, so that the test ends.
        const int writer = open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) close(writer);
        ADD_FAILURE() << "reading a FIFO waited for a writer";
    }
    EXPECT_EQ(read.get(), "Cannot open file \"" + fifo + "\". Not a regular file");

    EXPECT_EQ(ErrorOf([&] { ops_.ReadFile("/dev/zero", 1024); }),
              "Cannot open file \"/dev/zero\". Not a regular file");
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder"));
    EXPECT_TRUE(ErrorOf([&] {
                    ops_.ReadFile(Path("folder"), 1024);
                }).startsWith("Cannot open file \"" + Path("folder") + "\". "));
    EXPECT_EQ(ErrorOf([&] { ops_.ReadFile(Path("missing"), 1024); }),
              "Cannot open file \"" + Path("missing") + "\". " +
                  QString::fromLocal8Bit(std::strerror(ENOENT)));
}

}  // namespace
}  // namespace tarnwick
