// Settings Qt WebEngine needs on these machines, applied before the QApplication is made.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace tarnwick {

inline void PrepareWebEngineEnvironment() {
#ifdef Q_OS_UNIX
    // Chromium refuses to start as root with its sandbox on. Only then is the sandbox turned off.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
    // No GPU here, and a preview needs none.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--disable-gpu")) {
        if (!flags.isEmpty()) flags += ' ';
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + "--disable-gpu");
    }
}

}  // namespace tarnwick
