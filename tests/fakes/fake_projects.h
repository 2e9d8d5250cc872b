// Fakes of the project reader, the recent-projects store and the live preview program.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QLocalSocket>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <memory>
#include <vector>

#include "live/live_protocol.h"
#include "platform/preview_launcher.h"
#include "platform/projects.h"
#include "snippets/errors.h"
#include "tests/fakes/fake_platform.h"

namespace tarnwick {

// Reads the in-memory file system of a FakeFileOps, so that what a save wrote can be opened.
// Folders in `unreadable` cannot be listed; `sizes` overrides a file's reported size.
class FakeProjectFiles : public ProjectFiles {
  public:
    explicit FakeProjectFiles(FakeFileOps& files) : files_(files) {}
    bool IsFolder(const QString& path) const override { return files_.folders.contains(path); }
    bool IsFile(const QString& path) const override { return files_.files.contains(path); }
    bool CanReadFolder(const QString& path) const override {
        return IsFolder(path) && !unreadable.contains(path);
    }
    qint64 FileSize(const QString& path) const override {
        if (sizes.contains(path)) return sizes[path];
        return IsFile(path) ? files_.files[path].size() : -1;
    }
    QByteArray ReadFile(const QString& path) const override {
        ++reads;
        if (!IsFile(path)) throw UserError(u"Cannot open file");
        return files_.files[path];
    }

    QSet<QString> unreadable;
    QMap<QString, qint64> sizes;
    mutable int reads = 0;

  private:
    FakeFileOps& files_;
};

class FakeRecentStore : public RecentStore {
  public:
    QStringList Load() const override { return folders; }
    void Save(const QStringList& f) override { folders = f; }
    QStringList folders;
};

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
