#include "project/project.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "editor/code_editor.h"
#include "editor/editor_state.h"
#include "platform/file_ops.h"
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

constexpr const char* kScripts[] = {"/js/jquery.js", "/js/mobile.js"};

[[noreturn]] void Fail(const char* text, const QString& path) {
    throw UserError(ProjectText(text).arg(QDir::toNativeSeparators(path)).toStdU16String());
}

// The length in bytes of the longest line, whatever its line breaks.
qsizetype LongestLine(QByteArrayView bytes) {
    qsizetype longest = 0, start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || bytes[i] == '\r') {
            longest = std::max(longest, i - start);
            start = i + 1;
        }
    }
    return std::max(longest, bytes.size() - start);
}

}  // namespace

Project::Project(CodeEditor& editor, SaveState& state, const Platform& platform,
                 QString toolsHtmlDir, RecentProjects* recent)
    : editor_(editor),
      state_(state),
      platform_(platform),
      toolsHtmlDir_(std::move(toolsHtmlDir)),
      recent_(recent) {}

QByteArray Project::PageBytes() const {
    const CodeEditor::Utf8Runs text = editor_.Utf8InPlace();
    return PageFileBytesFromUtf8(text.first, text.second, state_.NextSaveKind());
}

QString Project::Root() const {
    const QString page = state_.PagePath();
    if (!page.isEmpty()) return QFileInfo(page).absolutePath();
    return QFileInfo(toolsHtmlDir_).absolutePath();
}

void Project::Save() {
    if (editor_.TextLength() == 0) return;

    if (!state_.PagePath().isEmpty()) {
        const QString pagePath = state_.PagePath();
        // A project that lost its framework files (or never got them: a first save that could
        // not copy them, a page reopened from a folder of its own) gets them again.
        QStringList failed;
        const QString html = state_.Folder().isEmpty()
                                 ? Join(QFileInfo(pagePath).path(), QStringLiteral("html"))
                                 : state_.Folder();
        if (!FrameworkComplete(html)) failed = CopyFramework(html);
        if (!failed.isEmpty()) ReportNotCopied(failed);
        WritePage(pagePath, PageBytes());
        state_.SetNextSaveWithoutBreak(false);
        Saved();
        Remember(QFileInfo(pagePath).absolutePath());
        return;
    }

    const QString chosen = platform_.folderPicker.PickFolder(ProjectText(kFolderPickerCaption));
    if (chosen.isEmpty()) return;
    const QString pagePath = Join(chosen, QStringLiteral("index.html"));
    const QString html = Join(chosen, QStringLiteral("html"));
    // The target is recorded once the page is written: a first save that fails is tried again
    // as a first save, framework files and all, and not taken for a later one.
    const QStringList failed = CopyFramework(html);
    if (!failed.isEmpty()) ReportNotCopied(failed);
    WritePage(pagePath, PageBytes());
    state_.SetFolder(html);
    state_.SetPagePath(pagePath);
    Saved();
    Remember(QFileInfo(pagePath).absolutePath());
}

void Project::Saved() {
    MarkEditorSaved(editor_);
    state_.MarkSaved();
}

bool TextUnsaved(const CodeEditor& editor, const SaveState& state) {
    if (editor.TextLength() == 0) return false;
    return state.RestoredUnsaved() || editor.isModified() || state.PagePath().isEmpty();
}

QStringList Project::CopyFramework(const QString& html) {
    FileOps& files = platform_.files;
    for (const QString& folder :
         {html, Join(html, QStringLiteral("css")), Join(html, QStringLiteral("js"))})
        if (!files.IsFile(folder)) files.CreateFolder(folder);  // an existing one is fine
    QStringList failed;  // "path: reason" of each framework file or folder not copied
    files.CopyTree(toolsHtmlDir_ + QStringLiteral("/css"), html + QStringLiteral("/css"), &failed);
    for (const char* script : kScripts) {
        QString why;
        const QString name = QLatin1String(script);
        if (!files.CopyFile(toolsHtmlDir_ + name, html + name, &why))
            failed.append(html + name + QStringLiteral(": ") + why);
    }
    return failed;
}

bool Project::FrameworkComplete(const QString& html) const {
    const FileOps& files = platform_.files;
    if (!files.IsFile(html + QStringLiteral("/css/mobile.css"))) return false;
    for (const char* script : kScripts)
        if (!files.IsFile(html + QLatin1String(script))) return false;
    return true;
}

void Project::Remember(const QString& folder) {
    if (recent_) recent_->Add(folder);
}

