#include "project/document_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "editor/code_editor.h"
#include "editor/editor_state.h"
#include "platform/file_ops.h"
#include "platform/program_files.h"
#include "platform/projects.h"
#include "project/page_format.h"
#include "project/project_open.h"
#include "project/recent_projects.h"
#include "snippets/errors.h"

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
                               QString toolsHtmlDir, OutputSession* session)
    : editor_(editor),
      fields_(fields),
      platform_(platform),
      toolsHtmlDir_(std::move(toolsHtmlDir)),
      session_(session) {}

SaveKind DocumentOutput::NextSaveKind(const SaveFields& fields, const OutputSession* session) {
    if (fields.PagePath().isEmpty()) return SaveKind::First;
    return session && session->nextSaveWithoutBreak ? SaveKind::First : SaveKind::Later;
}

void DocumentOutput::Save() {
    const QString text = editor_.Text();
    if (text.isEmpty()) return;

    if (!fields_.PagePath().isEmpty()) {
        WritePage(fields_.PagePath(), PageFileBytes(text, NextSaveKind(fields_, session_)));
        if (session_) session_->nextSaveWithoutBreak = false;
        Saved();
        Remember();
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
    QStringList failed;  // "path: reason" of each framework file or folder not copied
    files.CopyTree(toolsHtmlDir_ + QStringLiteral("/css"), html + QStringLiteral("/css"), &failed);
    for (const QString& script :
         {QStringLiteral("/js/jquery.js"), QStringLiteral("/js/mobile.js")}) {
        QString why;
        if (!files.CopyFile(toolsHtmlDir_ + script, html + script, &why))
            failed.append(html + script + QStringLiteral(": ") + why);
    }
    WritePage(fields_.PagePath(), PageFileBytes(text, SaveKind::First));
    Saved();
    Remember();
    // The page's files now come from the project folder.
    if (session_ && session_->targetChanged) session_->targetChanged();
    if (!failed.isEmpty()) ReportMissingFrameworkFiles(failed);
}

void DocumentOutput::Saved() {
    MarkEditorSaved(editor_);
    if (session_ && session_->saved) session_->saved();
}

void DocumentOutput::Remember() {
    if (session_ && session_->recent)
        session_->recent->Add(QFileInfo(fields_.PagePath()).absolutePath());
}

void DocumentOutput::WritePage(const QString& pagePath, const QByteArray& bytes) {
    // Keep the page being replaced. On a first save too: the chosen folder may already hold a
    // page of the user's, which would otherwise be lost. The backup is a file of the project
    // folder, written whole or not at all; without it the page is not touched.
    FileOps& files = *platform_.files;
    bool backedUp = false;
    if (files.FileExists(pagePath)) {
        files.WriteFile(pagePath + QStringLiteral(".bak"), files.ReadFile(pagePath),
                        WriteRules{.replaceLink = true, .inPlaceFallback = true});
        backedUp = true;
    }
    // A page in a folder that cannot take a temporary file is rewritten in place, which is safe
    // only once its backup exists.
    files.WriteFile(pagePath, bytes, WriteRules{.replaceLink = false, .inPlaceFallback = backedUp});
}

void DocumentOutput::ReportMissingFrameworkFiles(const QStringList& failed) {
    constexpr qsizetype kShown = 10;
    QString text = QStringLiteral(
        "The page was saved, but these framework files could not be copied into the project, so "
        "the page may show unstyled:");
    for (qsizetype i = 0; i < failed.size() && i < kShown; ++i)
        text += QLatin1Char('\n') + failed[i];
    if (failed.size() > kShown)
        text += QStringLiteral("\n... and %1 more").arg(failed.size() - kShown);
    platform_.errorBox->ShowError(QString::fromStdU16String(ShownErrorText(text.toStdU16String())));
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

void DocumentOutput::OpenProject() {
    const QString folder = platform_.folderPicker->PickFolder(OutputText(kOpenProjectCaption));
    if (!folder.isEmpty()) OpenProjectAt(folder);
}

void DocumentOutput::OpenProjectAt(const QString& path) {
    const ProjectFiles& files = *platform_.projectFiles;
    const auto fail = [](const QString& text, const QString& path) {
        throw UserError(text.arg(QDir::toNativeSeparators(path)).toStdU16String());
    };
    QString folder = path, page;
    if (files.IsFolder(path)) {
        page = Join(folder, QStringLiteral("index.html"));
    } else if (QFileInfo(path).fileName() == QLatin1String("index.html") && files.IsFile(path)) {
        page = path;
        folder = QFileInfo(path).path();
    } else {
        fail(files.IsFile(path) ? OutputText(kNotAProjectText) : OutputText(kUnreadableFolderText),
             path);
    }
    if (!files.CanReadFolder(folder)) fail(OutputText(kUnreadableFolderText), folder);
    if (!files.IsFile(page)) fail(OutputText(kNoPageText), folder);
    if (files.FileSize(page) > kMaxPageBytes) fail(OutputText(kTooLargeText), page);
    const QByteArray bytes = files.ReadFile(page);
    if (bytes.size() > kMaxPageBytes) fail(OutputText(kTooLargeText), page);  // it grew meanwhile
    const ReopenedPage read = ReadPage(bytes, page);

    QuestionBox& ask = *platform_.questionBox;
    if (read.form == ReopenedPage::Other && !ask.AskYesNo(OutputText(kForeignPageQuestion))) return;
    // Only a text that would be lost is asked about: one that is not the page it was saved as.
    const bool wouldLose = editor_.TextLength() > 0 &&
                           (!session_ || !session_->textUnsaved || session_->textUnsaved());
    if (wouldLose && !ask.AskYesNo(OutputText(kReplaceTextQuestion))) return;

    editor_.Clear();
    if (!read.body.isEmpty()) editor_.SetSelText(read.body);
    editor_.SetSelStart(0);
    editor_.SetSelLength(0);
    fields_.SetPagePath(page);
    fields_.SetFolder(Join(folder, QStringLiteral("html")));
    Saved();
    if (session_) {
        session_->nextSaveWithoutBreak = read.form == ReopenedPage::SavedWithoutBreak;
        if (session_->recent) session_->recent->Add(QFileInfo(folder).absoluteFilePath());
        if (session_->targetChanged) session_->targetChanged();
    }
}

void DocumentOutput::OpenRecent(const QString& folder) {
    if (!platform_.projectFiles->IsFolder(folder)) {
        if (session_ && session_->recent) session_->recent->Remove(folder);
        throw UserError(
            OutputText(kRecentGoneText).arg(QDir::toNativeSeparators(folder)).toStdU16String());
    }
    OpenProjectAt(folder);
}

QUrl DocumentOutput::AboutUrl() {
    return QUrl::fromLocalFile(ProgramFiles().AboutPage());
}

}  // namespace tarnwick
