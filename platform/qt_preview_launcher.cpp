#include "platform/qt_preview_launcher.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>
#include <cstring>
#include <vector>

#include "platform/program_files.h"
#include "snippets/errors.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace tarnwick {

QString LauncherText(const char* text) {
    return QCoreApplication::translate("PreviewLauncher", text);
}

namespace {

[[noreturn]] void FailToStart(const QString& program, const QString& reason) {
    QString text = LauncherText(kCannotStartText).arg(QDir::toNativeSeparators(program));
    if (!reason.isEmpty()) text += QStringLiteral(". ") + reason;
    throw UserError(text.toStdU16String());
}

// The report of a preview that ended with an error inside the early-exit window.
QString EarlyExitText(const QString& program, const QString& how, const QByteArray& output) {
    QString text = LauncherText(kPreviewEndedText).arg(QDir::toNativeSeparators(program), how);
    const QString message = QString::fromLocal8Bit(output).trimmed();
    if (!message.isEmpty()) text += QStringLiteral(": ") + message;
    return text;
}

}  // namespace

// How one preview is started.
struct QtPreviewLauncher::Start {
    QStringList arguments;
    bool live = false;  // a child of the editor, handed `token`; else in a session of its own
    QByteArray token;
};

#ifdef Q_OS_UNIX

