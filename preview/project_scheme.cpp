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

ProjectFile ResolveProjectFile(const QString& root, const QUrl& url) {
    const ProjectFile refused{ProjectFile::Refused, {}};
    if (url.scheme() != QLatin1String(kProjectScheme) ||
        url.host().compare(QLatin1String(kProjectHost), Qt::CaseInsensitive) != 0 ||
        url.port() != -1 || !url.userInfo().isEmpty() || root.isEmpty())
        return refused;
    // Decode the path ourselves, once: "%2e%2e", "%2F" and "%5C" are judged as what they name.
    const QByteArray encoded = url.path(QUrl::FullyEncoded).toUtf8();
    const QString path = QString::fromUtf8(QByteArray::fromPercentEncoding(encoded));
    if (!path.startsWith(u'/') || path.contains(u'\\') || path.contains(QChar(0))) return refused;
    const QStringList segments = path.mid(1).split(u'/');
    for (const QString& s : segments) {
        if (s.isEmpty() || s == u"." || s == u"..") return refused;
#ifdef Q_OS_WIN
        if (s.contains(u':')) return refused;  // a drive or a stream name
#endif
    }
    const QString rootPath = QFileInfo(root).canonicalFilePath();
    if (rootPath.isEmpty()) return {ProjectFile::NotFound, {}};
    const QFileInfo file(rootPath + QLatin1Char('/') + segments.join(u'/'));
    const QString real = file.canonicalFilePath();  // empty when missing
    if (real.isEmpty()) {
        // A dangling link, or a missing file: say which without touching anything outside.
        return file.isSymLink() ? refused : ProjectFile{ProjectFile::NotFound, {}};
    }
    const QString inside = rootPath.endsWith(u'/') ? rootPath : rootPath + QLatin1Char('/');
    if (!real.startsWith(inside)) return refused;  // a link that leads out
    if (!QFileInfo(real).isFile()) return {ProjectFile::NotFound, {}};
    return {ProjectFile::Found, real};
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
    const ProjectFile file = ResolveProjectFile(root_, url);
    if (file.outcome == ProjectFile::Refused) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    auto* device = new QFile(file.path, job);
    if (file.outcome == ProjectFile::NotFound || !device->open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    const QString type = mimes.mimeTypeForFile(file.path, QMimeDatabase::MatchExtension).name();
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
