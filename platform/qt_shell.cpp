#include "qt_shell.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>

#include "errors.h"
#include "program_files.h"

namespace tarnwick {

QString QtPreviewLauncher::DefaultProgram() {
    return ProgramFiles().PreviewProgram();
}

void QtPreviewLauncher::Launch(const QString& pagePath) {
    qint64 pid = 0;
    if (!QProcess::startDetached(program_, {pagePath}, QString(), &pid)) {
        const QString text =
            QStringLiteral("Cannot start the preview program \"%1\"").arg(program_);
        throw UserError(text.toStdU16String());
    }
    lastPid_ = pid;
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
