#include "project/kept_session.h"

#include <QMetaObject>
#include <QPointer>

#include "editor/code_editor.h"

namespace tarnwick {

KeptSession::KeptSession(QString path, CodeEditor& editor, std::function<SessionData()> snapshot,
                         int quietMs)
    : path_(std::move(path)), snapshot_(std::move(snapshot)) {
    writer_.setMaxThreadCount(1);
    quiet_.setSingleShot(true);
    quiet_.setInterval(quietMs);
    connect(&quiet_, &QTimer::timeout, this, &KeptSession::WriteInBackground);
    // Each change restarts the wait: a steady typist's text is written once they pause.
    connect(&editor, &CodeEditor::Changed, this, &KeptSession::Schedule);
}

KeptSession::~KeptSession() {
    writer_.waitForDone();
}

void KeptSession::Schedule() {
    quiet_.start();
}

void KeptSession::WriteInBackground() {
    // The snapshot is a copy: the editor may change while the bytes are made and written.
    auto write = [this, data = snapshot_(), self = QPointer<KeptSession>(this)] {
        QString why;
        if (!SessionStore::Write(path_, SessionFileBytes(data), &why))
            QMetaObject::invokeMethod(self, [self, why] {
                if (self) emit self->WriteFailed(why);
            });
    };
    writer_.start(std::move(write));
}

void KeptSession::WaitForWrites() {
    writer_.waitForDone();
}

bool KeptSession::WriteNow() {
    quiet_.stop();
    writer_.waitForDone();
    return SessionStore::Write(path_, SessionFileBytes(snapshot_()));
}

}  // namespace tarnwick
