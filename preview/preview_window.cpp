#include "preview/preview_window.h"

#include <QFile>
#include <QFileInfo>
#include <QWebEnginePage>

namespace tarnwick {
namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

PreviewWindow::PreviewWindow(const QString& pagePath, QWidget* parent)
    : QWebEngineView(parent), path_(QFileInfo(pagePath).absoluteFilePath()), handler_(this) {
    handler_.SetRoot(QFileInfo(path_).absolutePath());
    ConfinePage(*page(), handler_);
    setWindowTitle(QFileInfo(path_).fileName());
    connect(this, &QWebEngineView::titleChanged, this, [this](const QString& title) {
        if (!title.isEmpty()) setWindowTitle(title);
    });

    settle_.setSingleShot(true);
    settle_.setInterval(150);
    connect(&settle_, &QTimer::timeout, this, &PreviewWindow::ReloadIfChanged);
    // The save replaces the file by renaming a new one over it, which ends a watch on the file
    // itself; the folder's watch sees the new file arrive.
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_,
            qOverload<>(&QTimer::start));
    Watch();

    shownContent_ = ReadAll(path_);
    load(ProjectUrl(QFileInfo(path_).fileName()));
}

void PreviewWindow::Watch() {
    const QString folder = QFileInfo(path_).absolutePath();
    if (!watcher_.directories().contains(folder)) watcher_.addPath(folder);
    if (!watcher_.files().contains(path_) && QFileInfo::exists(path_)) watcher_.addPath(path_);
}

void PreviewWindow::ReloadIfChanged() {
    Watch();
    const QByteArray content = ReadAll(path_);
    if (content == shownContent_) return;  // the backup or a temporary file changed, not the page
    shownContent_ = content;
    page()->triggerAction(QWebEnginePage::ReloadAndBypassCache);
    emit PageReloaded();
}

}  // namespace tarnwick
