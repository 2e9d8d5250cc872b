#include "preview/device_frame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTimer>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <algorithm>
#include <cmath>

namespace tarnwick {

// Common CSS sizes of phones and of a small tablet, upright.
const std::array<DeviceSize, 6> kDevices = {{
    {320, 568, QT_TRANSLATE_NOOP("DeviceFrame", "小屏手机 (small phone)")},
    {360, 800, QT_TRANSLATE_NOOP("DeviceFrame", "手机 (phone)")},
    {375, 667, QT_TRANSLATE_NOOP("DeviceFrame", "手机 (phone)")},
    {390, 844, QT_TRANSLATE_NOOP("DeviceFrame", "手机 (phone)")},
    {412, 915, QT_TRANSLATE_NOOP("DeviceFrame", "大屏手机 (large phone)")},
    {768, 1024, QT_TRANSLATE_NOOP("DeviceFrame", "平板 (tablet)")},
}};

namespace {

constexpr char kDeviceKey[] = "preview/device";
constexpr char kLandscapeKey[] = "preview/landscape";
constexpr char kFitKey[] = "preview/fit";
// Qt WebEngine's smallest zoom factor.
constexpr double kMinZoom = 0.25;
// Room around the device on the stage, so that its edges show.
constexpr int kStageMargin = 8;

// A zoom no greater than `most` and the view's size in pixels at which the page is laid out at
// exactly `css`. The engine takes the page's size as the view's pixels over the zoom, rounded
// down, so each side's pixels must fall in [css * zoom, (css + 1) * zoom): with one zoom for
// both sides, the zoom is lowered in small steps until both do, keeping off the edges where the
// engine's own rounding could tip over.
std::pair<double, QSize> ExactScale(const QSize& css, double most) {
    const auto fits = [](int length, double zoom, int* pixels) {
        *pixels = int(std::ceil(length * zoom + 0.01 * zoom));
        const double laid = *pixels / zoom;
        return laid >= length + 0.01 && laid <= length + 0.99;
    };
    int w = css.width(), h = css.height();
    if (most >= 1.0) return {1.0, css};
    for (double zoom = most; zoom >= kMinZoom; zoom -= 0.0005)
        if (fits(css.width(), zoom, &w) && fits(css.height(), zoom, &h)) return {zoom, QSize(w, h)};
    return {1.0, css};
}

QString SizeKey(const DeviceSize& d) {
    return QStringLiteral("%1x%2").arg(d.width).arg(d.height);
}

}  // namespace

DeviceFrame::DeviceFrame(QWebEngineView* view, QSettings* settings, QWidget* parent)
    : QWidget(parent), view_(view), settings_(settings) {
    setObjectName(QStringLiteral("PreviewFrame"));
    setWindowTitle(view_->windowTitle());
    connect(view_, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("DeviceBar"));
    devices_ = new QComboBox(bar);
    devices_->setObjectName(QStringLiteral("DeviceList"));
    devices_->setAccessibleName(tr("设备尺寸 (device size)"));
    // The bar fits the standard 513-pixel preview window's width; the list shows the whole name
    // when open.
    devices_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    devices_->setMinimumContentsLength(16);
    devices_->addItem(tr("窗口 (window)"));
    for (const DeviceSize& d : kDevices)
        devices_->addItem(QStringLiteral("%1 × %2  %3")
                              .arg(d.width)
                              .arg(d.height)
                              .arg(QCoreApplication::translate("DeviceFrame", d.kind)));
    // A checkable button of the bar, reachable by Tab, named for a screen reader by its tip.
    auto toggle = [bar](const char* name, const QString& text, const QString& tip) {
        auto* button = new QToolButton(bar);
        button->setObjectName(QLatin1String(name));
        button->setText(text);
        button->setToolTip(tip);
        button->setAccessibleName(tip);
        button->setCheckable(true);
        button->setFocusPolicy(Qt::StrongFocus);
        return button;
    };
    turn_ =
        toggle("DeviceTurn", tr("横向 (sideways)"), tr("竖向/横向切换 (turn upright or sideways)"));
    fit_ = toggle("DeviceFit", tr("适应 (fit)"), tr("缩放以适应窗口 (zoom to fit the window)"));
    fit_->setChecked(true);
    zoomLabel_ = new QLabel(bar);
    zoomLabel_->setObjectName(QStringLiteral("DeviceZoom"));

    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(4, 2, 4, 2);
    barRow->addWidget(devices_);
    barRow->addWidget(turn_);
    barRow->addWidget(fit_);
    barRow->addWidget(zoomLabel_);
    barRow->addStretch(1);

    stage_ = new QScrollArea(this);
    stage_->setObjectName(QStringLiteral("DeviceStage"));
    stage_->setFrameShape(QFrame::NoFrame);
    stage_->setWidgetResizable(true);
    holder_ = new QWidget;
    // A darker stage around a device, so that its edges show.
    holder_->setAutoFillBackground(true);
    QPalette stagePalette = holder_->palette();
    stagePalette.setColor(QPalette::Window, QColor(0x60, 0x60, 0x60));
    holder_->setPalette(stagePalette);
    auto* center = new QVBoxLayout(holder_);
    center->setContentsMargins(0, 0, 0, 0);
    center->addWidget(view_);
    stage_->setWidget(holder_);

    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    // Under the page: the page starts at the window's top-left corner as in the window without
    // the bar.
    rows->addWidget(stage_, 1);
    rows->addWidget(bar);

    if (settings_) {
        const QString key = settings_->value(kDeviceKey).toString();
        for (std::size_t i = 0; i < kDevices.size(); ++i)
            if (SizeKey(kDevices[i]) == key) devices_->setCurrentIndex(int(i) + 1);
        turn_->setChecked(settings_->value(kLandscapeKey, false).toBool());
        fit_->setChecked(settings_->value(kFitKey, true).toBool());
    }
    connect(devices_, &QComboBox::currentIndexChanged, this, [this] {
        Remember();
        FitWindowToDevice();
        Lay();
    });
    connect(turn_, &QToolButton::toggled, this, [this] {
        Remember();
        FitWindowToDevice();
        Lay();
    });
    connect(fit_, &QToolButton::toggled, this, [this] {
        Remember();
        Lay();
    });
    // A new page starts at the view's own zoom again.
    connect(view_, &QWebEngineView::loadFinished, this, [this] { view_->setZoomFactor(zoom_); });
    Lay();
}

void DeviceFrame::ShowAt(const QRect& place) {
    windowSize_ = place.size();
    resize(place.size());
    move(place.topLeft());
    FitWindowToDevice();
    Lay();
    show();
}

void DeviceFrame::SetDevice(int index) {
    devices_->setCurrentIndex(index);
}
int DeviceFrame::Device() const {
    return devices_->currentIndex();
}
void DeviceFrame::SetLandscape(bool on) {
    turn_->setChecked(on);
}
bool DeviceFrame::Landscape() const {
    return turn_->isChecked();
}
void DeviceFrame::SetFit(bool on) {
    fit_->setChecked(on);
}

QSize DeviceFrame::CssSize() const {
    const int index = devices_->currentIndex();
    if (index <= 0) return {};
    const DeviceSize& d = kDevices[std::size_t(index - 1)];
    return turn_->isChecked() ? QSize(d.height, d.width) : QSize(d.width, d.height);
}

double DeviceFrame::Zoom() const {
    return zoom_;
}

void DeviceFrame::Remember() {
    if (!settings_) return;
    const int index = devices_->currentIndex();
    settings_->setValue(kDeviceKey, index <= 0 ? QStringLiteral("window")
                                               : SizeKey(kDevices[std::size_t(index - 1)]));
    settings_->setValue(kLandscapeKey, turn_->isChecked());
    settings_->setValue(kFitKey, fit_->isChecked());
}

void DeviceFrame::FitWindowToDevice() {
    const QSize css = CssSize();
    if (!isWindow()) return;
    if (!css.isValid()) {
        if (windowSize_.isValid()) resize(windowSize_);
        return;
    }
    QSize want(css.width() + 2 * kStageMargin,
               css.height() + 2 * kStageMargin + layout()->itemAt(1)->sizeHint().height());
    want = want.expandedTo(QSize(layout()->itemAt(1)->sizeHint().width(), 0));
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        // Below the window's top-left corner, less room for its frame.
        const QRect area = s->availableGeometry();
        const QSize frameExtra = frameGeometry().size() - size();
        const QPoint at = pos();
        want = want.boundedTo(QSize(area.right() + 1 - at.x() - frameExtra.width(),
                                    area.bottom() + 1 - at.y() - frameExtra.height()));
    }
    resize(want);
}

void DeviceFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Lay();
}

void DeviceFrame::Lay() {
    const QPointF scroll = view_->page() ? view_->page()->scrollPosition() : QPointF();
    const QSize css = CssSize();
    auto* center = static_cast<QVBoxLayout*>(holder_->layout());
    if (!css.isValid()) {
        zoom_ = 1.0;
        view_->setMinimumSize(0, 0);
        view_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        center->setContentsMargins(0, 0, 0, 0);
        center->setAlignment(view_, Qt::Alignment());
        zoomLabel_->clear();
    } else {
        double most = 1.0;
        if (fit_->isChecked()) {
            const QSize room =
                stage_->maximumViewportSize() - QSize(2 * kStageMargin, 2 * kStageMargin);
            most = std::min(
                {1.0, double(room.width()) / css.width(), double(room.height()) / css.height()});
            most = std::max(most, kMinZoom);
        }
        const auto [zoom, pixels] = ExactScale(css, most);
        zoom_ = zoom;
        view_->setFixedSize(pixels);
        center->setContentsMargins(kStageMargin, kStageMargin, kStageMargin, kStageMargin);
        center->setAlignment(view_, Qt::AlignHCenter | Qt::AlignTop);
        zoomLabel_->setText(QStringLiteral("%1%").arg(qRound(zoom_ * 100)));
    }
    fit_->setEnabled(css.isValid());
    turn_->setEnabled(css.isValid());
    view_->setZoomFactor(zoom_);
    // The page keeps its place: once the new size is laid out, back to where it was scrolled.
    if (view_->page() && (scroll.x() > 0 || scroll.y() > 0)) {
        QPointer<QWebEngineView> view = view_;
        QTimer::singleShot(50, this, [view, scroll] {
            if (view && view->page())
                view->page()->runJavaScript(
                    QStringLiteral("window.scrollTo(%1, %2);").arg(scroll.x()).arg(scroll.y()),
                    QWebEngineScript::ApplicationWorld);
        });
    }
    emit Laid();
}

}  // namespace tarnwick
