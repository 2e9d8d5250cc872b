#include "preview/preview_window.h"

#include <QFileInfo>
#include <QWebEnginePage>

namespace tarnwick {
namespace {

// The page as the window would show it, read the way the scheme reads it (never blocking on a
// FIFO, never more than a page may hold); empty when it cannot be shown.
QByteArray ReadPage(const QString& folder, const QString& name) {
    const ProjectFile page = OpenProjectFile(folder, ProjectUrl(name), name);
    if (page.outcome != ProjectFile::Found) return {};
    QByteArray bytes = page.file->read(kMaxShownPageBytes + 1);
    return bytes.size() > kMaxShownPageBytes ? QByteArray() : bytes;
}

}  // namespace

PreviewWindow::PreviewWindow(const QString& pagePath, QWidget* parent)
    : QWebEngineView(parent), path_(QFileInfo(pagePath).absoluteFilePath()), handler_(this) {
    handler_.SetRoot(QFileInfo(path_).absolutePath());
    // The save writes through a link named as the page, wherever it leads, so that a page kept
    // elsewhere on purpose stays where the user keeps it; the window shows that same file.
    handler_.SetPageLink(QFileInfo(path_).fileName());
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

    shownContent_ = ReadPage(handler_.Root(), QFileInfo(path_).fileName());
    load(ProjectUrl(QFileInfo(path_).fileName()));
}

void PreviewWindow::Watch() {
    const QString folder = QFileInfo(path_).absolutePath();
    if (!watcher_.directories().contains(folder)) watcher_.addPath(folder);
    if (!watcher_.files().contains(path_) && QFileInfo::exists(path_)) watcher_.addPath(path_);
    // Through a page link, the save renames its new file in beside the link's target.
    const QString target = QFileInfo(path_).canonicalFilePath();
    if (!target.isEmpty() && target != path_) {
        const QString targetFolder = QFileInfo(target).absolutePath();
        if (!watcher_.directories().contains(targetFolder)) watcher_.addPath(targetFolder);
    }
}

void PreviewWindow::ReloadIfChanged() {
    Watch();
    const QByteArray content = ReadPage(handler_.Root(), QFileInfo(path_).fileName());
    if (content == shownContent_) return;  // the backup or a temporary file changed, not the page
    shownContent_ = content;
    page()->triggerAction(QWebEnginePage::ReloadAndBypassCache);
    emit PageReloaded();
}

}  // namespace tarnwick
