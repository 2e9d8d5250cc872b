/*
 * Keeps one editor session per running program in a state folder. Claim takes a lock file beside
 * the newest session file no other program holds, or beside a new UUID-named one, and keeps that
 * lock for the store's life. Load reads the claimed file through ParseSessionFile, and the static
 * Write puts bytes from SessionFileBytes in place whole. A file is a fixed header line, one
 * compact JSON line of state that includes the text's byte count, then the raw text.
 */
#include "project/session_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QUuid>
#include <algorithm>
#include <climits>

namespace tarnwick {

namespace {

constexpr char kHeader[] = "tarnwick-session 1\n";
constexpr char kSuffix[] = ".session";

QString LockPath(const QString& sessionPath) {
    return sessionPath + QStringLiteral(".lock");
}

}  // namespace

// Compact JSON escapes line breaks inside strings, so the state stays on one line and the parser
// can end it at the first '\n'.
QByteArray SessionFileBytes(const SessionData& data) {
    QJsonObject state{{QStringLiteral("anchor"), data.anchor},
                      {QStringLiteral("caret"), data.caret},
                      {QStringLiteral("firstLine"), data.firstLine},
                      {QStringLiteral("pagePath"), data.pagePath},
                      {QStringLiteral("folder"), data.folder},
                      {QStringLiteral("nextSaveWithoutBreak"), data.nextSaveWithoutBreak},
                      {QStringLiteral("unsaved"), data.unsaved},
                      {QStringLiteral("textBytes"), qint64(data.text.size())}};
    QByteArray bytes = kHeader;
    bytes += QJsonDocument(state).toJson(QJsonDocument::Compact);
    bytes += '\n';
    // One reservation keeps a large text from being copied through several reallocations.
    bytes.reserve(bytes.size() + data.text.size());
    bytes += data.text;
    return bytes;
}

std::optional<SessionData> ParseSessionFile(const QByteArray& bytes) {
    const QByteArrayView header(kHeader);
    if (!bytes.startsWith(header)) return std::nullopt;
    // The header itself ends in '\n', so the search starts after it and finds the end of the JSON
    // line.
    const qsizetype lineEnd = bytes.indexOf('\n', header.size());
    if (lineEnd < 0) return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc =
        QJsonDocument::fromJson(bytes.mid(header.size(), lineEnd - header.size()), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    const QJsonObject state = doc.object();
    const QJsonValue length = state.value(QStringLiteral("textBytes"));
    const qsizetype textStart = lineEnd + 1;
    // The stored length must match the bytes after the JSON line exactly: for text "hi", textBytes
    // is 2 and two bytes must follow; a cut-off write or extra bytes fail here.
    if (!length.isDouble() || length.toInteger(-1) != bytes.size() - textStart) return std::nullopt;
    SessionData data;
    data.text = bytes.mid(textStart);
    // The editor keeps UTF-8 only; anything else is not a session this program wrote.
    if (!QUtf8StringView(data.text).isValidUtf8()) return std::nullopt;
    // Missing, fractional or non-numeric values read as 0, and numbers are held to 0..INT_MAX, so
    // -5 gives 0 and 3000000000 gives INT_MAX.
    auto integer = [&state](const char* key) {
        return int(std::clamp<qint64>(state.value(QLatin1String(key)).toInteger(0), 0, INT_MAX));
    };
    data.anchor = integer("anchor");
    data.caret = integer("caret");
    data.firstLine = integer("firstLine");
    // Absent keys give an empty path and folder and false flags.
    data.pagePath = state.value(QStringLiteral("pagePath")).toString();
    data.folder = state.value(QStringLiteral("folder")).toString();
    data.nextSaveWithoutBreak = state.value(QStringLiteral("nextSaveWithoutBreak")).toBool();
    data.unsaved = state.value(QStringLiteral("unsaved")).toBool();
    return data;
}

QString DefaultStateFolder() {
    // Qt 6.4 has no StateLocation for QStandardPaths; the XDG rule by hand.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is ignored, as the XDG rule requires: "state" gives
    // ~/.local/state/tarnwick.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/tarnwick");
}

SessionStore::SessionStore(QString folder) : folder_(std::move(folder)) {}

// Destroying lock_ releases the lock, so another program can claim this session afterwards.
SessionStore::~SessionStore() = default;

bool SessionStore::Claim(QString* why) {
    if (!QDir().mkpath(folder_)) {
        if (why) *why = QDir::toNativeSeparators(folder_);
        return false;
    }
    QFile::setPermissions(folder_,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QFileInfoList sessions =
        QDir(folder_).entryInfoList({QStringLiteral("*") + QLatin1String(kSuffix)}, QDir::Files,
                                    QDir::Time);  // the newest first
    auto tryPath = [this](const QString& path) {
        auto lock = std::make_unique<QLockFile>(LockPath(path));
        // A lock is stale only when its program is gone, however long a program runs.
        lock->setStaleLockTime(0);
        // A zero timeout means no waiting: a session another running program holds is skipped at
        // once; a taken lock stays in lock_ until the store is destroyed.
        if (!lock->tryLock(0)) return false;
        lock_ = std::move(lock);
        path_ = path;
        return true;
    };
    for (const QFileInfo& session : sessions)
        if (tryPath(session.absoluteFilePath())) return true;
    // Only the lock is taken for a new session; its file does not exist yet, so Load finds none
    // and returns nothing.
    const QString fresh = QDir(folder_).filePath(
        QStringLiteral("session-%1%2")
            .arg(QUuid::createUuid().toString(QUuid::WithoutBraces), QLatin1String(kSuffix)));
    if (tryPath(fresh)) return true;
    if (why) *why = QDir::toNativeSeparators(LockPath(fresh));
    return false;
}

std::optional<SessionData> SessionStore::Load(QString* movedTo) {
    QFile file(path_);
    // No claimed path, or a new session with no file yet: nothing to restore and nothing moved
    // aside.
    if (path_.isEmpty() || !file.exists()) return std::nullopt;
    std::optional<SessionData> data;
    if (file.open(QIODevice::ReadOnly)) data = ParseSessionFile(file.readAll());
    file.close();
    if (data) return data;
    // Kept for the user to look at, out of the way of the next start.
    const QString aside =
        path_ + QStringLiteral(".damaged-") +
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"));
    // A file that could not be opened or parsed ends here; if the rename fails it is deleted, so
    // the next start does not meet it again.
    if (!QFile::rename(path_, aside)) QFile::remove(path_);
    if (movedTo) *movedTo = aside;
    return std::nullopt;
}

bool SessionStore::Write(const QString& path, const QByteArray& bytes, QString* why) {
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces `path` only on commit, so any early return
    // leaves the old file as it was.
    if (!file.open(QIODevice::WriteOnly)) {
        if (why) *why = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        if (why) *why = file.errorString();
        return false;
    }
    // The folder is the user's alone already; the file too (later writes keep its mode).
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

}  // namespace tarnwick
