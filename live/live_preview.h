// The editor's side of the live preview: a local server that the preview program connects to, and
// the pages sent to it as the page changes.
//
// Only the program this editor started is served: its first message must carry the token handed
// to it at its start, and where the system tells a connection's process, the connection must come
// from that program's process. A stranger's attempt is dropped and the server keeps listening, so
// it cannot lock the real preview out.
//
// Changed() is told of every change the page depends on (the text, the save target); the page is
// read once per refresh, never per change. One page is on its way at a time; changes meanwhile
// make at most one more.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QString>
#include <QTimer>

namespace tarnwick {

class LivePreviewLauncher;
class PageSource;

class LivePreview : public QObject {
    Q_OBJECT
  public:
    // The time from the first change to the page being sent.
    static constexpr int kDebounceMs = 60;
    // While changes keep coming, the next page waits as long as the last one took to show, up to
    // this.
    static constexpr int kMaxRestMs = 1000;

    // `source` must outlive the live preview.
    explicit LivePreview(const PageSource& source, QObject* parent = nullptr);
    ~LivePreview() override;

    // Starts the preview program, or raises its window when one is following the editor already.
    void Open(LivePreviewLauncher& launcher);
    // True while a preview window follows the editor.
    bool Following() const { return peer_ != nullptr; }

    QString ServerName() const { return server_.serverName(); }

  public slots:
    // Something the page depends on changed: the preview, if one follows, refreshes soon.
    void Changed();

  signals:
    void PageSent(qint64 serial);
    // The preview painted page `serial`; `times` is its JSON report of the page's load.
    void PageShown(qint64 serial, const QString& times);
    void FollowingChanged(bool following);

  private:
    void Accept();
    bool Admits(const QLocalSocket& socket, const QByteArray& token) const;
    void Follow(QLocalSocket* socket);
    void StopFollowing();
    void Refresh();

    const PageSource& source_;
    QLocalServer server_;
    QByteArray token_;
    qint64 programPid_ = 0;  // of the preview program last started
    QPointer<QLocalSocket> peer_;
    QTimer debounce_;
    QElapsedTimer started_;  // since the program was last started
    QElapsedTimer sentAt_;   // since the last page was sent
    qint64 serial_ = 0;
    bool inFlight_ = false;  // a page sent and not yet shown
    bool dirty_ = false;     // changed since the page in flight was read
};

}  // namespace tarnwick
