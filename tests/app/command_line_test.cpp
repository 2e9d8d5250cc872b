// The command line: "--" hides what follows it from Qt's and the language option's parsing, and
// more than one folder is refused with a message naming them.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <string>
#include <vector>

#include "project/page_format.h"
#include "snippets/errors.h"
#include "tests/support/qt_test_app.h"
#include "tests/support/test_files.h"

namespace tarnwick {
namespace {

QStringList Strings(const std::vector<std::string>& list) {
    QStringList strings;
    for (const std::string& s : list) strings << QString::fromStdString(s);
    return strings;
}

// Each case gives the arguments as main receives them, what must remain in argv for the
// application object once CommandLine is built, and the folders it reports; in {"tarnwick", "--",
// "-reverse"} Qt keeps only "tarnwick", so "-reverse" is never read as Qt's option, and in the "a
// -- -- 中文 b" case the second "--" is taken as a folder name.
TEST(CommandLine, OptionsEndAtTwoDashes) {
    const struct {
        std::vector<std::string> argv;
        std::vector<std::string> seenByQt;  // what the application object parses
        std::vector<std::string> folders;
    } cases[] = {
        {{"tarnwick"}, {"tarnwick"}, {}},
        {{"tarnwick", "site"}, {"tarnwick", "site"}, {"site"}},
        {{"tarnwick", "--", "-reverse"}, {"tarnwick"}, {"-reverse"}},
        {{"tarnwick", "--lang", "en", "--", "--lang", "-platform", "-qwindowtitle"},
         {"tarnwick", "--lang", "en"},
         {"--lang", "-platform", "-qwindowtitle"}},
        {{"tarnwick", "a", "--", "--", "中文 b"}, {"tarnwick", "a"}, {"a", "--", "中文 b"}},
        {{"tarnwick", "--"}, {"tarnwick"}, {}},
    };
    for (const auto& c : cases) {
        // storage owns the bytes and argv is a writable, null-terminated char* array like main's,
        // because the test then reads argc and argv back, expecting them cut down to what Qt
        // should parse.
        std::vector<std::string> storage = c.argv;
        std::vector<char*> argv;
        for (std::string& s : storage) argv.push_back(s.data());
        argv.push_back(nullptr);
        int argc = int(storage.size());
        SCOPED_TRACE(Strings(c.argv).join(' ').toStdString());

        const CommandLine line(argc, argv.data());
        QStringList seen;
        for (int i = 0; i < argc; ++i) seen << QString::fromUtf8(argv[std::size_t(i)]);
        EXPECT_EQ(seen, Strings(c.seenByQt));
        // The shortened array must still end in a null pointer at argv[argc], as main's argv does.
        EXPECT_EQ(argv[std::size_t(argc)], nullptr);
        // Folders is given the arguments left to Qt and must also return those held back after
        // "--", in order.
        EXPECT_EQ(line.Folders(seen), Strings(c.folders));
    }
}

// No argument gives an empty folder, a single name is taken even when it looks like an option, and
// two or more throw UserError.
TEST(CommandLine, OneFolderIsOpenedAndMoreAreRefusedByName) {
    EXPECT_EQ(FolderToOpen({}), QString());
    EXPECT_EQ(FolderToOpen({"-reverse"}), "-reverse");
    try {
        FolderToOpen({"a", "b c"});
        ADD_FAILURE() << "two folders were taken";
    } catch (const UserError& e) {
        // The message is the translated kOneFolderOnlyText filled with the count and every name,
        // each after a newline: for {"a", "b c"} that is "2" and "\na\nb c".
        EXPECT_EQ(QString::fromStdU16String(e.text()),
                  QCoreApplication::translate("CommandLine", kOneFolderOnlyText)
                      .arg(QStringLiteral("2"), QStringLiteral("\na\nb c")));
    }
}

// The real program, named a folder that looks like one of Qt's options or the language option:
// after "--" it opens that project, which puts the folder first in the recent-projects list.
TEST(CommandLine, TheProgramOpensAFolderNamedLikeAnOptionAfterTwoDashes) {
    TestApp();
    for (const char* name : {"-reverse", "-platform", "-qwindowtitle", "--lang"}) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        // The project folder is named exactly like the option and gets an index.html in the saved
        // page format.
        const QString folder = dir.filePath(QString::fromLatin1(name));
        PutFile(folder + "/index.html", PageFileBytes("<p>x</p>", SaveKind::Later));
        QProcess program;
        program.setWorkingDirectory(dir.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform needs no display, and XDG_CONFIG_HOME moves the program's
        // settings into the temporary folder, so the recent-projects list starts empty and the
        // store path below is known.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        // The name is relative, so it resolves against the working directory set above, where the
        // folder was made.
        program.start(TARNWICK_PROGRAM, {"--", QString::fromLatin1(name)});
        ASSERT_TRUE(program.waitForStarted());
        const QString store = dir.filePath("config/Tarnwick/Tarnwick.ini");
        QStringList recent;
        QElapsedTimer clock;
        clock.start();
        // Polls every 50 ms until the list appears, 15 seconds pass or the program stops; a new
        // QSettings each time rereads the file the other process writes.
        while (recent.isEmpty() && clock.elapsed() < 15000 &&
               program.state() == QProcess::Running) {
            QThread::msleep(50);
            recent = QSettings(store, QSettings::IniFormat).value("recentProjects").toStringList();
        }
        // The program does not end by itself, so it is killed once the list is read or the wait is
        // over.
        program.kill();
        program.waitForFinished();
        // Exactly one entry, the folder's absolute path, shows the name after "--" was opened as a
        // folder.
        EXPECT_EQ(recent, QStringList{QDir(folder).absolutePath()});
    }
}

}  // namespace
}  // namespace tarnwick
