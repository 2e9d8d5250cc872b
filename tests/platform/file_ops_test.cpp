#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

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

}  // namespace
}  // namespace tarnwick
