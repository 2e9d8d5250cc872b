// The live preview's messages: each kind comes back with its own fields, and each side refuses
// what it does not take (a kind meant for the other side, a frame too large, a malformed body)
// as soon as the frame's start shows it.
#include "live/live_protocol.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace tarnwick::live {
namespace {

// Builds only the start of a frame: the size as four bytes with the most significant byte first,
// then the kind byte, and no body. For example, size 0x102 with kind 2 gives the bytes 00 00 01 02
// 02. The refusal cases use it to show that the reader decides from the start alone.
QByteArray Head(quint32 size, char kind) {
    QByteArray head;
    for (int i = 0; i < 4; ++i) head.append(char(size >> (24 - 8 * i)));
    return head + kind;
}

// Hands `bytes` to a reader in pieces of `step`, as a socket may deliver them.
std::vector<Message> ReadAll(Reader& reader, const QByteArray& bytes, int step = 3) {
    std::vector<Message> messages;
    // A step of 3 splits even the five-byte frame start across two Append calls, so the reader
    // must keep a partial frame between calls. Next is drained until it yields nothing after each
    // piece.
    for (qsizetype i = 0; i < bytes.size(); i += step) {
        reader.Append(bytes.mid(i, step));
        while (std::optional<Message> m = reader.Next()) messages.push_back(std::move(*m));
    }
    return messages;
}

TEST(LiveProtocol, EachKindComesBackWithItsFields) {
    Reader preview(kPreviewAccepts);
    // A byte-order mark, a multi-byte UTF-8 sequence and CRLF must come back byte for byte, so the
    // page body is carried as bytes and not re-encoded.
    const QByteArray page("\xEF\xBB\xBF<p>\xE4\xB8\xAD</p>\r\n");
    const auto toPreview =
        ReadAll(preview, Encode(Page{7, QStringLiteral("/home/ü/site"), page}) + Encode(Raise{}));
    ASSERT_EQ(toPreview.size(), 2u);
    const Page& p = std::get<Page>(toPreview[0]);
    EXPECT_EQ(p.serial, 7);
    EXPECT_EQ(p.folder, QStringLiteral("/home/ü/site"));
    EXPECT_EQ(p.bytes, page);
    EXPECT_TRUE(std::holds_alternative<Raise>(toPreview[1]));
    EXPECT_FALSE(preview.Broken());

    // The editor's reader first takes only the greeting. Expect then widens it to kEditorAccepts,
    // so a Shown is read only after a Hello; the refusal cases show that a report sent before the
    // greeting breaks the reader.
    Reader editor(kGreeting);
    auto hello = ReadAll(editor, Encode(Hello{QByteArray(kTokenBytes, 'f')}));
    ASSERT_EQ(hello.size(), 1u);
    EXPECT_EQ(std::get<Hello>(hello[0]).token, QByteArray(kTokenBytes, 'f'));
    editor.Expect(kEditorAccepts);
    auto shown = ReadAll(editor, Encode(Shown{9, QStringLiteral("{\"shown\":12.5}")}));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(std::get<Shown>(shown[0]).serial, 9);
    EXPECT_EQ(std::get<Shown>(shown[0]).timings, QStringLiteral("{\"shown\":12.5}"));
}

TEST(LiveProtocol, RefusesWhatTheSideDoesNotTakeBeforeItsBodyArrives) {
    // A frame that announces exactly this size is still awaited without breaking the reader, and
    // one byte more is refused. Both cases below send only the frame start.
    const quint32 maxPage = kPreviewAccepts.maxFrame;
    const struct {
        const char* name;
        Accepts accepts;
        QByteArray bytes;
        bool broken;
    } cases[] = {
        {"the largest page frame, its start", kPreviewAccepts, Head(maxPage, 2), false},
        {"one byte more", kPreviewAccepts, Head(maxPage + 1, 2), true},
        {"a greeting to the preview", kPreviewAccepts, Encode(Hello{"t"}), true},
        {"a report to the preview", kPreviewAccepts, Encode(Shown{1, "{}"}), true},
        {"an unknown kind", kPreviewAccepts, Head(1, 9), true},
        {"an empty frame", kPreviewAccepts, Head(0, 2), true},
        {"a greeting of the greeting's size", kGreeting, Head(kGreeting.maxFrame, 1), false},
        {"a greeting one byte larger", kGreeting, Head(kGreeting.maxFrame + 1, 1), true},
        {"a report before the greeting", kGreeting, Encode(Shown{1, "{}"}), true},
        {"a page to the editor", kEditorAccepts, Encode(Page{1, "/", "x"}), true},
        {"a report of 64 KiB and more", kEditorAccepts, Head(kEditorAccepts.maxFrame + 1, 4), true},
        {"bytes after the message's fields", kPreviewAccepts, Head(2, 3) + QByteArray(1, 'x'),
         true},
        {"a body cut short", kPreviewAccepts, Head(6, 2) + QByteArray(5, '\0'), true},
    };
    // Each case holds either a bare frame start or a frame that cannot be completed, so Next must
    // yield nothing. Broken tells a reader that gave up apart from one that is still waiting for
    // its body.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reader reader(c.accepts);
        reader.Append(c.bytes);
        EXPECT_FALSE(reader.Next().has_value());
        EXPECT_EQ(reader.Broken(), c.broken);
    }
}

TEST(LiveProtocol, TheTokenIsReadFromItsDescriptorWhichIsThenClosed) {
    const struct {
        const char* name;
        QByteArray written;
        QByteArray read;
    } cases[] = {
        {"a token", QByteArray(kTokenBytes, 'a'), QByteArray(kTokenBytes, 'a')},
        {"longer than a token", QByteArray(kTokenBytes + 1, 'a'), QByteArray()},
        {"nothing", QByteArray(), QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        // The whole content goes into the pipe before ReadToken runs. A pipe this small holds it
        // without a reader.
        ASSERT_EQ(write(ends[1], c.written.constData(), std::size_t(c.written.size())),
                  c.written.size());
        // Closing the write end lets ReadToken see end of input instead of waiting, which the
        // exact-size and empty cases depend on.
        close(ends[1]);
        // Anything but exactly kTokenBytes bytes, whether longer or empty, yields an empty token.
        EXPECT_EQ(ReadToken(ends[0]), c.read);
        // Closing an already closed descriptor fails with -1, so this checks that ReadToken closed
        // its descriptor itself.
        EXPECT_EQ(close(ends[0]), -1) << "left open";
    }
}

}  // namespace
}  // namespace tarnwick::live
