// The live preview's start: the program gets the server's name on its command line and the token
// through a descriptor of its own (neither in its command line nor in its environment, which
// other processes of the user can read), the editor learns its process id, and a program that
// ends with an error at once is reported with its words, in the same form as a saved page's.
#include <gtest/gtest.h>
#include <signal.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "platform/qt_preview_launcher.h"
#include "snippets/errors.h"
#include "tests/support/qt_test_app.h"
#include "tests/support/test_files.h"

namespace tarnwick {
namespace {

bool Until(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

QString Script(const QTemporaryDir& dir, const QByteArray& body) {
    const QString path = dir.filePath("preview.sh");
    PutFile(path, "#!/bin/sh\n" + body);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

TEST(LiveLauncher, HandsTheTokenThroughADescriptorOnlyTheProgramHolds) {
    TestApp();
    QTemporaryDir dir;
    QStringList reports;
    qint64 pid = 0;
    {
        QtPreviewLauncher launcher(Script(dir,
                                          "eval \"cat <&$4\" > \"$0.token.tmp\"\n"
                                          "mv \"$0.token.tmp\" \"$0.token\"\n"
                                          "printf '%s\\n' \"$@\" > \"$0.args\"\n"
                                          "tr '\\0' '\\n' < /proc/$$/environ > \"$0.env\"\n"
                                          "echo $$ > \"$0.pid\"\n"
                                          "exec sleep 30\n"));
        launcher.OnEarlyExit([&](const QString& text) { reports << text; });
        pid = launcher.StartLive("tarnwick-live-1-ab", "token123");
        EXPECT_GT(pid, 0);
        EXPECT_TRUE(launcher.LiveRunning());
        ASSERT_TRUE(Until([&] { return QFile::exists(dir.filePath("preview.sh.pid")); }));
        EXPECT_EQ(ReadFile(dir.filePath("preview.sh.token")), "token123");
        const QList<QByteArray> args = ReadFile(dir.filePath("preview.sh.args")).split('\n');
        ASSERT_EQ(args.size(), 5) << ReadFile(dir.filePath("preview.sh.args")).toStdString();
        EXPECT_EQ(args[0], "--live");
        EXPECT_EQ(args[1], "tarnwick-live-1-ab");
        EXPECT_EQ(args[2], "--token-fd");
        EXPECT_GE(args[3].toInt(), 3);
        EXPECT_FALSE(ReadFile(dir.filePath("preview.sh.env")).contains("token123"));
        EXPECT_EQ(ReadFile(dir.filePath("preview.sh.pid")).trimmed().toLongLong(), pid);
        Until([] { return false; }, 200);
        EXPECT_TRUE(reports.isEmpty()) << reports.join('|').toStdString();
    }
    // The live preview ends with its launcher, the editor, and without a report.
    EXPECT_NE(kill(pid_t(pid), 0), 0);
    EXPECT_TRUE(reports.isEmpty());
}

TEST(LiveLauncher, ReportsAProgramThatEndsAtOnceAsASavedPagesPreviewIs) {
    TestApp();
    QTemporaryDir dir;
    QStringList reports;
    const QString program = Script(dir, "echo 'cannot open display' >&2\nexit 3\n");
    QtPreviewLauncher dying(program);
    dying.OnEarlyExit([&](const QString& text) { reports << text; });
    dying.StartLive("tarnwick-live-1-ab", "token123");
    ASSERT_TRUE(Until([&] { return !reports.isEmpty(); }));
    EXPECT_FALSE(dying.LiveRunning());
    EXPECT_EQ(
        reports.first(),
        LauncherText(kPreviewEndedText).arg(program, LauncherText(kEndedWithCodeText).arg(3)) +
            ": cannot open display");

    QtPreviewLauncher missing(dir.filePath("no-such-program"));
    EXPECT_THROW(missing.StartLive("tarnwick-live-1-cd", "t"), UserError);
    EXPECT_FALSE(missing.LiveRunning());
}

}  // namespace
}  // namespace tarnwick
