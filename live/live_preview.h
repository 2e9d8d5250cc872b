// The editor's side of the live preview: a local server that the preview program connects to, and
// the pages sent to it as the editor changes.
//
// The editor's insert and delete notifications are off for typing speed, so changes are noticed
// through the document's save point instead: it is set each time the text is read for a page, and
// the first change after that reports leaving it, once. The text is read once per refresh, never
// per change. One page is on its way at a time; changes meanwhile make at most one more.
// The page's bytes come straight from the document's UTF-8 when they can.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

#include "project/page_format.h"

namespace tarnwick {

class CodeEditor;
class LivePreviewLauncher;
class SaveState;

class LivePreview : public QObject {
    Q_OBJECT
  public:
    // The time from the first change to the page being sent.
    static constexpr int kDebounceMs = 60;
    // While changes keep coming, the next page waits as long as the last one took to show, up to
    // this.
    static constexpr int kMaxRestMs = 1000;

    // `toolsHtmlDir` holds the program's own framework files, served until the editor has a
    // project folder. `nextSaveKind` says how the next save would write the page.
    LivePreview(CodeEditor& editor, const SaveState& fields, QString toolsHtmlDir,
                std::function<SaveKind()> nextSaveKind, QObject* parent = nullptr);
    ~LivePreview() override;

    // Starts the preview program, or raises its window when one is following the editor already.
    void Open(LivePreviewLauncher& launcher);
    // True while a preview window follows the editor.
    bool Following() const { return peer_ != nullptr; }
    // Something the page depends on changed besides the text (the project folder): refresh soon.
    void Changed();

    QString ServerName() const { return server_.serverName(); }
    // The folder the page's files are served from.
    QString Root() const;
    // The page as it would be saved now.
    QByteArray PageBytes() const;

  signals:
    void PageSent(qint64 serial);
    // The preview painted page `serial`; `times` is its JSON report of the page's load.
    void PageShown(qint64 serial, const QString& times);
    void FollowingChanged(bool following);

  private:
    void Accept();
    void Read(QLocalSocket* socket);
    void Follow(QLocalSocket* socket);
    void StopFollowing();
    void Refresh();

    CodeEditor& editor_;
    const SaveState& fields_;
    QString toolsHtmlDir_;
    std::function<SaveKind()> nextSaveKind_;
    QLocalServer server_;
    QByteArray token_;
    QPointer<QLocalSocket> peer_;
    QMetaObject::Connection editorChanges_;
    QTimer debounce_;
    QElapsedTimer started_;  // since the program was last started
    QElapsedTimer sentAt_;   // since the last page was sent
    qint64 serial_ = 0;
    bool inFlight_ = false;  // a page sent and not yet shown
    bool dirty_ = false;     // changed since the page in flight was read
};

}  // namespace tarnwick
