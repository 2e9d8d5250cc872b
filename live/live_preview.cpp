#include "live/live_preview.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <algorithm>
#include <memory>

#include "live/live_protocol.h"
#include "live/page_source.h"
#include "platform/preview_launcher.h"
#include "snippets/errors.h"

#ifdef Q_OS_LINUX
#include <sys/socket.h>
#endif

namespace tarnwick {
namespace {

QByteArray RandomHex(int bytes) {
    QByteArray raw(bytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(raw.begin(), raw.end());
    return raw.toHex();
}

// A preview program that has not connected after this long is taken for hung.
constexpr int kStartingMs = 20000;

// The process at the other end of a local connection, as the system saw it connect; -1 where
// the system does not tell.
qint64 PeerPid(const QLocalSocket& socket) {
#ifdef Q_OS_LINUX
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0)
        return peer.pid;
    return 0;  // a local socket that cannot say: no process of ours
#else
    Q_UNUSED(socket);
    return -1;
#endif
}

// Compares every byte, so that the time taken says nothing about how much of a guess was right.
bool SameToken(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    char differ = 0;
    for (qsizetype i = 0; i < a.size(); ++i) differ |= char(a[i] ^ b[i]);
    return differ == 0;
}

}  // namespace

LivePreview::LivePreview(const PageSource& source, QObject* parent)
    : QObject(parent), source_(source) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &LivePreview::Accept);
    debounce_.setSingleShot(true);
    debounce_.setInterval(kDebounceMs);
    connect(&debounce_, &QTimer::timeout, this, &LivePreview::Refresh);
}

LivePreview::~LivePreview() = default;

void LivePreview::Open(LivePreviewLauncher& launcher) {
    if (peer_) {
        peer_->write(live::Encode(live::Raise{}));
        return;
    }
    if (launcher.LiveRunning() && started_.isValid() && started_.elapsed() < kStartingMs)
        return;  // on its way: pressing again must not open a second window
    server_.close();
    token_ = RandomHex(live::kTokenBytes / 2);
    // Unique to this run and this start; only this user may connect.
    const QString name = QStringLiteral("tarnwick-live-%1-%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QString::fromLatin1(RandomHex(8)));
    if (!server_.listen(name))
        throw UserError(QStringLiteral("Cannot open the live preview's local socket. %1")
                            .arg(server_.errorString())
                            .toStdU16String());
    programPid_ = launcher.StartLive(name, token_);
    started_.start();
}

bool LivePreview::Admits(const QLocalSocket& socket, const QByteArray& token) const {
    if (token_.isEmpty() || !SameToken(token, token_)) return false;
    // A process that read the token somewhere is still not the program this editor started.
    const qint64 pid = PeerPid(socket);
    return pid < 0 || pid == programPid_;
}

void LivePreview::Accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        // Until it has greeted, a connection may send a greeting and nothing larger.
        auto reader = std::make_shared<live::Reader>(live::kGreeting);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, reader] {
            reader->Append(socket->readAll());
            while (std::optional<live::Message> m = reader->Next()) {
                if (socket != peer_) {
                    const auto* hello = std::get_if<live::Hello>(&*m);
                    if (!hello || !Admits(*socket, hello->token)) {
                        socket->abort();  // the server listens on for the real preview
                        return;
                    }
                    reader->Expect(live::kEditorAccepts);
                    Follow(socket);
                } else if (const auto* shown = std::get_if<live::Shown>(&*m)) {
                    if (shown->serial != serial_ || !inFlight_) continue;
                    inFlight_ = false;
                    emit PageShown(shown->serial, shown->timings);
                    // Typing on: the preview rests as long as it worked, so that it never takes
                    // more than half of the machine from the typing (a large page takes seconds).
                    if (dirty_)
                        debounce_.start(
                            std::clamp(int(sentAt_.elapsed()), kDebounceMs, kMaxRestMs));
                }
            }
            if (reader->Broken()) socket->abort();
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            if (socket == peer_) StopFollowing();
            socket->deleteLater();
        });
    }
}

void LivePreview::Follow(QLocalSocket* socket) {
    if (peer_) peer_->abort();
    peer_ = socket;
    token_.clear();  // one preview per start
    server_.close();
    inFlight_ = false;
    emit FollowingChanged(true);
    Refresh();
}

void LivePreview::StopFollowing() {
    debounce_.stop();
    peer_ = nullptr;
    inFlight_ = dirty_ = false;
    started_.invalidate();
    emit FollowingChanged(false);
}

void LivePreview::Changed() {
    if (!peer_) return;
    if (inFlight_)
        dirty_ = true;
    else if (!debounce_.isActive())
        debounce_.start(kDebounceMs);
}

void LivePreview::Refresh() {
    if (!peer_) return;
    debounce_.stop();
    dirty_ = false;
    live::Page page{serial_ + 1, source_.Folder(), source_.PageBytes()};
    // More than the preview takes (a project page cannot be that large either): the preview keeps
    // the last page it showed.
    if (page.bytes.size() > live::kMaxPageBytes || page.folder.size() > live::kMaxFolderLength)
        return;
    serial_ = page.serial;
    peer_->write(live::Encode(page));
    inFlight_ = true;
    sentAt_.start();
    emit PageSent(serial_);
}

}  // namespace tarnwick
