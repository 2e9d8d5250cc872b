// What the editor and a live preview window say to each other over their local socket. Every
// message is one frame: a 32-bit length, then a QDataStream of kind, serial, text and bytes.
//   preview -> editor  Hello (text: the token it was started with), Shown (serial of the page
//                      now painted; text: JSON timings of the page's load)
//   editor -> preview  Page (serial; text: the folder the page's files come from; bytes: the
//                      page), Raise (bring the window to the front)
#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QString>
#include <optional>

namespace tarnwick::live {

enum class Kind : quint8 { Hello = 1, Page = 2, Raise = 3, Shown = 4 };

struct Message {
    Kind kind = Kind::Hello;
    qint64 serial = 0;
    QString text;
    QByteArray bytes;
};

// Larger frames are a broken or hostile peer.
inline constexpr quint32 kMaxFrame = 1u << 30;

inline QByteArray Encode(const Message& m) {
    QByteArray body;
    {
        QDataStream out(&body, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << quint8(m.kind) << m.serial << m.text << m.bytes;
    }
    QByteArray frame;
    QDataStream head(&frame, QIODevice::WriteOnly);
    head << quint32(body.size());
    return frame + body;
}

// Collects bytes as they arrive and hands out whole messages.
class Reader {
  public:
    void Append(const QByteArray& bytes) { buffer_ += bytes; }
    // The next whole message, or nothing yet. Sets Broken() on a frame that cannot be right.
    std::optional<Message> Next() {
        if (broken_ || buffer_.size() < 4) return std::nullopt;
        quint32 size = 0;
        {
            QDataStream head(buffer_.left(4));
            head >> size;
        }
        if (size > kMaxFrame) {
            broken_ = true;
            return std::nullopt;
        }
        if (quint64(buffer_.size()) < 4 + quint64(size)) return std::nullopt;
        QDataStream in(buffer_.mid(4, size));
        in.setVersion(QDataStream::Qt_6_0);
        quint8 kind = 0;
        Message m;
        in >> kind >> m.serial >> m.text >> m.bytes;
        buffer_.remove(0, 4 + size);
        if (in.status() != QDataStream::Ok || kind < 1 || kind > 4) {
            broken_ = true;
            return std::nullopt;
        }
        m.kind = Kind(kind);
        return m;
    }
    bool Broken() const { return broken_; }

  private:
    QByteArray buffer_;
    bool broken_ = false;
};

// The environment variable that carries the token to the preview program (not its command line,
// which every user of the machine can read).
inline constexpr char kTokenVariable[] = "TARNWICK_LIVE_TOKEN";

}  // namespace tarnwick::live
