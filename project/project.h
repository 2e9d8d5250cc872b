// The project of a run: saving the editor text as a page in a project folder, previewing it,
// reopening a saved project, and the page as the next save would write it. Made once with the
// window; errors the user should see are thrown as UserError, which the window's guard shows.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/platform.h"
#include "project/save_state.h"

namespace tarnwick {

class CodeEditor;
class RecentProjects;

// The editor text differs from the page last saved or opened (the editor's save point, or a
// restored text marked in `state`), or nothing was saved yet. An empty editor has nothing to save.
bool TextUnsaved(const CodeEditor& editor, const SaveState& state);

class Project {
  public:
    // `toolsHtmlDir` holds css/ and js/ with the framework files copied into each new project.
    // Every argument must outlive this object; `recent` may be missing (tools without a list).
    Project(CodeEditor& editor, SaveState& state, const Platform& platform, QString toolsHtmlDir,
            RecentProjects* recent = nullptr);

    // Writes the editor text as index.html. The first save of a run asks for a folder and builds
    // the project there; the folder becomes the save target once the page is written. Later
    // saves back the page up to index.html.bak first, and copy the framework files again when
    // some are missing. An empty editor does nothing.
    void Save();
    // Saves (asking first when nothing was saved in this run) and opens a preview window.
    void Preview();

    // Asks for a project folder and opens it.
    void OpenProject();
    // Opens the project folder `path`, or the folder of `path` when it is its index.html: the
    // page's body into the editor, the folder as the save target. A page not in the saved form is
    // opened after a question; so is any page over a text that would be lost (TextUnsaved).
    // Errors leave the editor and the save target as they were.
    void OpenProjectAt(const QString& path);
    // A folder of the recent-projects list: opened, or dropped from the list when it is gone.
    void OpenRecent(const QString& folder);

    // The page as the next save would write it, from the editor's bytes as they are.
    QByteArray PageBytes() const;
    // The folder the page's files come from: the project folder, or before the first save the
    // folder holding the program's own framework files (its html/ is theirs).
    QString Root() const;

    const SaveState& State() const { return state_; }

  private:
    // Creates html/, html/css and html/js under `html` and copies the framework files into them;
    // returns "path: reason" of each file or folder that could not be made.
    QStringList CopyFramework(const QString& html);
    bool FrameworkComplete(const QString& html) const;
    void WritePage(const QString& pagePath, const QByteArray& bytes);
    void ReportNotCopied(const QStringList& failed);
    // The editor text is the page's now.
    void Saved();
    // The saved project first in the recent-projects list.
    void Remember(const QString& folder);

    CodeEditor& editor_;
    SaveState& state_;
    const Platform& platform_;
    QString toolsHtmlDir_;
    RecentProjects* recent_;
};

}  // namespace tarnwick
