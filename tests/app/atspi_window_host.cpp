// The main window for the screen-reader test, on fakes of the outside world: it runs until it is
// closed or the number of seconds given as its argument has passed.
#include <QApplication>
#include <QTimer>
#include <cstdlib>

#include "app/main_window.h"
#include "tests/fakes/fake_platform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tarnwick::SetApplicationTitle();
    tarnwick::FakePlatform fakes;
    const tarnwick::Platform platform = fakes.Get();
    tarnwick::TForm1 window(platform);
    window.show();
    QTimer::singleShot((argc > 1 ? std::atoi(argv[1]) : 60) * 1000, &app, &QApplication::quit);
    return app.exec();
}
