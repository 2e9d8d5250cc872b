#include "live/live_preview.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <algorithm>
#include <memory>

#include "editor/code_editor.h"
#include "live/live_protocol.h"
#include "platform/projects.h"
#include "project/save_state.h"
#include "snippets/errors.h"

namespace tarnwick {
namespace {

QByteArray RandomHex(int bytes) {
    QByteArray raw(bytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(raw.begin(), raw.end());
    return raw.toHex();
}

// A preview program that has not connected after this long is taken for hung.
constexpr int kStartingMs = 20000;

}  // namespace

LivePreview::LivePreview(CodeEditor& editor, const SaveState& fields, QString toolsHtmlDir,
                         std::function<SaveKind()> nextSaveKind, QObject* parent)
    : QObject(parent),
      editor_(editor),
      fields_(fields),
      toolsHtmlDir_(std::move(toolsHtmlDir)),
      nextSaveKind_(std::move(nextSaveKind)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &LivePreview::Accept);
    debounce_.setSingleShot(true);
    debounce_.setInterval(kDebounceMs);
    connect(&debounce_, &QTimer::timeout, this, &LivePreview::Refresh);
}

LivePreview::~LivePreview() {
    disconnect(editorChanges_);
}

void LivePreview::Open(LivePreviewLauncher& launcher) {
    if (peer_) {
        peer_->write(live::Encode({live::Kind::Raise, 0, {}, {}}));
        return;
    }
    if (launcher.Running() && started_.isValid() && started_.elapsed() < kStartingMs)
        return;  // on its way: pressing again must not open a second window
    server_.close();
    token_ = RandomHex(16);
    // Unique to this run and this start; only this user may connect.
    const QString name = QStringLiteral("tarnwick-live-%1-%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QString::fromLatin1(RandomHex(8)));
    if (!server_.listen(name))
        throw UserError(QStringLiteral("Cannot open the live preview's local socket. %1")
                            .arg(server_.errorString())
                            .toStdU16String());
    launcher.Start(name, token_);
    started_.start();
}

void LivePreview::Accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        auto reader = std::make_shared<live::Reader>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, reader] {
            reader->Append(socket->readAll());
            while (std::optional<live::Message> m = reader->Next()) {
                if (socket != peer_) {
                    // The first word must be the token this run handed its own preview.
                    if (m->kind != live::Kind::Hello || token_.isEmpty() ||
                        m->text.toLatin1() != token_) {
                        socket->abort();
                        return;
                    }
                    Follow(socket);
                } else if (m->kind == live::Kind::Shown && m->serial == serial_ && inFlight_) {
                    inFlight_ = false;
                    emit PageShown(m->serial, m->text);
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
    disconnect(editorChanges_);
    editorChanges_ =
        connect(&editor_, &QsciScintillaBase::SCN_SAVEPOINTLEFT, this, &LivePreview::Changed);
    emit FollowingChanged(true);
    Refresh();
}

void LivePreview::StopFollowing() {
    disconnect(editorChanges_);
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

QString LivePreview::Root() const {
    const QString page = fields_.PagePath();
    if (!page.isEmpty()) return QFileInfo(page).absolutePath();
    return QFileInfo(toolsHtmlDir_).absolutePath();  // its html/ is the framework's folder
}

QByteArray LivePreview::PageBytes() const {
    return PageFileBytesFromUtf8(editor_.Utf8(), nextSaveKind_());
}

void LivePreview::Refresh() {
    if (!peer_) return;
    debounce_.stop();
    dirty_ = false;
    const QByteArray page = PageBytes();
    // The next change reports leaving this point, once.
    editor_.SendScintilla(QsciScintillaBase::SCI_SETSAVEPOINT);
    ++serial_;
    peer_->write(live::Encode({live::Kind::Page, serial_, Root(), page}));
    inFlight_ = true;
    sentAt_.start();
    emit PageSent(serial_);
}

}  // namespace tarnwick