void Project::WritePage(const QString& pagePath, const QByteArray& bytes) {
    // Keep the page being replaced. On a first save too: the chosen folder may already hold a
    // page of the user's, which would otherwise be lost. The backup is a file of the project
    // folder, written whole or not at all; without it the page is not touched.
    FileOps& files = platform_.files;
    bool backedUp = false;
    if (files.IsFile(pagePath)) {
        // Read only up to the limit, whatever size the file claims: the page in the folder may be
        // a link to a file without end.
        const QByteArray old = files.ReadFile(pagePath, kMaxPageBytes);
        if (old.size() > kMaxPageBytes) Fail(kBackupTooLargeText, pagePath);
        files.WriteFile(pagePath + QStringLiteral(".bak"), old,
                        WriteRules{.replaceLink = true, .inPlaceFallback = true});
        backedUp = true;
    }
    // A page in a folder that cannot take a temporary file is rewritten in place, which is safe
    // only once its backup exists.
    files.WriteFile(pagePath, bytes, WriteRules{.replaceLink = false, .inPlaceFallback = backedUp});
}

void Project::ReportNotCopied(const QStringList& failed) {
    constexpr qsizetype kShown = 10;
    QString text = ProjectText(kFrameworkNotCopiedText);
    for (qsizetype i = 0; i < failed.size() && i < kShown; ++i)
        text += QLatin1Char('\n') + failed[i];
    if (failed.size() > kShown)
        text += QLatin1Char('\n') + ProjectText(kMoreNotCopiedText).arg(failed.size() - kShown);
    platform_.errorBox.ShowError(QString::fromStdU16String(ShownErrorText(text.toStdU16String())));
}

void Project::Preview() {
    if (editor_.TextLength() == 0) return;
    if (state_.PagePath().isEmpty()) {
        if (!platform_.questionBox.AskYesNo(ProjectText(kSaveBeforePreviewQuestion))) return;
        Save();
    }
    Save();
    const QString pagePath = state_.PagePath();
    if (pagePath.isEmpty()) return;  // the folder picker was cancelled both times
    platform_.previewLauncher.Launch(pagePath);
}

void Project::OpenProject() {
    const QString folder = platform_.folderPicker.PickFolder(ProjectText(kOpenProjectCaption));
    if (!folder.isEmpty()) OpenProjectAt(folder);
}

void Project::OpenProjectAt(const QString& path) {
    const FileOps& files = platform_.files;
    QString folder = path, page;
    if (files.IsFolder(path)) {
        page = Join(folder, QStringLiteral("index.html"));
    } else if (QFileInfo(path).fileName() == QLatin1String("index.html") && files.IsFile(path)) {
        page = path;
        folder = QFileInfo(path).path();
    } else {
        Fail(files.IsFile(path) ? kNotAProjectText : kUnreadableFolderText, path);
    }
    if (!files.CanReadFolder(folder)) Fail(kUnreadableFolderText, folder);
    if (!files.IsFile(page)) Fail(kNoPageText, folder);
    if (files.FileSize(page) > kMaxPageBytes) Fail(kTooLargeText, page);
    const QByteArray bytes = files.ReadFile(page, kMaxPageBytes);
    if (bytes.size() > kMaxPageBytes) Fail(kTooLargeText, page);  // it lied, or grew
    if (LongestLine(bytes) > kMaxLineBytes) Fail(kLineTooLongText, page);
    const ReopenedPage read = ReadPage(bytes);
    if (read.form == ReopenedPage::NotText) Fail(kNotUtf8Text, page);

    QuestionBox& ask = platform_.questionBox;
    if (read.form == ReopenedPage::Other && !ask.AskYesNo(ProjectText(kForeignPageQuestion)))
        return;
    // Only a text that would be lost is asked about, not the saved page's own.
    if (TextUnsaved(editor_, state_) && !ask.AskYesNo(ProjectText(kReplaceTextQuestion))) return;

    editor_.OpenUtf8(read.utf8);
    state_.SetNextSaveWithoutBreak(read.form == ReopenedPage::SavedWithoutBreak);
    state_.SetPagePath(page);
    state_.SetFolder(Join(folder, QStringLiteral("html")));
    Saved();
    Remember(QFileInfo(folder).absoluteFilePath());
}

void Project::OpenRecent(const QString& folder) {
    if (!platform_.files.IsFolder(folder)) {
        if (recent_) recent_->Remove(folder);
        Fail(kRecentGoneText, folder);
    }
    OpenProjectAt(folder);
}

}  // namespace tarnwick
