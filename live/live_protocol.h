// What the editor and a live preview window say to each other over their local socket. Every
// message is one frame: a 32-bit length, then a QDataStream of the kind and the kind's own fields.
//   preview -> editor  Hello (the token it was handed at its start), Shown (a page is painted)
//   editor -> preview  Page (a page to show), Raise (bring the window to the front)
// Each side takes only the kinds it is meant to receive, each in a frame no larger than that kind
// needs: a peer that sends anything else is broken or hostile, and a frame's length is checked
// before any of its body is waited for, so a stranger cannot make either side hold a large buffer.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

namespace tarnwick::live {

// preview -> editor, the first message: the token the editor handed this preview at its start.
struct Hello {
    QByteArray token;
};
// editor -> preview: the page as it would be saved now, its files served from `folder`.
struct Page {
    qint64 serial = 0;
    QString folder;
    QByteArray bytes;
};
// editor -> preview: bring the window to the front.
struct Raise {};
// preview -> editor: page `serial` is painted; `timings` is the JSON report of its load.
struct Shown {
    qint64 serial = 0;
    QString timings;
};

using Message = std::variant<Hello, Page, Raise, Shown>;

// The token's length: 16 random bytes in hex. Longer tokens are refused by the editor.
inline constexpr int kTokenBytes = 32;
// The largest page sent: a project's page as large as reopening takes it (64 MiB of text), with
// room for the page's head and tail.
inline constexpr qint64 kMaxPageBytes = (qint64(64) << 20) + (64 << 10);
// The largest folder name sent (in UTF-16 units); far beyond any path the system takes.
inline constexpr qint64 kMaxFolderLength = 32 << 10;

// The frames each side takes, each with the kinds allowed in it.
struct Accepts {
    quint32 maxFrame;  // the largest body of a frame, without its length field
    bool hello = false, page = false, raise = false, shown = false;
};
// The editor, before a connection has greeted it: a Hello and nothing larger.
inline constexpr Accepts kGreeting{1 + 4 + kTokenBytes, true, false, false, false};
// The editor, from its preview: the reports of pages shown (some timings in JSON).
inline constexpr Accepts kEditorAccepts{64 << 10, false, false, false, true};
// The preview, from its editor: pages up to the size limit, and Raise.
inline constexpr Accepts kPreviewAccepts{
    quint32(1 + 8 + 4 + 2 * kMaxFolderLength + 4 + kMaxPageBytes), false, true, true, false};

QByteArray Encode(const Message& message);

// Collects bytes as they arrive and hands out whole messages.
class Reader {
  public:
    explicit Reader(Accepts accepts) : accepts_(accepts) {}
    // From the next message on, takes what `accepts` allows (the editor, once greeted).
    void Expect(Accepts accepts) { accepts_ = accepts; }
    void Append(const QByteArray& bytes) { buffer_ += bytes; }
    // The next whole message, or nothing yet. Sets Broken() on a frame that cannot be right: too
    // large for what is accepted now, of a kind not accepted, or not a well-formed message.
    std::optional<Message> Next();
    bool Broken() const { return broken_; }

  private:
    Accepts accepts_;
    QByteArray buffer_;
    bool broken_ = false;
};

// Reads the token the editor handed its preview through the inherited descriptor `fd` (the
// preview's command line names it), up to its end, and closes it. Empty when it cannot be read or
// is longer than a token.
QByteArray ReadToken(int fd);

}  // namespace tarnwick::live
