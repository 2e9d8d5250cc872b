// The starter pages shipped with the program: small complete apps to begin from, each one page
// file's editor text with a name, a one-line summary and a picture of it. They are built at build
// time from recipes (starters/) into a folder found through ProgramFiles::StartersDir():
//   index.txt            id TAB language TAB name TAB summary, one line per starter and language
//   <id>.<language>.txt  the editor text, UTF-8
//   <id>.<language>.png  its picture, enhanced in the browser engine (where it was rendered)
#pragma once

#include <QList>
#include <QString>

namespace tarnwick {

struct Starter {
    QString id;
    QString name;
    QString summary;
    QString textPath;
    QString picturePath;  // empty when no picture was shipped

    // The editor text; throws UserError when the file cannot be read or is not UTF-8.
    QString Text() const;
};

// "en" for the English interface, "zh" otherwise.
QString StarterLanguage();

// The starters of `language` listed in `dir`'s index, in its order; those whose text file is
// missing are left out. Empty when there is no index.
QList<Starter> LoadStarters(const QString& dir, const QString& language);

}  // namespace tarnwick
