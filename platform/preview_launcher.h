// Starting the preview program: a window of its own on a saved page, or the live preview that
// follows the editor. One Qt version (qt_preview_launcher.h) does both; tests use fakes.
#pragma once

#include <QByteArray>
#include <QString>

namespace tarnwick {

// Starts a new preview window on a saved page. Each call opens a window of its own.
class PreviewLauncher {
  public:
    virtual ~PreviewLauncher() = default;
    // Throws UserError when the program cannot be started.
    virtual void Launch(const QString& pagePath) = 0;
};

// Starts the live preview program, pointed at the editor's local server `serverName`. The
// program is handed `token` through a channel of its own (never its command line or environment,
// which other programs can read).
class LivePreviewLauncher {
  public:
    virtual ~LivePreviewLauncher() = default;
    // The process id of the program started (the one whose connection the editor takes).
    // Throws UserError when the program cannot be started.
    virtual qint64 StartLive(const QString& serverName, const QByteArray& token) = 0;
    // True while the program last started has not ended.
    virtual bool LiveRunning() const = 0;
};

}  // namespace tarnwick
