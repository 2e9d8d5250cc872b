#include "platform/qt_projects.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cstdio>
#include <memory>

#include "live/live_protocol.h"
#include "snippets/errors.h"

namespace tarnwick {

namespace {
QSettings Settings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tarnwick"),
                     QStringLiteral("Tarnwick"));
}
}  // namespace

QStringList QtRecentStore::Load() const {
    return Settings().value(QStringLiteral("recentProjects")).toStringList();
}

void QtRecentStore::Save(const QStringList& folders) {
    QSettings settings = Settings();
    settings.setValue(QStringLiteral("recentProjects"), folders);
}

QtLivePreviewLauncher::~QtLivePreviewLauncher() {
    // A live preview has nothing to show without its editor; its end now is no error to report.
    if (!process_) return;
    process_->disconnect();
    if (process_->state() != QProcess::NotRunning) {
        process_->terminate();
        if (!process_->waitForFinished(2000)) process_->kill();
        process_->waitForFinished(1000);
    }
    delete process_;
}

void QtLivePreviewLauncher::Start(const QString& serverName, const QByteArray& token) {
    if (process_) {
        process_->disconnect();  // a hung one, replaced: not reported
        process_->deleteLater();
    }
    auto* process = new QProcess;
    process->setProgram(program_);
    process->setArguments({QStringLiteral("--live"), serverName});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(live::kTokenVariable), QString::fromLatin1(token));
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::ForwardedOutputChannel);
    // Its error output: passed on, and the end of it kept for a report of an early end.
    auto clock = std::make_shared<QElapsedTimer>();
    auto kept = std::make_shared<QByteArray>();
    QObject::connect(process, &QProcess::readyReadStandardError, process, [process, clock, kept] {
        const QByteArray bytes = process->readAllStandardError();
        std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
        if (clock->elapsed() > kEarlyExitMs) return;
        kept->append(bytes);
        if (kept->size() > 8192) kept->remove(0, kept->size() - 4096);
    });
    QObject::connect(
        process, &QProcess::finished, process,
        [process, clock, kept, program = program_, report = onEarlyExit_](
            int code, QProcess::ExitStatus status) {
            kept->append(process->readAllStandardError());
            if (clock->elapsed() <= kEarlyExitMs && (status == QProcess::CrashExit || code != 0) &&
                report) {
                QString text =
                    QStringLiteral("The live preview program \"%1\" %2")
                        .arg(QDir::toNativeSeparators(program),
                             status == QProcess::CrashExit
                                 ? QStringLiteral("stopped at once")
                                 : QStringLiteral("stopped at once (exit code %1)").arg(code));
                const QString message = QString::fromLocal8Bit(kept->right(4096)).trimmed();
                if (!message.isEmpty()) text += QStringLiteral(": ") + message;
                report(text);
            }
            process->deleteLater();
        });
    clock->start();
    process->start();
    if (!process->waitForStarted(10000)) {
        const QString text = QStringLiteral("Cannot start the preview program \"%1\". %2")
                                 .arg(QDir::toNativeSeparators(program_), process->errorString());
        process->deleteLater();
        throw UserError(text.toStdU16String());
    }
    process_ = process;
}

bool QtLivePreviewLauncher::Running() const {
    return process_ && process_->state() != QProcess::NotRunning;
}

}  // namespace tarnwick
