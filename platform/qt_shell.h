// The real preview launcher, web-address opener and clipboard.
#pragma once

#include <QString>

#include "shell.h"

namespace tarnwick {

// Starts `program` detached, with the page path as its one argument (an argument list, no shell
// in between), so that each preview is a process of its own that outlives the main window.
class QtPreviewLauncher : public PreviewLauncher {
  public:
    explicit QtPreviewLauncher(QString program) : program_(std::move(program)) {}
    // The preview program beside the running one, else at its installed place (program_files.h).
    static QString DefaultProgram();

    // Throws UserError when the program cannot be started.
    void Launch(const QString& pagePath) override;

    const QString& Program() const { return program_; }
    // Process id of the last preview started, 0 before the first.
    qint64 LastPid() const { return lastPid_; }

  private:
    QString program_;
    qint64 lastPid_ = 0;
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
