// Pages are shown through a URL scheme of the preview program's own, rooted at one folder: the
// page, its framework files and anything else inside the folder load; nothing outside it does.
// Qt WebEngine's own file: loading would let a page's script read any file the user can read.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>
#include <memory>

class QWebEnginePage;

namespace tarnwick {

// "tarnwick-project://project/<path inside the folder>"
inline constexpr char kProjectScheme[] = "tarnwick-project";
inline constexpr char kProjectHost[] = "project";
// The largest page shown through the page link; larger ones (or endless ones) are not shown.
inline constexpr qint64 kMaxShownPageBytes = qint64(64) << 20;

// Registers the scheme with Qt WebEngine. Must run before the QApplication is made.
void RegisterProjectScheme();

// The address of a file inside the folder, `relative` being "/"-separated ("index.html").
QUrl ProjectUrl(const QString& relative);

struct ProjectFile {
    enum Outcome {
        Found,
        NotFound,  // inside the folder, but no such file, or not a regular file (a folder, a FIFO)
        Refused,   // outside the folder, or a path that could name something outside it
    } outcome;
    QString path;                 // Found: the real path of the file that was opened
    std::unique_ptr<QFile> file;  // Found: that file, open for reading
};

// Opens the file a request names inside `root`, and judges what was opened rather than what the
// path named a moment earlier: a file of the folder swapped for a link between a check and an
// open cannot smuggle an outside file in, and nothing but a regular file is ever opened (a FIFO
// would block the caller, a device may act on being opened).
// Refused: another scheme or host, a path segment that is "." or ".." or empty (an absolute path
// after the root, "//x"), however percent-encoded, a backslash or NUL, and anything whose real
// path (links followed) lies outside `root`. The one exception is `pageLink`, a name directly in
// `root` (empty for none): a link of that name is followed wherever it leads, to a regular file.
ProjectFile OpenProjectFile(const QString& root, const QUrl& url,
                            const QString& pageLink = QString());

// Serves files of one folder. `SetPage` lets the live preview serve the page from memory instead
// of the file of that name.
class ProjectSchemeHandler : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
  public:
    explicit ProjectSchemeHandler(QObject* parent = nullptr);

    void SetRoot(const QString& folder);
    QString Root() const { return root_; }
    // Served for "/<name>" in place of any file, until cleared with an empty name.
    void SetPage(const QString& name, const QByteArray& bytes);
    // The page a window was opened for, by its name in the folder: served even where it is a link
    // that leads out of the folder (see OpenProjectFile).
    void SetPageLink(const QString& name) { pageLink_ = name; }

    void requestStarted(QWebEngineUrlRequestJob* job) override;

  private:
    QString root_;
    QString pageName_;
    QByteArray pageBytes_;
    QString pageLink_;
};

// Local file access from page content off, and the scheme handler installed on the page's
// profile (once per profile).
void ConfinePage(QWebEnginePage& page, ProjectSchemeHandler& handler);

}  // namespace tarnwick
