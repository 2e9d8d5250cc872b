/*
 * Frames the messages between editor and preview and takes them apart again. Encode writes a
 * 4-byte big-endian length, then a QDataStream body: a kind byte and that kind's fields.
 * Reader::Next judges each frame's length and kind against its current Accepts before waiting for
 * the body, then decodes one whole frame; after any refusal it stays broken and hands out nothing
 * more. Both directions fix the stream version at Qt_6_0, so the two ends read the same layout.
 */
#include "live/live_protocol.h"

#include <QDataStream>
#include <QIODevice>
#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace tarnwick::live {
namespace {

enum class Kind : quint8 { Hello = 1, Page = 2, Raise = 3, Shown = 4 };

// A kind byte outside the enum falls out of the switch and is refused.
bool Allowed(const Accepts& accepts, quint8 kind) {
    switch (Kind(kind)) {
        case Kind::Hello:
            return accepts.hello;
        case Kind::Page:
            return accepts.page;
        case Kind::Raise:
            return accepts.raise;
        case Kind::Shown:
            return accepts.shown;
    }
    return false;
}

struct Writer {
    QDataStream& out;
    void operator()(const Hello& m) { out << quint8(Kind::Hello) << m.token; }
    void operator()(const Page& m) { out << quint8(Kind::Page) << m.serial << m.folder << m.bytes; }
    void operator()(const Raise&) { out << quint8(Kind::Raise); }
    void operator()(const Shown& m) { out << quint8(Kind::Shown) << m.serial << m.timings; }
};

std::optional<Message> Decode(QDataStream& in, quint8 kind) {
    Message message;
    switch (Kind(kind)) {
        case Kind::Hello: {
            Hello m;
            in >> m.token;
            if (m.token.size() > kTokenBytes) return std::nullopt;
            message = std::move(m);
            break;
        }
        case Kind::Page: {
            Page m;
            in >> m.serial >> m.folder >> m.bytes;
            if (m.folder.size() > kMaxFolderLength || m.bytes.size() > kMaxPageBytes)
                return std::nullopt;
            message = std::move(m);
            break;
        }
        case Kind::Raise:
            message = Raise{};
            break;
        case Kind::Shown: {
            Shown m;
            in >> m.serial >> m.timings;
            message = std::move(m);
            break;
        }
    }
    // Every byte of the frame belongs to the message.
    if (in.status() != QDataStream::Ok || !in.atEnd()) return std::nullopt;
    return message;
}

}  // namespace

QByteArray Encode(const Message& message) {
    QByteArray body;
    {
        QDataStream out(&body, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        std::visit(Writer{out}, message);
    }
    const quint32 size = quint32(body.size());
    QByteArray frame;
    frame.reserve(4 + body.size());
    // Most significant byte first: a 300-byte body gives the length bytes 00 00 01 2C.
    for (int i = 0; i < 4; ++i) frame.append(char(size >> (24 - 8 * i)));
    return frame.append(body);
}

std::optional<Message> Reader::Next() {
    // Five bytes are the least to judge a frame: the length field and the kind, which is the
    // body's first byte.
    if (broken_ || buffer_.size() < 5) return std::nullopt;
    quint32 size = 0;
    for (int i = 0; i < 4; ++i) size = (size << 8) | quint8(buffer_[i]);
    // Judged by its length and kind before the body arrives: nothing is waited for that would be
    // refused.
    if (size == 0 || size > accepts_.maxFrame || !Allowed(accepts_, quint8(buffer_[4]))) {
        broken_ = true;
        buffer_.clear();
        return std::nullopt;
    }
    // Summed in 64 bits, so a length near 2^32 cannot wrap past this check.
    if (quint64(buffer_.size()) < 4 + quint64(size)) return std::nullopt;
    std::optional<Message> message;
    {
        // A view without a copy, skipping the length and the kind. The block ends the stream
        // before remove() changes the buffer under it.
        const QByteArray body =
            QByteArray::fromRawData(buffer_.constData() + 5, qsizetype(size) - 1);
        QDataStream in(body);
        in.setVersion(QDataStream::Qt_6_0);
        message = Decode(in, quint8(buffer_[4]));
    }
    buffer_.remove(0, 4 + qsizetype(size));
    if (!message) {
        broken_ = true;
        buffer_.clear();
    }
    return message;
}

QByteArray ReadToken(int fd) {
    QByteArray token;
    // One byte over a token's length, so an overlong token shows within the reads.
    char buffer[kTokenBytes + 1];
    bool failed = false;
    for (;;) {
#ifdef Q_OS_WIN
        const int n = _read(fd, buffer, unsigned(sizeof buffer));
#else
        const ssize_t n = read(fd, buffer, sizeof buffer);
#endif
        if (n < 0 && errno == EINTR) continue;
        // Zero is the end of the data; a negative count is a failure.
        if (n <= 0) {
            failed = n < 0;
            break;
        }
        token.append(buffer, qsizetype(n));
        if (token.size() > kTokenBytes) {
            failed = true;
            break;
        }
    }
#ifdef Q_OS_WIN
    _close(fd);
#else
    close(fd);
#endif
    return failed ? QByteArray() : token;
}

}  // namespace tarnwick::live
