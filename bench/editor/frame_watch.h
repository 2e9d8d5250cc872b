// Notes each paint event of a widget (an editor's viewport), so a benchmark can run the event
// loop from an input until the frame after it has been painted.
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

class FrameWatch : public QObject {
  public:
    explicit FrameWatch(QWidget* viewport) : viewport_(viewport) {
        viewport_->installEventFilter(this);
    }
    bool painted = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == viewport_ && event->type() == QEvent::Paint) painted = true;
        return false;
    }

  private:
    QWidget* viewport_;
};
