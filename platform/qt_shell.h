// The real preview launcher, web-address opener and clipboard.
#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>

#include "platform/shell.h"

namespace tarnwick {

// Starts `program` with the page path as its one argument (an argument list, no shell in between),
// in a session of its own, so that each preview is a process of its own that outlives the main
// window. A preview that ends with an error within its first seconds (a missing library, no
// display) is reported through the early-exit handler with what it wrote to its error output;
// that output is passed on to this program's own error output as well.
class QtPreviewLauncher : public PreviewLauncher {
  public:
    using EarlyExitHandler = std::function<void(const QString& text)>;
    static constexpr std::chrono::milliseconds kDefaultEarlyExitWindow{3000};

    explicit QtPreviewLauncher(QString program);
    ~QtPreviewLauncher() override;
    // The preview program beside the running one, else at its installed place (program_files.h).
    static QString DefaultProgram();

    // Throws UserError when the program cannot be started.
    void Launch(const QString& pagePath) override;

    // Called on the GUI thread with the text for the error box (full stop not yet applied).
    void OnEarlyExit(EarlyExitHandler handler) { onEarlyExit_ = std::move(handler); }
    void SetEarlyExitWindow(std::chrono::milliseconds window) { earlyExitWindow_ = window; }

    const QString& Program() const { return program_; }
    // Process id of the last preview started, 0 before the first.
    qint64 LastPid() const { return lastPid_; }

  private:
    class Watch;

    QString program_;
    qint64 lastPid_ = 0;
    EarlyExitHandler onEarlyExit_;
    std::chrono::milliseconds earlyExitWindow_ = kDefaultEarlyExitWindow;
    QObject watches_;  // parent of one Watch per preview still running
};

// QDesktopServices::openUrl; its result is not looked at.
class QtUrlOpener : public UrlOpener {
  public:
    void Open(const QUrl& url) override;
};

// The application clipboard, as text/plain.
class QtClipboard : public Clipboard {
  public:
    void SetText(const QString& text) override;
    QString Text() const override;
};

}  // namespace tarnwick
