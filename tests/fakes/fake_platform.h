// Fakes of the platform interfaces: they record what the program asked and answer as told.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QUrl>

#include "platform/file_ops.h"
#include "platform/platform.h"
#include "platform/real_file_ops.h"
#include "snippets/errors.h"

namespace tarnwick {

class FakeErrorBox : public ErrorBox {
  public:
    void ShowError(const QString& text) override { shown.append(text); }
    QStringList shown;
};

// Answers every question with `answer`.
class FakeQuestionBox : public QuestionBox {
  public:
    bool AskYesNo(const QString& text) override {
        asked.append(text);
        return answer;
    }
    bool answer = true;
    QStringList asked;
};

// Returns `answer` (empty: cancelled) for every pick.
class FakeFolderPicker : public FolderPicker {
  public:
    QString PickFolder(const QString& caption) override {
        captions.append(caption);
        return answer;
    }
    QString answer;
    QStringList captions;
};

class FakePreviewLauncher : public PreviewLauncher {
  public:
    void Launch(const QString& pagePath) override { launched.append(pagePath); }
    QStringList launched;
};

class FakeUrlOpener : public UrlOpener {
  public:
    void Open(const QUrl& url) override { opened.append(url); }
    QList<QUrl> opened;
};

class FakeClipboard : public Clipboard {
  public:
    void SetText(const QString& t) override { text = t; }
    QString Text() const override { return text; }
    QString text;
};

// A file system in memory: `folders` and `files` by path, "/" separated. A write to a path in
// `failingWrites` fails as a read-only folder would.
class FakeFileOps : public FileOps {
  public:
    bool FileExists(const QString& path) const override { return files.contains(path); }
    bool CreateFolder(const QString& path) override {
        if (folders.contains(path) || files.contains(path)) return false;
        folders.insert(path);
        return true;
    }
    bool CopyFile(const QString& from, const QString& to, QString* why = nullptr) override {
        if (!files.contains(from) || folders.contains(to)) {
            if (why) *why = QStringLiteral("No such file or directory");
            return false;
        }
        files[to] = files[from];
        return true;
    }
    void CopyTree(const QString& from, const QString& to, QStringList* = nullptr) override {
        if (!folders.contains(from)) throw UserError(u"The specified path was not found");
        if (from == to)
            throw UserError(u"The source directory is the same as the destination directory");
        folders.insert(to);
        const QString prefix = from + u'/';
        for (const QString& f : QSet<QString>(folders))
            if (f.startsWith(prefix)) folders.insert(to + f.mid(from.size()));
        for (const QString& f : files.keys())
            if (f.startsWith(prefix)) files[to + f.mid(from.size())] = files[f];
    }
    QByteArray ReadFile(const QString& path) const override {
        if (!files.contains(path))
            throw UserError(u"Cannot open file \"" + path.toStdU16String() +
                            u"\". No such file or directory");
        return files[path];
    }
    void WriteFile(const QString& path, const QByteArray& bytes, WriteRules = {}) override {
        ++writes;
        if (failingWrites.contains(path))
            throw UserError(
                CannotCreateFileText(path, QStringLiteral("Permission denied")).toStdU16String());
        files[path] = bytes;
    }

    QSet<QString> folders;
    QMap<QString, QByteArray> files;
    QSet<QString> failingWrites;
    int writes = 0;
};

// One of each fake, wired into a Platform.
struct FakePlatform {
    FakeErrorBox errorBox;
    FakeQuestionBox questionBox;
    FakeFolderPicker folderPicker;
    FakeFileOps files;
    FakePreviewLauncher previewLauncher;
    FakeUrlOpener urlOpener;
    FakeClipboard clipboard;

    // `realFiles` replaces the in-memory file system, for tests on disk.
    Platform Get(FileOps* realFiles = nullptr) {
        return Platform{
            &errorBox,        &questionBox, &folderPicker, realFiles ? realFiles : &files,
            &previewLauncher, &urlOpener,   &clipboard};
    }
};

}  // namespace tarnwick
