// tarnwick-preview PAGE: shows one saved page in a window of 513 x 600 at (20, 20), without menu,
// address, tool or status bar. The main window starts one of these per preview, detached.
#include <QApplication>
#include <csignal>
#include <cstdio>

#include "preview_window.h"
#include "webengine_env.h"

int main(int argc, char* argv[]) {
    // The error output is a pipe to the main program, which may end first: a write then fails
    // instead of ending the preview.
    std::signal(SIGPIPE, SIG_IGN);
    tarnwick::PrepareWebEngineEnvironment();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarnwick-preview"));

    const QStringList args = QApplication::arguments();
    if (args.size() != 2) {
        std::fputs("usage: tarnwick-preview PAGE\n", stderr);
        return 2;
    }
    using tarnwick::PreviewWindow;
    PreviewWindow window(args.at(1));
    window.resize(PreviewWindow::kWidth, PreviewWindow::kHeight);
    window.move(PreviewWindow::kLeft, PreviewWindow::kTop);
    window.show();
    return app.exec();
}
