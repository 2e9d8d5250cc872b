/*
 * Hands web addresses to the desktop's default handler, and reads and writes plain text on the
 * main system clipboard rather than the selection.
 */
#include "platform/qt_shell.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

namespace tarnwick {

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
