// The preview's window: a small bar under the page to see it at the size of a phone or a tablet.
// The bar holds a device list (the window itself, then phones and a tablet by their CSS size),
// a button that turns the device sideways and one that zooms it to fit the window. In a device's
// size the page is laid out at exactly that many CSS pixels (window.innerWidth and innerHeight
// are the device's, and so is what media queries see) and shown scaled down when it does not fit.
// The last device chosen is remembered for the next preview.
#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QScrollArea;
class QSettings;
class QToolButton;
class QWebEngineView;

namespace tarnwick {

struct DeviceSize {
    int width;  // CSS pixels, upright
    int height;
    const char* kind;  // marked for translation in the context "DeviceFrame"
};

// The devices of the list after its first entry (the window itself).
extern const std::array<DeviceSize, 6> kDevices;

class DeviceFrame : public QWidget {
    Q_OBJECT
  public:
    // Shows `view` (which it takes as its child) below the bar. `settings`, when given, keeps the
    // last device chosen; it must outlive the frame.
    explicit DeviceFrame(QWebEngineView* view, QSettings* settings = nullptr,
                         QWidget* parent = nullptr);

    // The window at `place` (the standard preview window, 513 x 600 at (20, 20)), then the
    // remembered device, if any, in it; `place`'s size is also the window's size again when the
    // window itself is chosen.
    void ShowAt(const QRect& place);

    // 0: the page fills the window; 1 upwards: kDevices[index - 1].
    void SetDevice(int index);
    int Device() const;
    void SetLandscape(bool on);
    bool Landscape() const;
    void SetFit(bool on);

    // The page's CSS size in the chosen device and orientation; invalid for the window itself.
    QSize CssSize() const;
    // The page's scale: 1 unless the device is zoomed to fit.
    double Zoom() const;

  signals:
    // After a change of device, orientation or zoom has been laid out.
    void Laid();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Remember();
    // Sizes the window to hold the device at full size where the screen allows.
    void FitWindowToDevice();
    void Lay();

    QWebEngineView* view_;
    QSettings* settings_;
    QComboBox* devices_ = nullptr;
    QToolButton* turn_ = nullptr;
    QToolButton* fit_ = nullptr;
    QLabel* zoomLabel_ = nullptr;
    QScrollArea* stage_ = nullptr;
    QWidget* holder_ = nullptr;
    double zoom_ = 1.0;
    QSize windowSize_;  // of the window itself, without a device
};

}  // namespace tarnwick
