// Keeps the session file up to date with the editor: about a second after the text stops
// changing, at the latest a second and a half after the first change not yet written (a steady
// typist never pauses), and at once when asked (closing). The text is copied on the interface
// thread (a copy of the document's bytes); the file is written on a thread of its own, so no frame
// waits for the disk.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <functional>

#include "project/session_store.h"

namespace tarnwick {

class CodeEditor;

class KeptSession : public QObject {
    Q_OBJECT

  public:
    // `snapshot` gives the state to keep. `editor` must outlive this object.
    KeptSession(QString path, CodeEditor& editor, std::function<SessionData()> snapshot,
                int quietMs = 1000, int longestWaitMs = 1500);
    ~KeptSession() override;

    // Something besides the text changed (the save target, the unsaved state): written after the
    // same quiet time.
    void Schedule();
    // Writes now and waits for it (closing, the end of a test). False when the write failed.
    bool WriteNow();
    // Waits for the writes under way.
    void WaitForWrites();

  signals:
    // A background write failed; `why` is the system's reason. Raised on this object's thread.
    void WriteFailed(const QString& why);

  private:
    void WriteInBackground();

    QString path_;
    std::function<SessionData()> snapshot_;
    QTimer quiet_;
    int longestWaitMs_;
    QElapsedTimer waiting_;  // since the first change not yet written
    QThreadPool writer_;     // one thread: writes land in the order they were made
};

}  // namespace tarnwick
