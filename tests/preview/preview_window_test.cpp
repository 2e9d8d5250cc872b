// tarnwick-preview as the user sees it, under Xvfb: started by the real launcher on a saved page,
// its window stands at (20, 20), 513 x 600, shows the page styled by the framework, and shows a
// later save of the page by itself.
#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "editor/code_editor.h"
#include "platform/qt_preview_launcher.h"
#include "platform/real_file_ops.h"
#include "project/project.h"
#include "tests/fakes/fake_platform.h"
#include "tests/support/qt_test_app.h"

namespace tarnwick {
namespace {

// The bounding box of every pixel that is not the black of the empty screen.
QRect ShownArea(const QImage& screen) {
    QRect box;
    for (int y = 0; y < screen.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x)
            if (qGray(line[x]) > 8) box |= QRect(x, y, 1, 1);
    }
    return box;
}

// Grabs the whole screen until `done` holds for it or `ms` run out; returns the last picture.
QImage WaitForScreen(const std::function<bool(const QImage&)>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    QImage shot;
    while (clock.elapsed() < ms) {
        shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
            QImage::Format_RGB32);
        if (done(shot)) break;
        QEventLoop pause;
        QTimer::singleShot(200, &pause, &QEventLoop::quit);
        pause.exec();
    }
    return shot;
}

const QString kPage = QStringLiteral(
    "<div data-role=\"page\">\r\n"
    "    <div data-role=\"header\"%1>\r\n"
    "        <h1>预览 Preview</h1>\r\n"
    "    </div>\r\n"
    "    <div data-role=\"content\"><p>Tarnwick</p></div>\r\n"
    "</div>");

TEST(PreviewWindow, ShowsTheSavedPageAtItsPlaceAndFollowsLaterSaves) {
    TestApp();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under tests/support/run_on_xvfb.sh";
    QTemporaryDir dir;
    RealFileOps files;
    FakePlatform fakes;
    fakes.folderPicker.answer = dir.path();
    QtPreviewLauncher launcher(TARNWICK_PREVIEW_PROGRAM);
    const Platform platform = fakes.Get({.files = &files, .previewLauncher = &launcher});
    CodeEditor editor;
    SaveState fields;
    Project output(editor, fields, platform, TARNWICK_TOOLS_HTML_DIR);

    editor.SetSelText(kPage.arg(QString()));
    output.Preview();
    ASSERT_EQ(fakes.questionBox.asked.size(), 1);
    ASSERT_GT(launcher.LastPid(), 0);
    const qint64 pid = launcher.LastPid();

    const QRect window(20, 20, 513, 600);
    const QPoint header = window.topLeft() + QPoint(256, 8);
    const QPoint content = window.topLeft() + QPoint(256, 500);
    // The framework's light header (#e9e9e9) above its page background (#f9f9f9).
    const auto styledPage = [&](const QImage& s) {
        return ShownArea(s) == window && s.pixel(header) == qRgb(0xe9, 0xe9, 0xe9) &&
               s.pixel(content) == qRgb(0xf9, 0xf9, 0xf9);
    };
    QImage shot = WaitForScreen(styledPage, 40000);
    EXPECT_EQ(ShownArea(shot), window);
    EXPECT_EQ(QColor(shot.pixel(header)).name(), "#e9e9e9");
    EXPECT_EQ(QColor(shot.pixel(content)).name(), "#f9f9f9");

    // A later save with a dark header: the open window reloads by itself.
    editor.SelectAll();
    editor.SetSelText(kPage.arg(QStringLiteral(" data-theme=\"b\"")));
    output.Save();
    shot = WaitForScreen([&](const QImage& s) { return qGray(s.pixel(header)) < 64; }, 20000);
    EXPECT_LT(qGray(shot.pixel(header)), 64) << "the window did not reload the saved page";
    EXPECT_EQ(ShownArea(shot), window);
    if (qEnvironmentVariableIsSet("TARNWICK_PREVIEW_SHOT"))
        shot.save(qEnvironmentVariable("TARNWICK_PREVIEW_SHOT"));

    ::kill(pid_t(pid), SIGTERM);
}

}  // namespace
}  // namespace tarnwick
