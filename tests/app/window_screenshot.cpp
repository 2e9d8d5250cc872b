// window_screenshot OUT.png: shows the main window as the program does and saves a picture of it
// as the X server shows it, once it is on screen and painted. Exit status 0 when saved, 1 when the
// picture could not be saved, 2 when the window never showed. Run under Xvfb
// (window_screenshot.sh).
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_screenshot OUT.png\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    tarnwick::SetApplicationTitle();
    tarnwick::Platform platform;  // nothing is clicked
    tarnwick::TForm1 window(platform);
    window.show();

    QTimer poll;
    int rounds = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWindow* handle = window.windowHandle();
        if (!handle || !handle->isExposed()) return;
        // Exposed: give the first paint and its flush a few rounds of the event loop.
        if (++rounds < 5) return;
        poll.stop();
        const QPixmap shot = handle->screen()->grabWindow(window.winId());
        const bool saved = !shot.isNull() && shot.save(path, "PNG");
        std::fprintf(stderr, "window_screenshot: %s %s\n", qPrintable(path),
                     saved ? "saved" : "FAILED");
        QCoreApplication::exit(saved ? 0 : 1);
    });
    poll.start(50);
    QTimer::singleShot(20000, &window, [] {
        std::fprintf(stderr, "window_screenshot: the window never showed\n");
        QCoreApplication::exit(2);
    });
    return app.exec();
}
