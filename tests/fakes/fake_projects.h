// A live preview peer played by a socket of the test (the simpler fakes are in fake_platform.h).
#pragma once

#include <QByteArray>
#include <QLocalSocket>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <memory>
#include <vector>

#include "live/live_protocol.h"
#include "platform/projects.h"
#include "snippets/errors.h"
#include "tests/fakes/fake_platform.h"

namespace tarnwick {

// Instead of a program, a socket in this process that connects to the editor's server the way
// the preview program does and keeps what it is sent. `answer` answers each page with Shown.
class FakeLivePeer : public LivePreviewLauncher {
  public:
    void Start(const QString& serverName, const QByteArray& token) override {
        ++starts;
        socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(serverName);
        if (!socket->waitForConnected(5000)) throw UserError(u"fake peer: no server");
        socket->write(live::Encode({live::Kind::Hello, 0, QString::fromLatin1(token), {}}));
        QObject::connect(socket.get(), &QLocalSocket::readyRead, [this] {
            reader.Append(socket->readAll());
            while (std::optional<live::Message> m = reader.Next()) {
                received.push_back(*m);
                if (m->kind == live::Kind::Page && answer) Answer(m->serial);
            }
        });
    }
    bool Running() const override {
        return socket && socket->state() == QLocalSocket::ConnectedState;
    }
    void Answer(qint64 serial) {
        socket->write(live::Encode({live::Kind::Shown, serial, QStringLiteral("{}"), {}}));
    }
    // The pages received, in order.
    std::vector<live::Message> Pages() const {
        std::vector<live::Message> pages;
        for (const live::Message& m : received)
            if (m.kind == live::Kind::Page) pages.push_back(m);
        return pages;
    }

    std::unique_ptr<QLocalSocket> socket;
    live::Reader reader;
    std::vector<live::Message> received;
    bool answer = true;
    int starts = 0;
};

}  // namespace tarnwick