namespace {

[[noreturn]] void FailWithErrno(const QString& program, std::initializer_list<int> toClose) {
    const int error = errno;
    for (int fd : toClose)
        if (fd >= 0) close(fd);
    FailToStart(program, QString::fromLocal8Bit(strerror(error)));
}

// A descriptor moved to 3 or above, so that making the child's 0, 1 and 2 cannot close it.
int AboveStandard(int fd) {
    if (fd < 0 || fd > STDERR_FILENO) return fd;
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    close(fd);
    return moved;
}

bool Pipe(int ends[2]) {
    if (pipe2(ends, O_CLOEXEC) != 0) return false;
    ends[0] = AboveStandard(ends[0]);
    ends[1] = AboveStandard(ends[1]);
    if (ends[0] >= 0 && ends[1] >= 0) return true;
    if (ends[0] >= 0) close(ends[0]);
    if (ends[1] >= 0) close(ends[1]);
    return false;
}

// The token in a pipe of its own, written and closed at this end: the descriptor returned is the
// one end left, for the child to read once. -1 on failure.
int TokenPipe(const QByteArray& token) {
    int ends[2];
    if (!Pipe(ends)) return -1;
    qsizetype done = 0;
    while (done < token.size()) {  // far below a pipe's capacity: never blocks
        const ssize_t n =
            write(ends[1], token.constData() + done, std::size_t(token.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += n;
    }
    close(ends[1]);
    if (done == token.size()) return ends[0];
    close(ends[0]);
    return -1;
}

}  // namespace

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

    pid_t Pid() const { return pid_; }

    // Without reaping it: the watch still reports how it ended.
    bool Running() const {
        siginfo_t info{};
        if (waitid(P_PID, id_t(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0) return false;
        return info.si_pid == 0;
    }

    // Ends the program without a report: asked to end, then made to after a while.
    void Stop() {
        poll_.stop();
        handler_ = nullptr;
        kill(pid_, SIGTERM);
        QElapsedTimer waited;
        waited.start();
        while (waitpid(pid_, nullptr, WNOHANG) == 0) {
            if (waited.elapsed() > 2000) {
                kill(pid_, SIGKILL);
                waitpid(pid_, nullptr, 0);
                break;
            }
            usleep(10000);
        }
        Drain();
        deleteLater();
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
                how = LauncherText(kEndedText);
            else if (WIFSIGNALED(status))
                how = LauncherText(kEndedBySignalText).arg(WTERMSIG(status));
            else
                how = LauncherText(kEndedWithCodeText).arg(WEXITSTATUS(status));
            handler_(EarlyExitText(program_, how, output_.right(kKeptOutput)));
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

QtPreviewLauncher::Watch* QtPreviewLauncher::Spawn(const Start& start) {
    // Everything the child needs is prepared before the fork: between fork and exec only
    // async-signal-safe calls are allowed.
    const int tokenFd = start.live ? TokenPipe(start.token) : -1;
    if (start.live && tokenFd < 0) FailWithErrno(program_, {});
    QStringList arguments = start.arguments;
    if (start.live) arguments << QStringLiteral("--token-fd") << QString::number(tokenFd);
    std::vector<QByteArray> encoded{QFile::encodeName(program_)};
    for (const QString& a : arguments) encoded.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& a : encoded) argv.push_back(a.data());
    argv.push_back(nullptr);

    int errorPipe[2];  // the preview's error output
    int execPipe[2];   // errno of a failed exec; closed by a successful one
    if (!Pipe(errorPipe)) FailWithErrno(program_, {tokenFd});
    if (!Pipe(execPipe)) FailWithErrno(program_, {tokenFd, errorPipe[0], errorPipe[1]});
    const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
    const bool ownSession = !start.live;

    const pid_t pid = fork();
    if (pid == 0) {
        // A saved page's preview gets a session of its own: the terminal's signals to us do not
        // end it. The live preview stays in ours: it has nothing to show without the editor.
        if (ownSession) setsid();
        if (devNull >= 0) {
            dup2(devNull, STDIN_FILENO);
            dup2(devNull, STDOUT_FILENO);
        }
        dup2(errorPipe[1], STDERR_FILENO);
        if (tokenFd >= 0) fcntl(tokenFd, F_SETFD, 0);  // the one descriptor the program inherits
        execv(argv[0], argv.data());
        const int error = errno;
        [[maybe_unused]] const ssize_t n = write(execPipe[1], &error, sizeof error);
        _exit(127);
    }
    if (devNull >= 0) close(devNull);
    if (tokenFd >= 0) close(tokenFd);
    close(errorPipe[1]);
    close(execPipe[1]);
    if (pid < 0) FailWithErrno(program_, {errorPipe[0], execPipe[0]});
    int execError = 0;
    ssize_t n;
    do {
        n = read(execPipe[0], &execError, sizeof execError);
    } while (n < 0 && errno == EINTR);
    close(execPipe[0]);
    if (n > 0) {
        close(errorPipe[0]);
        waitpid(pid, nullptr, 0);
        FailToStart(program_, QString::fromLocal8Bit(strerror(execError)));
    }
    lastPid_ = pid;
    return new Watch(&watches_, pid, errorPipe[0], program_, earlyExitWindow_, onEarlyExit_);
}

#else

// Elsewhere: Qt's process handling, without the watch. The live preview reads its token from its
// standard input.
class QtPreviewLauncher::Watch : public QProcess {
  public:
    using QProcess::QProcess;
    qint64 Pid() const { return processId(); }
    bool Running() const { return state() != QProcess::NotRunning; }
    void Stop() {
        terminate();
        if (!waitForFinished(2000)) kill();
        deleteLater();
    }
};

QtPreviewLauncher::Watch* QtPreviewLauncher::Spawn(const Start& start) {
    if (!start.live) {
        qint64 pid = 0;
        if (!QProcess::startDetached(program_, start.arguments, QString(), &pid))
            FailToStart(program_, QString());
        lastPid_ = pid;
        return nullptr;
    }
    auto* process = new Watch(&watches_);
    process->setProgram(program_);
    process->setArguments(start.arguments +
                          QStringList{QStringLiteral("--token-fd"), QStringLiteral("0")});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start();
    if (!process->waitForStarted(10000)) {
        const QString reason = process->errorString();
        process->deleteLater();
        FailToStart(program_, reason);
    }
    process->write(start.token);
    process->closeWriteChannel();
    lastPid_ = process->processId();
    return process;
}

#endif

// Both previews, whichever way their programs are started and watched.
void QtPreviewLauncher::Launch(const QString& pagePath) {
    Start start;
    start.arguments = {pagePath};
    Spawn(start);
}

qint64 QtPreviewLauncher::StartLive(const QString& serverName, const QByteArray& token) {
    if (live_) live_->Stop();  // a hung one, replaced: not reported
    Start start;
    start.arguments = {QStringLiteral("--live"), serverName};
    start.live = true;
    start.token = token;
    live_ = Spawn(start);
    return live_->Pid();
}

bool QtPreviewLauncher::LiveRunning() const {
    return live_ && live_->Running();
}

QtPreviewLauncher::~QtPreviewLauncher() {
    // A live preview has nothing to show without its editor; its end now is no error to report.
    if (live_) live_->Stop();
}

QtPreviewLauncher::QtPreviewLauncher(QString program) : program_(std::move(program)) {}

QString QtPreviewLauncher::DefaultProgram() {
    return ProgramFiles().PreviewProgram();
}

}  // namespace tarnwick
