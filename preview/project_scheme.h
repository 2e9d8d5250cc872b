// Pages are shown through a URL scheme of the preview program's own, rooted at one folder: the
// page, its framework files and anything else inside the folder load; nothing outside it does.
// Qt WebEngine's own file: loading would let a page's script read any file the user can read.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

class QWebEnginePage;

namespace tarnwick {

// "tarnwick-project://project/<path inside the folder>"
inline constexpr char kProjectScheme[] = "tarnwick-project";
inline constexpr char kProjectHost[] = "project";

// Registers the scheme with Qt WebEngine. Must run before the QApplication is made.
void RegisterProjectScheme();

// The address of a file inside the folder, `relative` being "/"-separated ("index.html").
QUrl ProjectUrl(const QString& relative);

struct ProjectFile {
    enum Outcome {
        Found,
        NotFound,  // inside the folder, but no such file
        Refused,   // outside the folder, or a path that could name something outside it
    } outcome;
    QString path;  // Found: the file's canonical path
};

// Maps a request to a file inside `root`. Refused: another scheme or host, a path segment that is
// "." or ".." or empty (an absolute path after the root, "//x"), however percent-encoded, a
// backslash or NUL, and anything whose real path (links followed) lies outside `root`.
ProjectFile ResolveProjectFile(const QString& root, const QUrl& url);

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

    void requestStarted(QWebEngineUrlRequestJob* job) override;

  private:
    QString root_;
    QString pageName_;
    QByteArray pageBytes_;
};

// Local file access from page content off, and the scheme handler installed on the page's
// profile (once per profile).
void ConfinePage(QWebEnginePage& page, ProjectSchemeHandler& handler);

}  // namespace tarnwick
