// render_starters TOOLS_HTML_DIR STARTERS_DIR: the picture of every starter listed in
// STARTERS_DIR/index.txt, as the framework enhances it in the browser engine: each is saved as a
// page beside the framework files, shown in a phone-sized view offscreen, and grabbed into
// STARTERS_DIR/<id>.<language>.png. Used at build time only.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <cstdio>

#include "platform/starters.h"
#include "preview/webengine_env.h"
#include "project/page_format.h"
#include "snippets/errors.h"

namespace {

// The phone the pictures are taken on, in CSS pixels, and the pictures' own size.
constexpr int kWidth = 360, kHeight = 640;
constexpr int kPictureWidth = 180;

void Pause(int ms) {
    QEventLoop pause;
    QTimer::singleShot(ms, &pause, &QEventLoop::quit);
    pause.exec();
}

bool PageReady(QWebEnginePage& page) {
    bool ready = false, done = false;
    page.runJavaScript("!!(window.jQuery && jQuery.mobile && $('.ui-page-active').length === 1)",
                       [&](const QVariant& v) {
                           ready = v.toBool();
                           done = true;
                       });
    for (int i = 0; i < 100 && !done; ++i) Pause(20);
    return ready;
}

bool Render(QWebEngineView& view, const QString& pagePath, const QString& picturePath) {
    QEventLoop loaded;
    bool ok = false;
    const auto connection =
        QObject::connect(&view, &QWebEngineView::loadFinished, &loaded, [&](bool result) {
            ok = result;
            loaded.quit();
        });
    QTimer::singleShot(30000, &loaded, &QEventLoop::quit);
    view.load(QUrl::fromLocalFile(pagePath));
    loaded.exec();
    QObject::disconnect(connection);
    if (!ok) return false;
    QElapsedTimer clock;
    clock.start();
    while (!PageReady(*view.page()))
        if (clock.elapsed() > 20000) return false;
    Pause(400);  // the framework's last touches (fixed toolbars, a short fade)
    const QImage shot = view.grab().toImage();
    return shot.scaledToWidth(kPictureWidth, Qt::SmoothTransformation).save(picturePath, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    tarnwick::PrepareWebEngineEnvironment();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: render_starters TOOLS_HTML_DIR STARTERS_DIR\n", stderr);
        return 2;
    }
    const QString toolsHtml = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString startersDir = QString::fromLocal8Bit(argv[2]);
    QTemporaryDir work;
    // The page refers to html/css and html/js beside itself, as in a saved project.
    if (!work.isValid() || !QFile::link(toolsHtml, work.filePath("html"))) {
        std::fputs("render_starters: cannot make a working folder\n", stderr);
        return 1;
    }
    QWebEngineView view;
    view.resize(kWidth, kHeight);
    view.show();
    int rendered = 0;
    for (const QString& language : {QStringLiteral("zh"), QStringLiteral("en")}) {
        for (const tarnwick::Starter& starter : tarnwick::LoadStarters(startersDir, language)) {
            const QString page = work.filePath(starter.id + "." + language + ".html");
            QFile file(page);
            try {
                if (!file.open(QIODevice::WriteOnly) ||
                    file.write(tarnwick::PageFileBytes(starter.Text(), tarnwick::SaveKind::Later)) <
                        0)
                    throw std::runtime_error("cannot write");
            } catch (const std::exception&) {
                std::fprintf(stderr, "render_starters: cannot save %s\n", qPrintable(page));
                return 1;
            }
            file.close();
            const QString picture =
                QStringLiteral("%1/%2.%3.png").arg(startersDir, starter.id, language);
            if (!Render(view, page, picture)) {
                std::fprintf(stderr, "render_starters: %s did not show\n", qPrintable(page));
                return 1;
            }
            ++rendered;
        }
    }
    if (rendered == 0) {
        std::fputs("render_starters: no starters listed\n", stderr);
        return 1;
    }
    return 0;
}
