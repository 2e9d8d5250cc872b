// The real preview launcher: starts the preview program for a saved page and for the live
// preview, watches each start the same way and reports an early end in one form.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

#include "platform/preview_launcher.h"

namespace tarnwick {

// Starts `program` with an argument list (no shell in between):
// - a saved page: `program PAGE`, in a session of its own, so that each preview is a process of
//   its own that outlives the main window;
// - the live preview: `program --live SERVER --token-fd N`, a child of the editor that ends with
//   the launcher at the latest; the token is read from descriptor N, an inherited pipe that only
//   the program holds, and the pipe is empty once it has been read.
// A preview that ends with an error within its first seconds (a missing library, no display) is
// reported through the early-exit handler with the end of what it wrote to its error output; that
// output is passed on to this program's own error output as well.
// What the launcher says to the user, marked for translation in the context "PreviewLauncher".
inline constexpr char kCannotStartText[] =
    QT_TRANSLATE_NOOP("PreviewLauncher", "无法启动预览程序 (preview program) “%1”");
inline constexpr char kPreviewEndedText[] =
    QT_TRANSLATE_NOOP("PreviewLauncher", "预览程序 (preview program) “%1” %2");
inline constexpr char kEndedText[] = QT_TRANSLATE_NOOP("PreviewLauncher", "已结束 (stopped)");
inline constexpr char kEndedBySignalText[] =
    QT_TRANSLATE_NOOP("PreviewLauncher", "启动后立即结束 (stopped at once)，信号 (signal) %1");
inline constexpr char kEndedWithCodeText[] =
    QT_TRANSLATE_NOOP("PreviewLauncher", "启动后立即结束 (stopped at once)，退出码 (exit code) %1");
QString LauncherText(const char* text);

class QtPreviewLauncher : public PreviewLauncher, public LivePreviewLauncher {
  public:
    using EarlyExitHandler = std::function<void(const QString& text)>;
    static constexpr std::chrono::milliseconds kDefaultEarlyExitWindow{3000};

    explicit QtPreviewLauncher(QString program);
    // Ends the live preview; the saved pages' previews stay open.
    ~QtPreviewLauncher() override;
    // The preview program beside the running one, else at its installed place (program_files.h).
    static QString DefaultProgram();

    void Launch(const QString& pagePath) override;
    qint64 StartLive(const QString& serverName, const QByteArray& token) override;
    bool LiveRunning() const override;

    // Called on the GUI thread with the text for the error box (full stop not yet applied).
    void OnEarlyExit(EarlyExitHandler handler) { onEarlyExit_ = std::move(handler); }
    void SetEarlyExitWindow(std::chrono::milliseconds window) { earlyExitWindow_ = window; }

    const QString& Program() const { return program_; }
    // Process id of the last preview started, 0 before the first.
    qint64 LastPid() const { return lastPid_; }

  private:
    class Watch;
    struct Start;

    Watch* Spawn(const Start& start);

    QString program_;
    qint64 lastPid_ = 0;
    EarlyExitHandler onEarlyExit_;
    std::chrono::milliseconds earlyExitWindow_ = kDefaultEarlyExitWindow;
    QObject watches_;       // parent of one Watch per preview still running
    QPointer<Watch> live_;  // the live preview's
};

}  // namespace tarnwick
