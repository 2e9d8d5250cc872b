// The tools menu's commands: save the editor text as a page in a project folder, preview it,
// copy, clear, and open the information page. Errors the user should see are thrown as
// UserError; the main window's guard shows them.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

#include "platform/platform.h"
#include "project/page_format.h"
#include "project/save_state.h"

namespace tarnwick {

class CodeEditor;
class RecentProjects;

// What the tools menu keeps from one command to the next besides the save fields. Owned by the
// window; every member may be missing (tests, tools without a window).
struct OutputSession {
    // Called when the page's folder changes (a first save, a project opened): the live preview
    // serves its files from there.
    std::function<void()> targetChanged;
    RecentProjects* recent = nullptr;
    // The reopened page had no line break before "</body>" (a first save's form): its next save
    // writes that form again, so that saving without a change gives the same page.
    bool nextSaveWithoutBreak = false;
    // Called after the text was saved as the page, or a page was opened into the editor: the text
    // is now the saved page's.
    std::function<void()> saved;
    // Whether the editor text differs from its saved page. Missing: any text counts as unsaved.
    std::function<bool()> textUnsaved;
};

// What the commands say to the user, marked for translation in the context "DocumentOutput" (the
// English interface translates them where they are shown).
inline constexpr char kFolderPickerCaption[] =
    QT_TRANSLATE_NOOP("DocumentOutput", "请选择文件保存路径");
inline constexpr char kSaveBeforePreviewQuestion[] =
    QT_TRANSLATE_NOOP("DocumentOutput", "是否先保存文件再预览?");

class DocumentOutput {
  public:
    // `toolsHtmlDir` holds css/ and js/ with the framework files copied into each new project.
    // The editor, the fields and the platform's objects must outlive this object.
    DocumentOutput(CodeEditor& editor, SaveFields& fields, const Platform& platform,
                   QString toolsHtmlDir, OutputSession* session = nullptr);

    // Writes the editor text as index.html. The first save of a run asks for a folder and builds
    // the project there; later saves back the page up to index.html.bak first. An empty editor
    // does nothing.
    void Save();
    // Saves (asking first when nothing was saved in this run) and opens a preview window.
    void Preview();
    // The whole text to the clipboard; the whole text stays selected.
    void Copy();
    // Empties the editor and its undo history; the save state stays.
    void Clear();
    // Opens the information page shipped with the program (about.html) in the default browser.
    void About();

    // Asks for a project folder and opens it.
    void OpenProject();
    // Opens the project folder `path`, or the folder of `path` when it is its index.html: the
    // page's body into the editor, the folder as the save target. A page not in the saved form is
    // opened after a question; so is any page over a non-empty editor. Errors leave the editor
    // and the save target as they were.
    void OpenProjectAt(const QString& path);
    // A folder of the recent-projects list: opened, or dropped from the list when it is gone.
    void OpenRecent(const QString& folder);

    // How the next save writes the page.
    static SaveKind NextSaveKind(const SaveFields& fields, const OutputSession* session);

    static QUrl AboutUrl();

  private:
    void WritePage(const QString& pagePath, const QByteArray& bytes);
    void ReportMissingFrameworkFiles(const QStringList& failed);
    // The saved project first in the recent-projects list.
    void Remember();
    // The editor's text is the page's now.
    void Saved();

    CodeEditor& editor_;
    SaveFields& fields_;
    const Platform& platform_;
    QString toolsHtmlDir_;
    OutputSession* session_;
};

}  // namespace tarnwick
