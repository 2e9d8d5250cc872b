#include "platform/real_file_ops.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

#include "snippets/errors.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarnwick {
namespace fs = std::filesystem;

namespace {

fs::path ToPath(const QString& path) {
    return fs::path(path.toStdU16String());
}

[[noreturn]] void Fail(const QString& text) {
    throw UserError(text.toStdU16String());
}

[[noreturn]] void FailWithSystemText(const std::error_code& ec) {
    Fail(QString::fromLocal8Bit(ec.message()));
}

// The canonical form with no trailing separator, so that "a/b/" and "a/b" compare equal.
fs::path Canonical(const fs::path& path, std::error_code& ec) {
    fs::path canonical = fs::weakly_canonical(path, ec);
    if (!canonical.has_filename() && canonical.has_relative_path())
        canonical = canonical.parent_path();
    return canonical;
}

// True when `path` is `folder` or lies below it; both are canonical.
bool IsWithin(const fs::path& path, const fs::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p)
        if (p == path.end() || *p != *f) return false;
    return true;
}

// A path the copy must still reject after the "not found" test: a name too long, or one the
// system refuses for another reason than being absent.
bool IsPathError(const std::error_code& ec) {
    return ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory;
}

}  // namespace

QString CannotCreateFileText(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason);
}

bool RealFileOps::IsFile(const QString& path) const {
    return QFileInfo(path).isFile();
}

bool RealFileOps::IsFolder(const QString& path) const {
    return QFileInfo(path).isDir();
}

bool RealFileOps::CanReadFolder(const QString& path) const {
    // Listing needs read permission, reaching the files inside needs search permission.
    const QFileInfo info(path);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

qint64 RealFileOps::FileSize(const QString& path) const {
    const QFileInfo info(path);
    return info.isFile() ? info.size() : -1;
}

bool RealFileOps::CreateFolder(const QString& path) {
    // A link in the folder's place would lead the files copied into it out of the project.
    if (QFileInfo(path).isSymLink() && !QFile::remove(path)) return false;
    return QDir().mkdir(path);
}

bool RealFileOps::CopyFile(const QString& from, const QString& to, QString* why) {
    try {
        WriteFile(to, ReadFile(from, kNoLimit), WriteRules{.replaceLink = true});
        return true;
    } catch (const UserError& e) {
        if (why) *why = QString::fromStdU16String(e.text());
        return false;
    }
}

QByteArray RealFileOps::ReadFile(const QString& path, qint64 limit) const {
    const auto fail = [&path](const QString& reason) {
        Fail(QStringLiteral("Cannot open file \"%1\". %2")
                 .arg(QDir::toNativeSeparators(path), reason));
    };
    // At most this many bytes are read, whatever the file's size claims: a file such as
    // /proc/self/pagemap reports 0 and yields without end.
    const qint64 wanted = limit < 0 ? std::numeric_limits<qint64>::max() : limit + 1;
#ifdef Q_OS_UNIX
    // Opened without waiting for a writer: the path was checked before, but a FIFO swapped in
    // since would block an ordinary open until someone writes to it. What was opened is checked
    // instead, and only a regular file is read.
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) fail(QString::fromLocal8Bit(std::strerror(errno)));
    const struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat status {};
    if (::fstat(fd, &status) != 0) fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (S_ISDIR(status.st_mode)) fail(QString::fromLocal8Bit(std::strerror(EISDIR)));
    if (!S_ISREG(status.st_mode)) fail(QStringLiteral("Not a regular file"));

    QByteArray bytes;
    bytes.reserve(qsizetype(std::clamp<qint64>(status.st_size, 0, wanted)));
    qint64 chunk = qint64(1) << 16;
    while (bytes.size() < wanted) {
        const qsizetype at = bytes.size();
        // Whole pages are asked for (some files of the system refuse other sizes); what comes
        // past `wanted` is dropped below.
        const qint64 left = wanted - at;
        const qsizetype ask = qsizetype(left >= chunk ? chunk : (left + 4095) / 4096 * 4096);
        bytes.resize(at + ask);
        const ssize_t n = ::read(fd, bytes.data() + at, std::size_t(ask));
        if (n < 0 && errno == EINTR) {
            bytes.resize(at);
            continue;
        }
        if (n < 0) fail(QString::fromLocal8Bit(std::strerror(errno)));
        bytes.resize(std::min<qint64>(at + n, wanted));
        if (n == 0) break;
        chunk = std::min(chunk * 2, qint64(1) << 24);
    }
    return bytes;
#else
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fail(file.errorString());
    if (file.isSequential()) fail(QStringLiteral("Not a regular file"));
    QByteArray bytes = limit < 0 ? file.readAll() : file.read(wanted);
    if (file.error() != QFileDevice::NoError) fail(file.errorString());
    return bytes;
#endif
}

