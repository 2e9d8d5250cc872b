// The real web-address opener and clipboard.
#pragma once

#include <QString>

#include "platform/shell.h"

namespace tarnwick {

// QDesktopServices::openUrl; its result is not looked at.
class QtUrlOpener : public UrlOpener {
  public:
    void Open(const QUrl& url) override;
};

// The application clipboard, as text/plain.
class QtClipboard : public Clipboard {
  public:
    void SetText(const QString& text) override;
    QString Text() const override;
};

}  // namespace tarnwick
