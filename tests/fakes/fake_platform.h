// Fakes of the platform interfaces: they record what the program asked and answer as told.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <stdexcept>

#include "platform/file_ops.h"
#include "platform/platform.h"
#include "platform/projects.h"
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
// `failingWrites` fails as a read-only folder would; folders in `unreadable` cannot be listed;
// `sizes` overrides a file's reported size. A file in `endless` reports size 0 and yields as
// many bytes as it is asked for, like /proc/self/pagemap: a read without a limit is a fault.
class FakeFileOps : public FileOps {
  public:
    bool IsFile(const QString& path) const override {
        return files.contains(path) || endless.contains(path);
    }
    bool IsFolder(const QString& path) const override { return folders.contains(path); }
    bool CanReadFolder(const QString& path) const override {
        return IsFolder(path) && !unreadable.contains(path);
    }
    qint64 FileSize(const QString& path) const override {
        if (sizes.contains(path)) return sizes[path];
        if (endless.contains(path)) return 0;
        return files.contains(path) ? files[path].size() : -1;
    }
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
    QByteArray ReadFile(const QString& path, qint64 limit) const override {
        ++reads;
        if (endless.contains(path)) {
            if (limit < 0) throw std::length_error("an endless file was read without a limit");
            return QByteArray(limit + 1, 'x');
        }
        if (!files.contains(path))
            throw UserError(u"Cannot open file \"" + path.toStdU16String() +
                            u"\". No such file or directory");
        return limit < 0 ? files[path] : files[path].left(limit + 1);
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
    QSet<QString> unreadable;
    QMap<QString, qint64> sizes;
    QSet<QString> endless;
    int writes = 0;
    mutable int reads = 0;
};

class FakeRecentStore : public RecentStore {
  public:
    QStringList Load() const override { return folders; }
    void Save(const QStringList& f) override { folders = f; }
    QStringList folders;
};

// Counts the starts; no program, no connection (fake_projects.h has a peer that connects).
class FakeLiveLauncher : public LivePreviewLauncher {
  public:
    qint64 StartLive(const QString&, const QByteArray&) override {
        ++starts;
        return 0;
    }
    bool LiveRunning() const override { return false; }
    int starts = 0;
};

// Real objects in place of some fakes: files on disk, a program started.
struct RealParts {
    FileOps* files = nullptr;
    PreviewLauncher* previewLauncher = nullptr;
    LivePreviewLauncher* liveLauncher = nullptr;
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
    FakeRecentStore recentStore;
    FakeLiveLauncher liveLauncher;

    Platform Get(RealParts real = {}) {
        return Platform{errorBox,
                        questionBox,
                        folderPicker,
                        real.files ? *real.files : files,
                        real.previewLauncher ? *real.previewLauncher : previewLauncher,
                        urlOpener,
                        clipboard,
                        recentStore,
                        real.liveLauncher ? *real.liveLauncher : liveLauncher};
    }
    // `realFiles` in place of the in-memory file system, for tests on disk.
    Platform Get(FileOps* realFiles) { return Get(RealParts{.files = realFiles}); }
};

}  // namespace tarnwick
