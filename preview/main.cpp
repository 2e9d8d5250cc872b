// tarnwick-preview PAGE: shows one saved page in a window of 513 x 600 at (20, 20), without menu,
// address, tool or status bar. The main window starts one of these per preview, detached.
// tarnwick-preview --live SERVER: the live preview, showing what the editor at SERVER sends; the
// editor hands it its token in the environment. It ends when the editor goes away.
#include <QApplication>
#include <QSettings>
#include <csignal>
#include <cstdio>

#include "live/live_protocol.h"
#include "preview/device_frame.h"
#include "preview/live_window.h"
#include "preview/preview_window.h"
#include "preview/project_scheme.h"
#include "preview/webengine_env.h"

int main(int argc, char* argv[]) {
    // The error output is a pipe to the main program, which may end first: a write then fails
    // instead of ending the preview.
    std::signal(SIGPIPE, SIG_IGN);
    tarnwick::PrepareWebEngineEnvironment();
    tarnwick::RegisterProjectScheme();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarnwick-preview"));

    // The device chosen last, in the program's own settings file.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tarnwick"),
                       QStringLiteral("Tarnwick"));
    const QStringList args = QApplication::arguments();
    using tarnwick::PreviewWindow;
    const QRect place(PreviewWindow::kLeft, PreviewWindow::kTop, PreviewWindow::kWidth,
                      PreviewWindow::kHeight);
    if (args.size() == 3 && args.at(1) == QLatin1String("--live")) {
        const QByteArray token = qgetenv(tarnwick::live::kTokenVariable);
        qunsetenv(tarnwick::live::kTokenVariable);
        tarnwick::LivePreviewWindow window(args.at(2), token);
        window.RecordTimings(qEnvironmentVariableIsSet("TARNWICK_PREVIEW_TIMINGS"));
        QObject::connect(&window, &tarnwick::LivePreviewWindow::EditorGone, &app,
                         &QApplication::quit, Qt::QueuedConnection);
        tarnwick::DeviceFrame frame(&window, &settings);
        frame.ShowAt(place);
        return app.exec();
    }
    if (args.size() != 2) {
        std::fputs("usage: tarnwick-preview PAGE\n       tarnwick-preview --live SERVER\n", stderr);
        return 2;
    }
    PreviewWindow window(args.at(1));
    tarnwick::DeviceFrame frame(&window, &settings);
    frame.ShowAt(place);
    return app.exec();
}
