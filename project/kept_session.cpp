#include "project/kept_session.h"

#include <QMetaObject>

#include "editor/code_editor.h"

namespace tarnwick {

KeptSession::KeptSession(QString path, CodeEditor& editor, std::function<SessionData()> snapshot,
                         int quietMs, int longestWaitMs)
    : path_(std::move(path)), snapshot_(std::move(snapshot)), longestWaitMs_(longestWaitMs) {
    writer_.setMaxThreadCount(1);
    quiet_.setSingleShot(true);
    quiet_.setInterval(quietMs);
    connect(&quiet_, &QTimer::timeout, this, &KeptSession::WriteInBackground);
    // Each change restarts the wait, up to the longest wait.
    connect(&editor, &CodeEditor::Changed, this, &KeptSession::Schedule);
}

KeptSession::~KeptSession() {
    writer_.waitForDone();
}

void KeptSession::Schedule() {
    if (!waiting_.isValid()) waiting_.start();
    if (waiting_.elapsed() >= longestWaitMs_)
        WriteInBackground();
    else
        quiet_.start();
}

void KeptSession::WriteInBackground() {
    quiet_.stop();
    waiting_.invalidate();
    // The snapshot is a copy: the editor may change while the bytes are made and written.
    // This object outlives the task (its destructor waits for the writer); a report still queued
    // when it goes is dropped with it.
    auto write = [this, data = snapshot_()] {
        QString why;
        if (!SessionStore::Write(path_, SessionFileBytes(data), &why))
            QMetaObject::invokeMethod(this, [this, why] { emit WriteFailed(why); });
    };
    writer_.start(std::move(write));
}

void KeptSession::WaitForWrites() {
    writer_.waitForDone();
}

bool KeptSession::WriteNow() {
    quiet_.stop();
    waiting_.invalidate();
    writer_.waitForDone();
    return SessionStore::Write(path_, SessionFileBytes(snapshot_()));
}

}  // namespace tarnwick
