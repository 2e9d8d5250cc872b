// window_screenshot OUT.png [CONTROL...] [--menu]: shows the main window as the program does (in
// the language TARNWICK_LANG or the system names) and saves a picture of it as the X server shows
// it, once it is on screen and painted. Before the picture, each CONTROL (a button's designer name)
// is clicked in turn, and --menu opens the tools menu; the picture then covers the screen around
// the window. Exit status 0 when saved, 1 when the picture could not be saved, 2 when the window
// never showed or a control is missing. Run under Xvfb (window_screenshot.sh).
#include <QAbstractButton>
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <cstdio>

#include "app/main_window.h"
#include "app/translations.h"
#include "tests/fakes/fake_platform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_screenshot OUT.png [CONTROL...] [--menu]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    tarnwick::SetApplicationTitle();
    const tarnwick::InterfaceLanguage language(
        tarnwick::InterfaceLocale({}, qEnvironmentVariable("TARNWICK_LANG")));
    tarnwick::FakePlatform fakes;  // nothing that reaches the platform is clicked
    const tarnwick::Platform platform = fakes.Get();
    tarnwick::TForm1 window(platform);
    window.show();
    bool menu = false;
    for (int i = 2; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        if (name == QLatin1String("--menu")) {
            menu = true;
            continue;
        }
        auto* button = window.findChild<QAbstractButton*>(name);
        if (!button) {
            std::fprintf(stderr, "window_screenshot: no control %s\n", argv[i]);
            return 2;
        }
        button->click();
    }
    if (menu) {
        auto* tools = window.findChild<QToolButton*>(QStringLiteral("sSpeedButton23"));
        QTimer::singleShot(300, tools, &QToolButton::showMenu);
    }

    QTimer poll;
    int rounds = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWindow* handle = window.windowHandle();
        if (!handle || !handle->isExposed()) return;
        // Exposed: give the first paint and its flush a few rounds of the event loop.
        if (++rounds < (menu ? 15 : 5)) return;
        poll.stop();
        // With the menu open, the screen around the window: the menu is a window of its own.
        const QRect frame = window.frameGeometry().adjusted(-40, -40, 40, 120);
        const QPixmap shot = menu ? handle->screen()->grabWindow(0, frame.x(), frame.y(),
                                                                 frame.width(), frame.height())
                                  : handle->screen()->grabWindow(window.winId());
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
