// What the program asks of the desktop outside its own window.
#pragma once

#include <QString>
#include <QUrl>

namespace tarnwick {

// Opens a web address in the default browser; the outcome is not reported.
class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    virtual void Open(const QUrl& url) = 0;
};

// The system clipboard, plain text only.
class Clipboard {
  public:
    virtual ~Clipboard() = default;
    virtual void SetText(const QString& text) = 0;
    virtual QString Text() const = 0;
};

}  // namespace tarnwick
