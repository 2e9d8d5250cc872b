// The kept session's file: its bytes round trip, damaged or foreign files are refused and moved
// aside, and each running program holds a session of its own.
#include "project/session_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include "tests/support/qt_test_app.h"

namespace tarnwick {
namespace {

// Builds text just past 1 MiB by repeating a line with multi-byte UTF-8 (CJK and a four-byte
// emoji) and a CRLF. The loop stops at the first size of at least 1 << 20 = 1048576 bytes, so the
// text can run over by part of one line.
QByteArray Megabyte() {
    QByteArray text;
    const QByteArray line = QStringLiteral("<p>中文 😀 line</p>\r\n").toUtf8();
    while (text.size() < (1 << 20)) text += line;
    return text;
}

TEST(SessionFile, RoundTripsTextAndState) {
    // The rows cover CRLF, lone LF and lone CR endings with non-ASCII paths, the megabyte, a NUL
    // inside the text, and an all-default value. The NUL row passes its length 19 (11 bytes, the
    // NUL, then 7) so the array keeps the bytes after the NUL.
    const SessionData rows[] = {
        {QStringLiteral("<p>中文</p>\r\n<p>😀 emoji</p>\r\nlone LF\nlone CR\r").toUtf8(), 3, 9, 1,
         QStringLiteral("/home/u/项目/index.html"), QStringLiteral("/home/u/项目/html"), true,
         true},
        {Megabyte(), 100000, 5, 2000, {}, {}, false, false},
        {QByteArray("with a NUL \0 inside", 19), 0, 0, 0, {}, {}, false, true},
        {},
    };
    for (const SessionData& data : rows) {
        SCOPED_TRACE(data.text.left(20).toStdString());
        const auto back = ParseSessionFile(SessionFileBytes(data));
        ASSERT_TRUE(back);
        // Equality covers every field, so a lost flag or position fails the row as surely as
        // changed text.
        EXPECT_TRUE(*back == data);
    }
}

TEST(SessionFile, DamagedOrForeignFilesAreRefused) {
    const QByteArray good = SessionFileBytes({"<p>x</p>", 1, 1, 0, {}, {}, false, false});
    // Each row damages one part of the shape: a header line, a JSON state line with textBytes,
    // then the text. "truncated text" and "text grown" differ from the good file by a single byte.
    const std::pair<const char*, QByteArray> rows[] = {
        {"empty", ""},
        {"another program's file", "<html><body>hello</body></html>"},
        {"header only", "tarnwick-session 1\n"},
        {"broken state", "tarnwick-session 1\n{\"textBytes\": 3\nabc"},
        {"state not an object", "tarnwick-session 1\n[3]\nabc"},
        {"truncated text", good.chopped(1)},
        {"text grown", good + "x"},
        {"not UTF-8", "tarnwick-session 1\n{\"textBytes\":2}\n\xff\xfe"},
        {"a later format", "tarnwick-session 2\n{\"textBytes\":0}\n"},
    };
    for (const auto& [name, bytes] : rows) EXPECT_FALSE(ParseSessionFile(bytes)) << name;
    // The good file parsing shows that the refusals above come from the damage and not from the
    // builder.
    EXPECT_TRUE(ParseSessionFile(good));
}

class SessionStoreTest : public ::testing::Test {
  protected:
    QString Folder() const { return dir_.filePath("state/tarnwick"); }
    // Declared before dir_, so the application exists before the temporary folder is made.
    QCoreApplication& app_ = TestApp();
    QTemporaryDir dir_;
};

TEST_F(SessionStoreTest, WritesForTheUserAloneAndReadsBack) {
    SessionStore store(Folder());
    ASSERT_TRUE(store.Claim());
    EXPECT_FALSE(store.Load()) << "a new session is empty";
    const SessionData data{"<p>中文</p>", 0, 2, 0, "/p/index.html", "/p/html", false, true};
    ASSERT_TRUE(SessionStore::Write(store.Path(), SessionFileBytes(data)));
    // 0x0077 masks the group and other bits of QFileDevice::Permissions. Zero means only owner
    // bits remain, and the folder is held to the same rule.
    EXPECT_EQ(QFileInfo(store.Path()).permissions() & 0x0077, 0) << "others can read it";
    EXPECT_EQ(QFileInfo(Folder()).permissions() & 0x0077, 0);
    const auto back = store.Load();
    ASSERT_TRUE(back);
    EXPECT_TRUE(*back == data);

    QString why;
    // A parent folder that does not exist makes Write fail and fill in the reason.
    EXPECT_FALSE(SessionStore::Write(dir_.filePath("missing/folder/s"), "x", &why));
    EXPECT_FALSE(why.isEmpty());
}

TEST_F(SessionStoreTest, ADamagedFileIsMovedAsideAndNamed) {
    SessionStore store(Folder());
    ASSERT_TRUE(store.Claim());
    ASSERT_TRUE(SessionStore::Write(store.Path(), "not a session"));
    QString movedTo;
    EXPECT_FALSE(store.Load(&movedTo));
    EXPECT_FALSE(QFile::exists(store.Path()));
    ASSERT_FALSE(movedTo.isEmpty());
    QFile aside(movedTo);
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), "not a session");
    movedTo.clear();
    // A second Load finds no file, so nothing is moved and movedTo stays empty.
    EXPECT_FALSE(store.Load(&movedTo));
    EXPECT_TRUE(movedTo.isEmpty()) << "nothing left to move";
}

TEST_F(SessionStoreTest, TwoProgramsHoldTwoSessionsAndAThirdTakesTheNewestFree) {
    auto claim = [this] {
        auto store = std::make_unique<SessionStore>(Folder());
        EXPECT_TRUE(store->Claim());
        return store;
    };
    auto first = claim();
    auto second = claim();
    ASSERT_NE(first->Path(), second->Path());
    ASSERT_TRUE(
        SessionStore::Write(second->Path(), SessionFileBytes(SessionData{.text = "older"})));
    // The sleep keeps the two write times apart, so "newer" is surely the later file.
    QThread::msleep(20);  // file times a step apart
    ASSERT_TRUE(SessionStore::Write(first->Path(), SessionFileBytes(SessionData{.text = "newer"})));

    // Both still run: a third program starts a session of its own.
    auto third = claim();
    EXPECT_NE(third->Path(), first->Path());
    EXPECT_NE(third->Path(), second->Path());
    EXPECT_FALSE(third->Load());
    third.reset();

    // Both end: the next start takes the newest of the two.
    const QString newer = first->Path();
    first.reset();
    second.reset();
    auto next = claim();
    // With both released, the next claim picks the free session written last. The claim after it,
    // made while next is still held, gets the older one.
    EXPECT_EQ(next->Path(), newer);
    ASSERT_TRUE(next->Load());
    EXPECT_EQ(next->Load()->text, "newer");
    auto after = claim();
    EXPECT_EQ(after->Load()->text, "older");
}

TEST(StateFolder, FollowsXdgStateHome) {
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", "/tmp/xdg-state");
    EXPECT_EQ(DefaultStateFolder(), "/tmp/xdg-state/tarnwick");
    qunsetenv("XDG_STATE_HOME");
    EXPECT_EQ(DefaultStateFolder(), QDir::homePath() + "/.local/state/tarnwick");
    qputenv("XDG_STATE_HOME", "relative/path");  // the rule says to ignore it
    EXPECT_EQ(DefaultStateFolder(), QDir::homePath() + "/.local/state/tarnwick");
    // isNull tells an unset variable from one set to empty, so the earlier state is put back
    // exactly.
    if (saved.isNull())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", saved);
}

}  // namespace
}  // namespace tarnwick