void RealFileOps::CopyTree(const QString& from, const QString& to, QStringList* failed) {
    std::error_code ec;
    const fs::path source = fs::absolute(ToPath(from), ec);
    if (ec) FailWithSystemText(ec);
    const fs::path target = fs::absolute(ToPath(to), ec);
    if (ec) FailWithSystemText(ec);

    const fs::file_status status = fs::status(source, ec);
    if (IsPathError(ec)) FailWithSystemText(ec);
    if (!fs::is_directory(status)) Fail(QStringLiteral("The specified path was not found"));

    const fs::path realSource = Canonical(source, ec);
    if (ec) FailWithSystemText(ec);
    const fs::path realTarget = Canonical(target, ec);
    if (IsPathError(ec)) FailWithSystemText(ec);
    if (realSource == realTarget)
        Fail(QStringLiteral("The source directory is the same as the destination directory"));

    // List the whole tree before making anything, so that the walk never meets what the copy
    // makes, and leave out a target that already lies inside the source (a project folder chosen
    // inside the framework's own folder): its content would be copied into itself again and again.
    std::vector<fs::directory_entry> entries;
    fs::recursive_directory_iterator it(source, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path relative = it->path().lexically_relative(source);
        if (IsWithin(realSource / relative, realTarget)) {
            it.disable_recursion_pending();
            continue;
        }
        entries.push_back(*it);
    }

    auto note = [failed](const fs::path& path, const QString& reason) {
        if (failed)
            failed->append(QString::fromStdU16String(path.u16string()) + QStringLiteral(": ") +
                           reason);
    };
    // A folder of the copy must be a folder of the project, not a link leading elsewhere.
    auto makeFolder = [&note](const fs::path& folder) {
        std::error_code ec, missing;
        if (fs::is_symlink(fs::symlink_status(folder, missing))) fs::remove(folder, ec);
        if (!ec) fs::create_directories(folder, ec);
        if (ec) note(folder, QString::fromLocal8Bit(ec.message()));
        return !ec;
    };
    // When this fails, every copy below fails too and is listed.
    makeFolder(target);

    for (const fs::directory_entry& entry : entries) {
        const fs::path destination = target / entry.path().lexically_relative(source);
        std::error_code ignored;
        if (entry.is_directory(ignored)) {
            makeFolder(destination);
        } else if (entry.is_regular_file(ignored)) {
            QString why;
            if (!CopyFile(QString::fromStdU16String(entry.path().u16string()),
                          QString::fromStdU16String(destination.u16string()), &why))
                note(destination, why);
        }
    }
}

void RealFileOps::WriteFile(const QString& path, const QByteArray& bytes, WriteRules rules) {
    if (rules.replaceLink && QFileInfo(path).isSymLink()) {
        QFile link(path);
        if (!link.remove()) Fail(CannotCreateFileText(path, link.errorString()));
    }
    // QSaveFile writes a temporary file beside the target and renames it over the target on
    // commit, so a failed or interrupted write leaves the old file as it was. It follows a link
    // at the path and writes its target.
    QSaveFile file(path);
    file.setDirectWriteFallback(rules.inPlaceFallback);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        Fail(CannotCreateFileText(path, file.errorString()));
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        // A write that stops part-way sets no error on the device; the system's errno tells why.
        const int code = errno;
        const QString reason = file.error() == QFileDevice::NoError && code != 0
                                   ? QString::fromLocal8Bit(std::strerror(code))
                                   : file.errorString();
        file.cancelWriting();
        Fail(CannotCreateFileText(path, reason));
    }
    if (!file.commit()) Fail(CannotCreateFileText(path, file.errorString()));
}

}  // namespace tarnwick
