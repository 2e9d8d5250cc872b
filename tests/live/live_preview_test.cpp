// The editor's side of the live preview, with a socket in this process standing in for the
// preview program: the pages it is sent, how often, and who may connect with what.
#include "live/live_preview.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <cstring>
#include <functional>

#include "editor/code_editor.h"
#include "live/page_source.h"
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

// The editor's text as the next save would write it, from the project's folder once saved.
class EditorPage : public PageSource {
  public:
    EditorPage(const CodeEditor& editor, const SaveState& fields)
        : editor_(editor), fields_(fields) {}
    QByteArray PageBytes() const override {
        return PageFileBytes(editor_.Text(), fields_.NextSaveKind());
    }
    QString Folder() const override {
        const QString page = fields_.PagePath();
        return QFileInfo(page.isEmpty() ? kTools : page).absolutePath();
    }

  private:
    const CodeEditor& editor_;
    const SaveState& fields_;
};

// The editor and its live preview, wired as the main window wires them.
class LivePreviewTest : public ::testing::Test {
  protected:
    LivePreviewTest() {
        QObject::connect(&editor_, &CodeEditor::Changed, &live_, &LivePreview::Changed);
    }
    std::size_t Pages() const { return peer_.Pages().size(); }
    live::Page LastPage() const { return peer_.Pages().back(); }

    AppFirst app_;
    CodeEditor editor_;
    SaveState fields_;
    EditorPage page_{editor_, fields_};
    LivePreview live_{page_};
    FakeLivePeer peer_;
};

