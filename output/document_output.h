// The tools menu's commands: save the editor text as a page in a project folder, preview it,
// copy, clear, and open the information page. Errors the user should see are thrown as
// UserError; the main window's guard shows them.
#pragma once

#include <QString>
#include <QUrl>

#include "platform.h"
#include "save_fields.h"

namespace tarnwick {

class CodeEditor;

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
                   QString toolsHtmlDir);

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

    static QUrl AboutUrl();

  private:
    void WritePage(const QString& pagePath, const QByteArray& bytes);

    CodeEditor& editor_;
    SaveFields& fields_;
    const Platform& platform_;
    QString toolsHtmlDir_;
};

}  // namespace tarnwick
