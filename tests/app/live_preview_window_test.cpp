// The live preview as the user sees it, under Xvfb: "实时预览" from the tools menu starts the real
// preview program, and a widget inserted afterwards shows in it, enhanced by the framework,
// without a save. Lives in the build folder, beside tools/html and tarnwick-preview.
#include <gtest/gtest.h>
#include <signal.h>

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <functional>

#include "app/main_window.h"
#include "editor/code_editor.h"
#include "live/live_preview.h"
#include "platform/qt_preview_launcher.h"
#include "tests/fakes/fake_platform.h"
#include "tests/support/qt_test_app.h"

namespace tarnwick {
namespace {

bool Until(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

QImage Screen() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

TEST(LivePreviewWindow, AnInsertedWidgetShowsEnhancedWithoutASave) {
    qputenv("TARNWICK_PREVIEW_TIMINGS", "1");  // the preview reports when the framework is done
    TestApp();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under tests/support/run_on_xvfb.sh";
    FakePlatform fakes;
    QtPreviewLauncher launcher(QtPreviewLauncher::DefaultProgram());
    const Platform platform = fakes.Get({.liveLauncher = &launcher});
    TForm1 form(platform);  // not shown: the screen holds the preview alone

    struct Shown {
        qint64 serial;
        QJsonObject times;
    };
    std::vector<Shown> shown;
    QObject::connect(&form.Live(), &LivePreview::PageShown, [&](qint64 serial, const QString& t) {
        shown.push_back({serial, QJsonDocument::fromJson(t.toUtf8()).object()});
    });
    form.findChild<QAction*>("N6")->trigger();
    ASSERT_TRUE(Until([&] { return !shown.empty(); }, 60000)) << "the live preview never showed";
    EXPECT_TRUE(fakes.errorBox.shown.isEmpty());

    // The header page's insert button, as a user presses it.
    form.findChild<QToolButton*>("sSpeedButton4")->click();
    form.findChild<QPushButton*>("sBitBtn4")->click();
    ASSERT_TRUE(form.Editor().Text().contains("data-role=\"header\""));
    const qint64 inserted = shown.back().serial + 1;
    ASSERT_TRUE(Until([&] { return shown.back().serial >= inserted; }, 20000))
        << "the insertion never reached the preview";
    EXPECT_TRUE(shown.back().times.contains("shown")) << "the framework did not show the page";

    // The framework's light header bar (#e9e9e9) at the top of the 513 x 600 window at (20, 20).
    const QPoint header(20 + 256, 20 + 8);
    QImage shot;
    Until(
        [&] {
            shot = Screen();
            return shot.pixel(header) == qRgb(0xe9, 0xe9, 0xe9);
        },
        10000);
    EXPECT_EQ(QColor(shot.pixel(header)).name(), "#e9e9e9") << "no enhanced header on screen";
    if (qEnvironmentVariableIsSet("TARNWICK_LIVE_SHOT"))
        shot.save(qEnvironmentVariable("TARNWICK_LIVE_SHOT"));
    EXPECT_TRUE(QDir(QCoreApplication::applicationDirPath()).entryList({"index.html"}).isEmpty());

    // Pressed again: the same window, no second program.
    form.findChild<QAction*>("N6")->trigger();
    EXPECT_TRUE(form.Live().Following());
}

}  // namespace
}  // namespace tarnwick
