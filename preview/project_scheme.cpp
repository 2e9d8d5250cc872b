#include "preview/project_scheme.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <optional>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <linux/openat2.h>
#include <sys/syscall.h>

#include <climits>
#endif

namespace tarnwick {

void RegisterProjectScheme() {
    QWebEngineUrlScheme scheme(kProjectScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setDefaultPort(QWebEngineUrlScheme::PortUnspecified);
    // A secure context like a local file; CORS-enabled so that the framework's ajax page loads
    // (same origin) may use it. No LocalScheme / LocalAccessAllowed: the page gets no file access.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QUrl ProjectUrl(const QString& relative) {
    QUrl url;
    url.setScheme(QString::fromLatin1(kProjectScheme));
    url.setHost(QString::fromLatin1(kProjectHost));
    url.setPath(QLatin1Char('/') + relative, QUrl::DecodedMode);
    return url;
}

namespace {

// The "/"-separated path a request names inside the folder, or nothing when it is refused. The
// path is decoded here, once: "%2e%2e", "%2F" and "%5C" are judged as what they name.
std::optional<QStringList> RequestedSegments(const QUrl& url) {
    if (url.scheme() != QLatin1String(kProjectScheme) ||
        url.host().compare(QLatin1String(kProjectHost), Qt::CaseInsensitive) != 0 ||
        url.port() != -1 || !url.userInfo().isEmpty())
        return std::nullopt;
    const QByteArray encoded = url.path(QUrl::FullyEncoded).toUtf8();
    const QString path = QString::fromUtf8(QByteArray::fromPercentEncoding(encoded));
    if (!path.startsWith(u'/') || path.contains(u'\\') || path.contains(QChar(0)))
        return std::nullopt;
    const QStringList segments = path.mid(1).split(u'/');
    for (const QString& s : segments) {
        if (s.isEmpty() || s == u"." || s == u"..") return std::nullopt;
#ifdef Q_OS_WIN
        if (s.contains(u':')) return std::nullopt;  // a drive or a stream name
#endif
    }
    return segments;
}

QString WithSlash(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + QLatin1Char('/');
}

ProjectFile Outcome(ProjectFile::Outcome outcome) {
    return {outcome, {}, {}};
}

#ifdef Q_OS_UNIX
// One descriptor, closed when dropped.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }
    explicit operator bool() const { return fd_ >= 0; }

  private:
    int fd_;
};

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Hands `fd`, open for reading, over to a QFile.
std::unique_ptr<QFile> FileOf(Descriptor& fd) {
    auto file = std::make_unique<QFile>();
    if (!file->open(fd.Get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return nullptr;
    fd.Release();
    return file;
}
#endif

#ifdef Q_OS_LINUX
// The path of the file a descriptor holds, as the kernel names it now.
QString RealPath(int fd) {
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    QByteArray target(PATH_MAX, '\0');
    const ssize_t n = ::readlink(link.constData(), target.data(), size_t(target.size()));
    if (n <= 0 || n >= target.size()) return {};
    return QFile::decodeName(target.left(n));
}

// A handle on `relative` under `root` that reads nothing and opens no device or FIFO (O_PATH),
// resolved by the kernel without leaving `root` where it can. openat2 refuses a link that leads
// out and also one with an absolute target, even an inside one; those, and kernels without
// openat2, take a plain resolution, judged afterwards by the handle's real path like any other.
int OpenHandle(int root, const QByteArray& relative, bool beneath) {
    if (beneath) {
        open_how how{};
        how.flags = O_PATH | O_CLOEXEC;
        how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
        const long fd = ::syscall(SYS_openat2, root, relative.constData(), &how, sizeof how);
        if (fd >= 0 || (errno != ENOSYS && errno != EPERM && errno != EXDEV && errno != EAGAIN))
            return int(fd);
    }
    return ::openat(root, relative.constData(), O_PATH | O_CLOEXEC);
}

ProjectFile OpenInside(const QString& root, const QStringList& segments, bool anywhere) {
    const Descriptor folder(
        ::open(QFile::encodeName(root).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    const QString rootPath = folder ? RealPath(folder.Get()) : QString();
    if (rootPath.isEmpty()) return Outcome(ProjectFile::NotFound);
    const QByteArray relative = QFile::encodeName(segments.join(u'/'));
    Descriptor handle(OpenHandle(folder.Get(), relative, !anywhere));
    if (!handle) {
        // A dangling link could lead anywhere; a missing file is only missing.
        if (errno == ELOOP) return Outcome(ProjectFile::Refused);
        struct stat st;
        const bool link =
            ::fstatat(folder.Get(), relative.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISLNK(st.st_mode);
        return Outcome(link && !anywhere ? ProjectFile::Refused : ProjectFile::NotFound);
    }
    const QString real = RealPath(handle.Get());
    if (real.isEmpty()) return Outcome(ProjectFile::NotFound);
    if (!anywhere && !real.startsWith(WithSlash(rootPath))) return Outcome(ProjectFile::Refused);
    struct stat seen;
    if (::fstat(handle.Get(), &seen) != 0 || !S_ISREG(seen.st_mode))
        return Outcome(ProjectFile::NotFound);
    // Reopening the handle through /proc opens the very file judged above, whatever its name
    // names by now.
    const QByteArray again = "/proc/self/fd/" + QByteArray::number(handle.Get());
    Descriptor readable(::open(again.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened;
    if (!readable || ::fstat(readable.Get(), &opened) != 0 || !SameFile(seen, opened))
        return Outcome(ProjectFile::NotFound);
    std::unique_ptr<QFile> file = FileOf(readable);
    if (!file) return Outcome(ProjectFile::NotFound);
    return {ProjectFile::Found, real, std::move(file)};
}
#else
// Without O_PATH: the path is judged first, as before, and then the file opened is held against
// the one judged (the same device and file number, a regular file), so that a swap in between
// is caught. O_NONBLOCK keeps a FIFO swapped in from blocking the open.
ProjectFile OpenInside(const QString& root, const QStringList& segments, bool anywhere) {
    const QString rootPath = QFileInfo(root).canonicalFilePath();
    if (rootPath.isEmpty()) return Outcome(ProjectFile::NotFound);
    const QFileInfo named(rootPath + QLatin1Char('/') + segments.join(u'/'));
    const QString real = named.canonicalFilePath();  // empty when missing
    if (real.isEmpty())
        return Outcome(named.isSymLink() && !anywhere ? ProjectFile::Refused
                                                      : ProjectFile::NotFound);
    if (!anywhere && !real.startsWith(WithSlash(rootPath))) return Outcome(ProjectFile::Refused);
#ifdef Q_OS_UNIX
    struct stat seen;
    const QByteArray native = QFile::encodeName(real);
    if (::stat(native.constData(), &seen) != 0 || !S_ISREG(seen.st_mode))
        return Outcome(ProjectFile::NotFound);
    Descriptor readable(
        ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
    struct stat opened;
    if (!readable || ::fstat(readable.Get(), &opened) != 0 || !SameFile(seen, opened))
        return Outcome(ProjectFile::NotFound);
    std::unique_ptr<QFile> file = FileOf(readable);
#else
    if (!QFileInfo(real).isFile()) return Outcome(ProjectFile::NotFound);
    auto file = std::make_unique<QFile>(real);
    if (!file->open(QIODevice::ReadOnly)) file.reset();
#endif
    if (!file) return Outcome(ProjectFile::NotFound);
    return {ProjectFile::Found, real, std::move(file)};
}
#endif

}  // namespace

ProjectFile OpenProjectFile(const QString& root, const QUrl& url, const QString& pageLink) {
    const std::optional<QStringList> segments = RequestedSegments(url);
    if (!segments || root.isEmpty()) return Outcome(ProjectFile::Refused);
    const bool anywhere = !pageLink.isEmpty() && *segments == QStringList{pageLink};
    return OpenInside(root, *segments, anywhere);
}

ProjectSchemeHandler::ProjectSchemeHandler(QObject* parent) : QWebEngineUrlSchemeHandler(parent) {}

void ProjectSchemeHandler::SetRoot(const QString& folder) {
    root_ = folder;
}

void ProjectSchemeHandler::SetPage(const QString& name, const QByteArray& bytes) {
    pageName_ = name;
    pageBytes_ = bytes;
}

void ProjectSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    if (job->requestMethod() != "GET") {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    const QUrl url = job->requestUrl();
    static const QMimeDatabase mimes;
    if (!pageName_.isEmpty() && url.scheme() == QLatin1String(kProjectScheme) &&
        url.host() == QLatin1String(kProjectHost) && url.path() == u'/' + pageName_) {
        auto* buffer = new QBuffer(job);
        buffer->setData(pageBytes_);
        buffer->open(QIODevice::ReadOnly);
        job->reply("text/html", buffer);
        return;
    }
    ProjectFile file = OpenProjectFile(root_, url, pageLink_);
    if (file.outcome == ProjectFile::Refused) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    if (file.outcome == ProjectFile::NotFound) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // The type follows the name asked for, as a web server's does: a link keeps its own name's
    // type, and the page link's target is shown as the page it stands for.
    const QString name = QString::fromUtf8(
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toUtf8()).split('/').last());
    const QString type = mimes.mimeTypeForFile(name, QMimeDatabase::MatchExtension).name();
    if (!pageLink_.isEmpty() && name == pageLink_) {
        // The page link may name any regular file, /proc's endless ones too: the page is read
        // whole, up to the size a page may have.
        QByteArray bytes = file.file->read(kMaxShownPageBytes + 1);
        if (bytes.size() > kMaxShownPageBytes) {
            job->fail(QWebEngineUrlRequestJob::RequestFailed);
            return;
        }
        auto* buffer = new QBuffer(job);
        buffer->setData(std::move(bytes));
        buffer->open(QIODevice::ReadOnly);
        job->reply(type.toUtf8(), buffer);
        return;
    }
    QFile* device = file.file.release();
    device->setParent(job);
    job->reply(type.toUtf8(), device);
}

void ConfinePage(QWebEnginePage& page, ProjectSchemeHandler& handler) {
    for (QWebEngineSettings* settings : {page.settings(), page.profile()->settings()}) {
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    }
    QWebEngineProfile* profile = page.profile();
    if (profile->urlSchemeHandler(kProjectScheme) != &handler) {
        profile->removeUrlScheme(kProjectScheme);
        profile->installUrlSchemeHandler(kProjectScheme, &handler);
    }
}

}  // namespace tarnwick
