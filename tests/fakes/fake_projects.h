// A live preview peer played by a socket of the test (the simpler fakes are in fake_platform.h).
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QLocalSocket>
#include <memory>
#include <vector>

#include "live/live_protocol.h"
#include "platform/preview_launcher.h"
#include "snippets/errors.h"

namespace tarnwick {

// Instead of a program, a socket in this process that connects to the editor's server the way
// the preview program does and keeps what it is sent. `answer` answers each page with Shown.
class FakeLivePeer : public LivePreviewLauncher {
  public:
    qint64 StartLive(const QString& serverName, const QByteArray& token) override {
        ++starts;
        socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(serverName);
        if (!socket->waitForConnected(5000)) throw UserError(u"fake peer: no server");
        socket->write(live::Encode(live::Hello{token}));
        QObject::connect(socket.get(), &QLocalSocket::readyRead, [this] {
            reader.Append(socket->readAll());
            while (std::optional<live::Message> m = reader.Next()) {
                received.push_back(*m);
                if (const auto* page = std::get_if<live::Page>(&*m); page && answer)
                    Answer(page->serial);
            }
        });
        return QCoreApplication::applicationPid();  // the process the connection comes from
    }
    bool LiveRunning() const override {
        return socket && socket->state() == QLocalSocket::ConnectedState;
    }
    void Answer(qint64 serial) { socket->write(live::Encode(live::Shown{serial, "{}"})); }
    // The pages received, in order.
    std::vector<live::Page> Pages() const {
        std::vector<live::Page> pages;
        for (const live::Message& m : received)
            if (const auto* page = std::get_if<live::Page>(&m)) pages.push_back(*page);
        return pages;
    }

    std::unique_ptr<QLocalSocket> socket;
    live::Reader reader{live::kPreviewAccepts};
    std::vector<live::Message> received;
    bool answer = true;
    int starts = 0;
};

}  // namespace tarnwick
