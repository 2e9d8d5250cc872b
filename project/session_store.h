// The kept session: what the editor held when the program last ran (text, selection, first line on
// screen, save target), kept in the desktop's state folder so that closing or a crash loses
// nothing. Each running program holds its own session file through a lock file beside it.
#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>

namespace tarnwick {

struct SessionData {
    QByteArray text{};  // the document's UTF-8, byte for byte
    int anchor = 0;     // selection, UTF-16 indexes
    int caret = 0;
    int firstLine = 0;   // first document line on screen
    QString pagePath{};  // the save target; empty before a first save
    QString folder{};
    bool nextSaveWithoutBreak = false;
    bool unsaved = false;  // the text differs from the page last saved or opened
    bool operator==(const SessionData&) const = default;
};

// The file's bytes: a header line, one line of JSON with the state and the text's length, then
// the text itself. Parse returns nothing for anything else (a damaged or foreign file).
QByteArray SessionFileBytes(const SessionData& data);
std::optional<SessionData> ParseSessionFile(const QByteArray& bytes);

// `$XDG_STATE_HOME/tarnwick`, else `~/.local/state/tarnwick`.
QString DefaultStateFolder();

class SessionStore {
  public:
    explicit SessionStore(QString folder);
    ~SessionStore();

    // Takes the most recently written session no running program holds, else starts a new one.
    // False when the folder cannot be made or no lock can be taken; `why` then says why.
    bool Claim(QString* why = nullptr);
    QString Path() const { return path_; }

    // The claimed session. A file that cannot be read or parsed is moved aside: `movedTo` names
    // where, and nothing is returned.
    std::optional<SessionData> Load(QString* movedTo = nullptr);

    // Writes all or nothing, readable by the user alone. Safe from any thread, one at a time.
    static bool Write(const QString& path, const QByteArray& bytes, QString* why = nullptr);

  private:
    QString folder_;
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace tarnwick
