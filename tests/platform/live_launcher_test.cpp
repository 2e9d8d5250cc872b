// The live preview launcher: the program gets the server's name on its command line and the token
// in its environment, and a program that ends with an error at once is reported with its words.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "platform/qt_projects.h"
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

TEST(LiveLauncher, ReportsAProgramThatEndsAtOnceAndNotOneThatRuns) {
    TestApp();
    QTemporaryDir dir;
    QStringList reports;

    QtLivePreviewLauncher dying(Script(dir,
                                       "echo \"$1 $2 $TARNWICK_LIVE_TOKEN\" > \"$0.args\"\n"
                                       "echo 'cannot open display' >&2\nexit 3\n"));
    dying.OnEarlyExit([&](const QString& text) { reports << text; });
    dying.Start("tarnwick-live-1-ab", "token123");
    ASSERT_TRUE(Until([&] { return !reports.isEmpty(); }));
    EXPECT_FALSE(dying.Running());
    EXPECT_TRUE(reports.first().contains("stopped at once (exit code 3)"))
        << reports.first().toStdString();
    EXPECT_TRUE(reports.first().endsWith(": cannot open display")) << reports.first().toStdString();
    EXPECT_EQ(ReadFile(dir.filePath("preview.sh.args")), "--live tarnwick-live-1-ab token123\n");

    reports.clear();
    QTemporaryDir other;
    QtLivePreviewLauncher running(Script(other, "exec sleep 30\n"));
    running.OnEarlyExit([&](const QString& text) { reports << text; });
    running.Start("tarnwick-live-1-cd", "t");
    EXPECT_TRUE(running.Running());
    Until([] { return false; }, 300);
    EXPECT_TRUE(reports.isEmpty());
}

}  // namespace
}  // namespace tarnwick
