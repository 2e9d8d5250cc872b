#include "document_output.h"

#include <QCoreApplication>

#include "code_editor.h"
#include "file_ops.h"
#include "page_file.h"
#include "program_files.h"

namespace tarnwick {
namespace {

// Windows joins with backslashes. On POSIX a backslash is an ordinary file-name character, so the
// project's paths are joined with "/" there, giving the same layout.
QString Join(const QString& folder, const QString& name) {
#ifdef Q_OS_WIN
    return folder + QLatin1Char('\\') + name;
#else
    if (folder.endsWith(u'/')) return folder + name;  // the root: no "//" at the front
    return folder + QLatin1Char('/') + name;
#endif
}

QString Translated(const char* text) {
    return QCoreApplication::translate("DocumentOutput", text);
}

}  // namespace

DocumentOutput::DocumentOutput(CodeEditor& editor, SaveFields& fields, const Platform& platform,
                               QString toolsHtmlDir)
    : editor_(editor),
      fields_(fields),
      platform_(platform),
      toolsHtmlDir_(std::move(toolsHtmlDir)) {}

void DocumentOutput::Save() {
    const QString text = editor_.Text();
    if (text.isEmpty()) return;

    if (!fields_.PagePath().isEmpty()) {
        WritePage(fields_.PagePath(), PageFileBytes(text, SaveKind::Later));
        return;
    }

    fields_.SetFolder(platform_.folderPicker->PickFolder(Translated(kFolderPickerCaption)));
    const QString chosen = fields_.Folder();
    if (chosen.isEmpty()) return;
    fields_.SetPagePath(Join(chosen, QStringLiteral("index.html")));
    fields_.SetFolder(Join(chosen, QStringLiteral("html")));
    const QString html = fields_.Folder();

    FileOps& files = *platform_.files;
    for (const QString& folder :
         {html, Join(html, QStringLiteral("css")), Join(html, QStringLiteral("js"))})
        if (!files.FileExists(folder)) files.CreateFolder(folder);  // an existing one is fine
    files.CopyTree(toolsHtmlDir_ + QStringLiteral("/css"), html + QStringLiteral("/css"));
    files.CopyFile(toolsHtmlDir_ + QStringLiteral("/js/jquery.js"),
                   html + QStringLiteral("/js/jquery.js"));
    files.CopyFile(toolsHtmlDir_ + QStringLiteral("/js/mobile.js"),
                   html + QStringLiteral("/js/mobile.js"));
    WritePage(fields_.PagePath(), PageFileBytes(text, SaveKind::First));
}

void DocumentOutput::WritePage(const QString& pagePath, const QByteArray& bytes) {
    // Keep the page being replaced. On a first save too: the chosen folder may already hold a
    // page of the user's, which would otherwise be lost.
    FileOps& files = *platform_.files;
    if (files.FileExists(pagePath)) files.CopyFile(pagePath, pagePath + QStringLiteral(".bak"));
    files.WriteFile(pagePath, bytes);
}

void DocumentOutput::Preview() {
    if (editor_.TextLength() == 0) return;
    if (fields_.PagePath().isEmpty()) {
        if (!platform_.questionBox->AskYesNo(Translated(kSaveBeforePreviewQuestion))) return;
        Save();
    }
    Save();
    const QString pagePath = fields_.PagePath();
    if (pagePath.isEmpty()) return;  // the folder picker was cancelled both times
    platform_.previewLauncher->Launch(pagePath);
}

void DocumentOutput::Copy() {
    editor_.SelectAll();
    const QString selected = editor_.SelText();
    if (!selected.isEmpty()) platform_.clipboard->SetText(selected);
}

void DocumentOutput::Clear() {
    editor_.Clear();
}

void DocumentOutput::About() {
    platform_.urlOpener->Open(AboutUrl());
}

QUrl DocumentOutput::AboutUrl() {
    return QUrl::fromLocalFile(ProgramFiles().AboutPage());
}

}  // namespace tarnwick
