#include "platform/qt_shell.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>

#include "platform/program_files.h"
#include "snippets/errors.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace tarnwick {

namespace {

[[noreturn]] void FailToStart(const QString& program) {
    const QString text = QStringLiteral("Cannot start the preview program \"%1\"").arg(program);
    throw UserError(text.toStdU16String());
}

}  // namespace

#ifdef Q_OS_UNIX

// One running preview: reaps it when it ends, passes its error output on to ours, and reports it
// when it ended with an error inside the early-exit window.
class QtPreviewLauncher::Watch : public QObject {
  public:
    // How much of the preview's error output the report quotes (its last part).
    static constexpr qsizetype kKeptOutput = 4096;

    Watch(QObject* parent, pid_t pid, int errorOutput, QString program,
          std::chrono::milliseconds window, EarlyExitHandler handler)
        : QObject(parent),
          pid_(pid),
          fd_(errorOutput),
          program_(std::move(program)),
          window_(window),
          handler_(std::move(handler)),
          notifier_(errorOutput, QSocketNotifier::Read, this) {
        clock_.start();
        fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { Drain(); });
        connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
        poll_.start(50);
    }

    ~Watch() override {
        if (fd_ >= 0) close(fd_);
    }

  private:
    bool InWindow() const { return clock_.elapsed() <= window_.count(); }

    void Drain() {
        if (fd_ < 0) return;
        char buffer[4096];
        for (;;) {
            const ssize_t n = read(fd_, buffer, sizeof buffer);
            if (n > 0) {
                // Passed on as the preview wrote it; a failed write to our own output is no
                // reason to stop.
                [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, buffer, n);
                if (InWindow()) {
                    output_.append(buffer, n);
                    if (output_.size() > 2 * kKeptOutput)
                        output_.remove(0, output_.size() - kKeptOutput);
                }
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n == 0) {  // every writer is gone
                notifier_.setEnabled(false);
                close(fd_);
                fd_ = -1;
            }
            return;
        }
    }

    void Poll() {
        if (!InWindow() && poll_.interval() < 1000) {
            poll_.setInterval(1000);  // only reaping is left to do
            output_.clear();
        }
        int status = 0;
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == 0) return;
        poll_.stop();
        const bool early = InWindow();
        Drain();
        const bool failed = done < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        if (early && failed && handler_) {
            QString how;
            if (done < 0)
                how = QStringLiteral("stopped");
            else if (WIFSIGNALED(status))
                how = QStringLiteral("stopped at once (signal %1)").arg(WTERMSIG(status));
            else
                how = QStringLiteral("stopped at once (exit code %1)").arg(WEXITSTATUS(status));
            QString text = QStringLiteral("The preview program \"%1\" %2").arg(program_, how);
            const QString message = QString::fromLocal8Bit(output_.right(kKeptOutput)).trimmed();
            if (!message.isEmpty()) text += QStringLiteral(": ") + message;
            handler_(text);
        }
        deleteLater();
    }

    pid_t pid_;
    int fd_;
    QString program_;
    std::chrono::milliseconds window_;
    EarlyExitHandler handler_;
    QSocketNotifier notifier_;
    QTimer poll_;
    QElapsedTimer clock_;
    QByteArray output_;
};

#else

class QtPreviewLauncher::Watch : public QObject {};

#endif

QtPreviewLauncher::QtPreviewLauncher(QString program) : program_(std::move(program)) {}

QtPreviewLauncher::~QtPreviewLauncher() = default;

QString QtPreviewLauncher::DefaultProgram() {
    return ProgramFiles().PreviewProgram();
}

void QtPreviewLauncher::Launch(const QString& pagePath) {
#ifdef Q_OS_UNIX
    // Everything the child needs is prepared before the fork: between fork and exec only
    // async-signal-safe calls are allowed.
    QByteArray program = QFile::encodeName(program_);
    QByteArray page = QFile::encodeName(pagePath);
    char* argv[] = {program.data(), page.data(), nullptr};
    int errorPipe[2];  // the preview's error output
    int execPipe[2];   // errno of a failed exec; closed by a successful one
    if (pipe(errorPipe) != 0) FailToStart(program_);
    if (pipe(execPipe) != 0) {
        close(errorPipe[0]);
        close(errorPipe[1]);
        FailToStart(program_);
    }
    for (int fd : {errorPipe[0], execPipe[0], execPipe[1]}) fcntl(fd, F_SETFD, FD_CLOEXEC);
    const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);

    const pid_t pid = fork();
    if (pid == 0) {
        setsid();  // a session of its own: the terminal's signals to us do not end it
        if (devNull >= 0) {
            dup2(devNull, STDIN_FILENO);
            dup2(devNull, STDOUT_FILENO);
        }
        dup2(errorPipe[1], STDERR_FILENO);
        if (errorPipe[1] != STDERR_FILENO) close(errorPipe[1]);
        execv(argv[0], argv);
        const int error = errno;
        [[maybe_unused]] const ssize_t n = write(execPipe[1], &error, sizeof error);
        _exit(127);
    }
    if (devNull >= 0) close(devNull);
    close(errorPipe[1]);
    close(execPipe[1]);
    if (pid < 0) {
        close(errorPipe[0]);
        close(execPipe[0]);
        FailToStart(program_);
    }
    int execError = 0;
    ssize_t n;
    do {
        n = read(execPipe[0], &execError, sizeof execError);
    } while (n < 0 && errno == EINTR);
    close(execPipe[0]);
    if (n > 0) {
        close(errorPipe[0]);
        waitpid(pid, nullptr, 0);
        FailToStart(program_);
    }
    new Watch(&watches_, pid, errorPipe[0], program_, earlyExitWindow_, onEarlyExit_);
    lastPid_ = pid;
#else
    qint64 pid = 0;
    if (!QProcess::startDetached(program_, {pagePath}, QString(), &pid)) FailToStart(program_);
    lastPid_ = pid;
#endif
}

void QtUrlOpener::Open(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

void QtClipboard::SetText(const QString& text) {
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

QString QtClipboard::Text() const {
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

}  // namespace tarnwick
