// What the live preview shows: the page and where its files come from, as the next save would
// make them. The editor's side provides it; the live preview reads it once per page it sends.
#pragma once

#include <QByteArray>
#include <QString>

namespace tarnwick {

class PageSource {
  public:
    virtual ~PageSource() = default;
    // The bytes of index.html as the next save would write them.
    virtual QByteArray PageBytes() const = 0;
    // The folder the page's files (its html/ among them) are served from.
    virtual QString Folder() const = 0;
};

}  // namespace tarnwick
