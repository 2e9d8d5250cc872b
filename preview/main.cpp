// tarnwick-preview PAGE: shows one saved page in a window of 513 x 600 at (20, 20), without menu,
// address, tool or status bar. The main window starts one of these per preview, detached.
// tarnwick-preview --live SERVER --token-fd N: the live preview, showing what the editor at SERVER
// sends; it introduces itself with the token the editor left in descriptor N, a pipe inherited
// from the editor that only this program holds. It ends when the editor goes away.
#include <QApplication>
#include <csignal>
#include <cstdio>

#include "live/live_protocol.h"
#include "preview/live_window.h"
#include "preview/preview_window.h"
#include "preview/project_scheme.h"
#include "preview/webengine_env.h"

namespace {

#ifdef Q_OS_WIN
constexpr int kFirstTokenFd = 0;  // the token comes on the standard input there
#else
constexpr int kFirstTokenFd = 3;  // 0 to 2 are the standard streams
#endif

// The descriptor named by `text`, else -1.
int Descriptor(const char* text) {
    bool ok = false;
    const int fd = QByteArray(text).toInt(&ok);
    return ok && fd >= kFirstTokenFd ? fd : -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The token is read and its pipe closed first of all, before any thread could inherit it.
    QByteArray token;
    const bool live = argc == 5 && qstrcmp(argv[1], "--live") == 0 &&
                      qstrcmp(argv[3], "--token-fd") == 0 && Descriptor(argv[4]) >= 0;
    if (live) token = tarnwick::live::ReadToken(Descriptor(argv[4]));
    const QString server = live ? QString::fromLocal8Bit(argv[2]) : QString();
    // The error output is a pipe to the main program, which may end first: a write then fails
    // instead of ending the preview.
    std::signal(SIGPIPE, SIG_IGN);
    tarnwick::PrepareWebEngineEnvironment();
    tarnwick::RegisterProjectScheme();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarnwick-preview"));

    const QStringList args = QApplication::arguments();
    using tarnwick::PreviewWindow;
    if (live) {
        if (token.isEmpty()) {
            std::fputs("tarnwick-preview: no token in the descriptor given\n", stderr);
            return 2;
        }
        tarnwick::LivePreviewWindow window(server, token);
        window.RecordTimings(qEnvironmentVariableIsSet("TARNWICK_PREVIEW_TIMINGS"));
        QObject::connect(&window, &tarnwick::LivePreviewWindow::EditorGone, &app,
                         &QApplication::quit, Qt::QueuedConnection);
        window.resize(PreviewWindow::kWidth, PreviewWindow::kHeight);
        window.move(PreviewWindow::kLeft, PreviewWindow::kTop);
        window.show();
        return app.exec();
    }
    if (args.size() != 2) {
        std::fputs(
            "usage: tarnwick-preview PAGE\n       tarnwick-preview --live SERVER --token-fd N\n",
            stderr);
        return 2;
    }
    PreviewWindow window(args.at(1));
    window.resize(PreviewWindow::kWidth, PreviewWindow::kHeight);
    window.move(PreviewWindow::kLeft, PreviewWindow::kTop);
    window.show();
    return app.exec();
}
