// The editor's side of the live preview, with a socket in this process standing in for the
// preview program: the pages it is sent, how often, and who may connect.
#include "live/live_preview.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <functional>

#include "editor/code_editor.h"
#include "project/page_format.h"
#include "project/save_state.h"
#include "tests/fakes/fake_projects.h"
#include "tests/support/qt_test_app.h"

namespace tarnwick {
namespace {

const QString kTools = QStringLiteral("/opt/tarnwick/tools/html");

// Runs the event loop until `done` or `ms` have passed; returns `done()`.
bool Until(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

void Idle(int ms) {
    Until([] { return false; }, ms);
}

class LivePreviewTest : public ::testing::Test {
  protected:
    std::size_t Pages() const { return peer_.Pages().size(); }
    live::Message LastPage() const { return peer_.Pages().back(); }

    AppFirst app_;
    CodeEditor editor_;
    SaveState fields_;
    LivePreview live_{editor_, fields_, kTools, [this] { return fields_.NextSaveKind(); }};
    FakeLivePeer peer_;
};

TEST_F(LivePreviewTest, SendsThePageAsItWouldBeSavedFromTheProgramsOrTheProjectsFiles) {
    const QString text = QStringLiteral("<div data-role=\"page\">\r\n<p>中文 😀</p>\r\n</div>");
    editor_.SetSelText(text);
    live_.Open(peer_);
    ASSERT_TRUE(Until([&] { return Pages() == 1; }));
    EXPECT_TRUE(live_.Following());
    EXPECT_EQ(LastPage().bytes, PageFileBytes(text, SaveKind::First));
    EXPECT_EQ(LastPage().text, QStringLiteral("/opt/tarnwick/tools"));

    // Saved: the next save would be a later one, and the files are the project's.
    fields_.SetPagePath(QStringLiteral("/work/site/index.html"));
    live_.Changed();
    ASSERT_TRUE(Until([&] { return Pages() == 2; }));
    EXPECT_EQ(LastPage().bytes, PageFileBytes(text, SaveKind::Later));
    EXPECT_EQ(LastPage().text, QStringLiteral("/work/site"));

    // Clearing the editor is a change like any other.
    editor_.Clear();
    ASSERT_TRUE(Until([&] { return Pages() == 3; }));
    EXPECT_EQ(LastPage().bytes, PageFileBytes(QString(), SaveKind::Later));
}

TEST_F(LivePreviewTest, ABurstOfChangesMakesOneRefreshAndNoneWhileAPageIsOnItsWay) {
    peer_.answer = false;
    live_.Open(peer_);
    ASSERT_TRUE(Until([&] { return Pages() == 1; }));

    // Typing while the first page is still being shown: nothing more is sent.
    for (int i = 0; i < 40; ++i) {
        editor_.SetSelText(QStringLiteral("x"));
        Idle(5);
    }
    Idle(3 * LivePreview::kDebounceMs);
    EXPECT_EQ(Pages(), 1u);

    // Shown: exactly one more page, with everything typed.
    peer_.Answer(1);
    ASSERT_TRUE(Until([&] { return Pages() == 2; }));
    EXPECT_EQ(LastPage().bytes, PageFileBytes(QString(40, u'x'), SaveKind::First));
    Idle(3 * LivePreview::kDebounceMs);
    EXPECT_EQ(Pages(), 2u);

    // No change after that page: no further refresh even when it is shown.
    peer_.Answer(2);
    Idle(3 * LivePreview::kDebounceMs);
    EXPECT_EQ(Pages(), 2u);

    // A burst within the debounce: one page.
    peer_.answer = true;
    for (int i = 0; i < 10; ++i) editor_.SetSelText(QStringLiteral("y"));
    ASSERT_TRUE(Until([&] { return Pages() == 3; }));
    Idle(3 * LivePreview::kDebounceMs);
    EXPECT_EQ(Pages(), 3u);
}

TEST_F(LivePreviewTest, PressedAgainRaisesTheWindowAndAfterItsEndStartsANewOne) {
    live_.Open(peer_);
    ASSERT_TRUE(Until([&] { return live_.Following(); }));
    live_.Open(peer_);
    ASSERT_TRUE(Until([&] {
        return !peer_.received.empty() && peer_.received.back().kind == live::Kind::Raise;
    }));
    EXPECT_EQ(peer_.starts, 1);

    // The window closed (or the program died): the editor stops following.
    peer_.socket->disconnectFromServer();
    ASSERT_TRUE(Until([&] { return !live_.Following(); }));
    editor_.SetSelText(QStringLiteral("after"));
    live_.Open(peer_);
    EXPECT_EQ(peer_.starts, 2);
    ASSERT_TRUE(Until([&] { return live_.Following() && Pages() == 2; }));
}

// A launcher that starts nothing and keeps what the program would have been given.
struct SilentLauncher : LivePreviewLauncher {
    void Start(const QString& name, const QByteArray& t) override {
        server = name;
        token = t;
    }
    bool Running() const override { return true; }
    QString server;
    QByteArray token;
};

TEST_F(LivePreviewTest, OnlyThePreviewWithTheTokenIsServed) {
    SilentLauncher launcher;
    live_.Open(launcher);
    ASSERT_FALSE(launcher.server.isEmpty());
    // Another program of the same user that found the socket: no page, and it is dropped.
    QLocalSocket rogue;
    rogue.connectToServer(launcher.server);
    ASSERT_TRUE(rogue.waitForConnected(1000));
    rogue.write(live::Encode({live::Kind::Hello, 0, QStringLiteral("guess"), {}}));
    ASSERT_TRUE(Until([&] { return rogue.state() == QLocalSocket::UnconnectedState; }));
    EXPECT_EQ(rogue.bytesAvailable(), 0);
    EXPECT_FALSE(live_.Following());

    QLocalSocket preview;
    preview.connectToServer(launcher.server);
    ASSERT_TRUE(preview.waitForConnected(1000));
    preview.write(live::Encode({live::Kind::Hello, 0, QString::fromLatin1(launcher.token), {}}));
    ASSERT_TRUE(Until([&] { return preview.bytesAvailable() > 0; }));
    EXPECT_TRUE(live_.Following());
}

}  // namespace
}  // namespace tarnwick
