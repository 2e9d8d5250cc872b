// The preview's device sizes, offscreen: at every device of the list, upright and turned, the page
// itself reports the device's CSS width and height (window.innerWidth / innerHeight and what
// media queries see), scaled to fit or not; the window itself stays the standard 513 x 600 one by
// default; the last device is remembered; a scrolled page keeps its place across a change of size.
#include "preview/device_frame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <memory>

#include "preview/preview_window.h"

namespace tarnwick {
namespace {

const QRect kStandard(PreviewWindow::kLeft, PreviewWindow::kTop, PreviewWindow::kWidth,
                      PreviewWindow::kHeight);

QVariant Eval(QWebEnginePage& page, const QString& script) {
    auto result = std::make_shared<std::pair<QVariant, bool>>();
    QEventLoop loop;
    page.runJavaScript(script, [result, &loop](const QVariant& v) {
        *result = {v, true};
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    if (!result->second) loop.exec();
    return result->first;
}

// The page's own idea of its size, once it equals `want` or two seconds have passed. Scaled, the
// engine lays the page out at a fraction of a pixel more than the device (the view's whole
// pixels over the zoom): innerWidth and innerHeight drop the fraction, and media queries see a
// size between the device's and one pixel more, as on a device with that fraction.
QString PageSize(QWebEnginePage& page, const QString& want) {
    const QString script = QStringLiteral(
        "innerWidth + 'x' + innerHeight + (matchMedia('(min-width: ' + innerWidth + 'px) and "
        "(max-width: ' + (innerWidth + 0.99) + 'px) and (min-height: ' + innerHeight + 'px) and "
        "(max-height: ' + (innerHeight + 0.99) + 'px)').matches ? '' : ' (media queries "
        "disagree)')");
    QString seen;
    for (int i = 0; i < 40; ++i) {
        seen = Eval(page, script).toString();
        if (seen == want) break;
        QEventLoop pause;
        QTimer::singleShot(50, &pause, &QEventLoop::quit);
        pause.exec();
    }
    return seen;
}

// At full size the media queries see exactly the device's size.
bool MediaSeesExactly(QWebEnginePage& page, const QSize& css) {
    return Eval(page, QStringLiteral("matchMedia('(width: %1px) and (height: %2px)').matches")
                          .arg(css.width())
                          .arg(css.height()))
        .toBool();
}

class DeviceFrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(config_.isValid());
        settings_ = std::make_unique<QSettings>(config_.filePath("t.conf"), QSettings::IniFormat);
    }
    // A frame like the preview program's, on a page taller than any device.
    std::unique_ptr<DeviceFrame> Open() {
        auto* view = new QWebEngineView;
        QEventLoop loaded;
        QObject::connect(view, &QWebEngineView::loadFinished, &loaded, &QEventLoop::quit);
        view->setHtml(QStringLiteral(
            "<!doctype html><html><head><meta name=\"viewport\" "
            "content=\"width=device-width,initial-scale=1\"/></head>"
            "<body style=\"margin:0\"><div style=\"height:5000px\">tall</div></body></html>"));
        auto frame = std::make_unique<DeviceFrame>(view, settings_.get());
        frame->ShowAt(kStandard);
        QTimer::singleShot(10000, &loaded, &QEventLoop::quit);
        loaded.exec();
        view_ = view;
        return frame;
    }

    QApplication& app_ = *qApp;
    QTemporaryDir config_;
    std::unique_ptr<QSettings> settings_;
    QWebEngineView* view_ = nullptr;
};

TEST_F(DeviceFrameTest, TheStandardWindowIsTheDefault) {
    const auto frame = Open();
    EXPECT_EQ(frame->Device(), 0);
    EXPECT_EQ(frame->geometry().size(), kStandard.size());
    EXPECT_EQ(frame->pos(), kStandard.topLeft());
    EXPECT_FALSE(frame->CssSize().isValid());
    EXPECT_EQ(frame->Zoom(), 1.0);
    // The page fills the window below the bar.
    EXPECT_EQ(view_->width(), kStandard.width());
    EXPECT_EQ(PageSize(*view_->page(), QString()).section('x', 0, 0),
              QString::number(kStandard.width()));
}

TEST_F(DeviceFrameTest, EveryDeviceUprightAndTurnedIsThePagesOwnSize) {
    const auto frame = Open();
    for (const bool fit : {true, false}) {
        frame->SetFit(fit);
        for (std::size_t i = 0; i < kDevices.size(); ++i) {
            const DeviceSize& d = kDevices[i];
            frame->SetDevice(int(i) + 1);
            for (const bool sideways : {false, true}) {
                frame->SetLandscape(sideways);
                const QString want = sideways ? QStringLiteral("%1x%2").arg(d.height).arg(d.width)
                                              : QStringLiteral("%1x%2").arg(d.width).arg(d.height);
                SCOPED_TRACE((want + (fit ? " fit" : " full size")).toStdString());
                EXPECT_EQ(PageSize(*view_->page(), want), want) << "zoom " << frame->Zoom();
                if (!fit) {
                    EXPECT_EQ(frame->Zoom(), 1.0);
                    EXPECT_TRUE(MediaSeesExactly(*view_->page(), frame->CssSize()));
                }
                // Fitted, the device's whole picture is inside the window.
                if (fit) {
                    const QRect shown(view_->mapTo(frame.get(), QPoint()), view_->size());
                    EXPECT_TRUE(frame->rect().contains(shown)) << "zoom " << frame->Zoom();
                }
            }
        }
    }
    frame->SetDevice(0);
    frame->SetLandscape(false);
    EXPECT_EQ(frame->size(), kStandard.size()) << "the window itself is the standard one again";
}

TEST_F(DeviceFrameTest, TheLastDeviceIsRemembered) {
    {
        const auto frame = Open();
        frame->SetDevice(4);
        frame->SetLandscape(true);
    }
    const auto frame = Open();
    EXPECT_EQ(frame->Device(), 4);
    EXPECT_TRUE(frame->Landscape());
    const DeviceSize& d = kDevices[3];
    EXPECT_EQ(frame->CssSize(), QSize(d.height, d.width));
}

TEST_F(DeviceFrameTest, AScrolledPageKeepsItsPlace) {
    const auto frame = Open();
    frame->SetDevice(1);
    Eval(*view_->page(), "window.scrollTo(0, 1200)");
    ASSERT_EQ(PageSize(*view_->page(), "320x568"), "320x568");
    ASSERT_EQ(Eval(*view_->page(), "scrollY").toInt(), 1200);
    frame->SetDevice(6);
    ASSERT_EQ(PageSize(*view_->page(), "768x1024"), "768x1024");
    int y = 0;
    for (int i = 0; i < 20 && y != 1200; ++i) {
        y = Eval(*view_->page(), "scrollY").toInt();
        QEventLoop pause;
        QTimer::singleShot(50, &pause, &QEventLoop::quit);
        pause.exec();
    }
    EXPECT_EQ(y, 1200);
}

TEST_F(DeviceFrameTest, TheBarIsReachableByKeysAndNamed) {
    const auto frame = Open();
    auto* list = frame->findChild<QComboBox*>("DeviceList");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), int(kDevices.size()) + 1);
    EXPECT_TRUE(list->itemText(4).startsWith(QStringLiteral("390 × 844")));
    for (const char* name : {"DeviceList", "DeviceTurn", "DeviceFit"}) {
        auto* w = frame->findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_FALSE(w->accessibleName().isEmpty()) << name;
        EXPECT_TRUE(w->focusPolicy() & Qt::TabFocus) << name;
    }
}

}  // namespace
}  // namespace tarnwick