TEST_F(LivePreviewTest, SendsThePageAsItWouldBeSavedFromTheProgramsOrTheProjectsFiles) {
    const QString text = QStringLiteral("<div data-role=\"page\">\r\n<p>中文 😀</p>\r\n</div>");
    editor_.SetSelText(text);
    live_.Open(peer_);
    ASSERT_TRUE(Until([&] { return Pages() == 1; }));
    EXPECT_TRUE(live_.Following());
    EXPECT_EQ(LastPage().bytes, PageFileBytes(text, SaveKind::First));
    EXPECT_EQ(LastPage().folder, QStringLiteral("/opt/tarnwick/tools"));

    // Saved: the next save would be a later one, and the files are the project's.
    fields_.SetPagePath(QStringLiteral("/work/site/index.html"));
    live_.Changed();
    ASSERT_TRUE(Until([&] { return Pages() == 2; }));
    EXPECT_EQ(LastPage().bytes, PageFileBytes(text, SaveKind::Later));
    EXPECT_EQ(LastPage().folder, QStringLiteral("/work/site"));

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
        return !peer_.received.empty() &&
               std::holds_alternative<live::Raise>(peer_.received.back());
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

// A launcher that starts nothing and keeps what the program would have been given; the program
// "started" is this test's own process.
struct SilentLauncher : LivePreviewLauncher {
    qint64 StartLive(const QString& name, const QByteArray& t) override {
        server = name;
        token = t;
        return QCoreApplication::applicationPid();
    }
    bool LiveRunning() const override { return true; }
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
    rogue.write(live::Encode(live::Hello{"guess"}));
    ASSERT_TRUE(Until([&] { return rogue.state() == QLocalSocket::UnconnectedState; }));
    EXPECT_EQ(rogue.bytesAvailable(), 0);
    EXPECT_FALSE(live_.Following());

    QLocalSocket preview;
    preview.connectToServer(launcher.server);
    ASSERT_TRUE(preview.waitForConnected(1000));
    preview.write(live::Encode(live::Hello{launcher.token}));
    ASSERT_TRUE(Until([&] { return preview.bytesAvailable() > 0; }));
    EXPECT_TRUE(live_.Following());
}

// Another process of the same user that connects to `server` on its own (forked: nothing of this
// process's Qt in it), sends `bytes` and waits for the editor's answer. Returns how many bytes it
// was sent before the editor hung up (or 5 s passed), -1 when it could not connect.
class OtherProcess {
  public:
    OtherProcess(const QString& server, const QByteArray& bytes) {
        // Qt puts a server named without a folder into the temporary folder.
        const QByteArray path = QFile::encodeName(QDir::tempPath() + '/' + server);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(),
                    std::min(std::size_t(path.size()), sizeof address.sun_path - 1));
        int ends[2];
        if (pipe(ends) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            long got = -1;
            const int s = socket(AF_UNIX, SOCK_STREAM, 0);
            if (connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
                got = 0;
                [[maybe_unused]] ssize_t n = write(s, bytes.constData(), std::size_t(bytes.size()));
                pollfd in{s, POLLIN, 0};
                char buffer[4096];
                while (poll(&in, 1, 5000) > 0 && (n = read(s, buffer, sizeof buffer)) > 0) got += n;
            }
            [[maybe_unused]] ssize_t n = write(ends[1], &got, sizeof got);
            _exit(0);
        }
        close(ends[1]);
        result_ = ends[0];
        fcntl(result_, F_SETFL, O_NONBLOCK);
    }
    ~OtherProcess() {
        if (result_ >= 0) close(result_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    // The bytes it was sent, once it has ended; nothing before.
    std::optional<long> Received() {
        long got = 0;
        if (result_ >= 0 && read(result_, &got, sizeof got) == sizeof got) received_ = got;
        return received_;
    }

  private:
    pid_t pid_ = -1;
    int result_ = -1;
    std::optional<long> received_;
};

// The token alone does not let a process in: it could have been read from where the program was
// started. A connection from another process than the one started is dropped, and the program
// started still gets in afterwards.
TEST_F(LivePreviewTest, AnotherProcessWithTheTokenIsRefusedAndDoesNotLockThePreviewOut) {
    editor_.SetSelText(QStringLiteral("<p>private</p>"));
    SilentLauncher launcher;
    live_.Open(launcher);
    ASSERT_FALSE(launcher.server.isEmpty());

    OtherProcess rogue(launcher.server, live::Encode(live::Hello{launcher.token}));
    ASSERT_TRUE(Until([&] { return rogue.Received().has_value(); }, 8000));
    EXPECT_EQ(*rogue.Received(), 0) << "the other process was sent the page";
    EXPECT_FALSE(live_.Following());

    QLocalSocket preview;
    preview.connectToServer(launcher.server);
    ASSERT_TRUE(preview.waitForConnected(1000)) << "the server stopped listening";
    preview.write(live::Encode(live::Hello{launcher.token}));
    ASSERT_TRUE(Until([&] { return preview.bytesAvailable() > 0; }));
    EXPECT_TRUE(live_.Following());
}

// Four bytes of a frame's length, and the first bytes of a body.
QByteArray FrameHead(quint32 size, QByteArray start) {
    QByteArray head;
    for (int i = 0; i < 4; ++i) head.append(char(size >> (24 - 8 * i)));
    return head + start;
}

// Before its greeting, a connection may send a greeting and nothing larger; afterwards the
// preview may send its small reports only. Anything else is dropped at once, without waiting for
// (or keeping) the body it announces.
TEST_F(LivePreviewTest, OnlyFramesOfTheSizeAndKindExpectedAreTaken) {
    const struct {
        const char* name;
        bool greetFirst;
        QByteArray bytes;
    } cases[] = {
        {"1 GiB before the greeting", false, FrameHead(1u << 30, "\x01")},
        {"a greeting with an overlong token", false,
         live::Encode(live::Hello{QByteArray(33, 'a')})},
        {"a page instead of a greeting", false, live::Encode(live::Page{1, "/", "<p>"})},
        {"1 MiB after the greeting", true, FrameHead(1u << 20, "\x04")},
        {"a page after the greeting", true, live::Encode(live::Page{1, "/", "<p>"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SilentLauncher launcher;
        LivePreview live(page_);
        live.Open(launcher);
        QLocalSocket socket;
        socket.connectToServer(launcher.server);
        ASSERT_TRUE(socket.waitForConnected(1000));
        if (c.greetFirst) {
            socket.write(live::Encode(live::Hello{launcher.token}));
            ASSERT_TRUE(Until([&] { return live.Following(); }));
        }
        socket.write(c.bytes);
        EXPECT_TRUE(Until([&] { return socket.state() == QLocalSocket::UnconnectedState; }, 2000));
        EXPECT_TRUE(Until([&] { return !live.Following(); }, 1000));
    }
}

}  // namespace
}  // namespace tarnwick
