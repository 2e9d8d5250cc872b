// The one QApplication of every Qt test program: made on first use (test discovery never makes
// one) and never destroyed, since an application torn down after Qt's own globals at exit crashes
// there and fails a program whose tests passed. Also a way to answer a modal dialog from inside its
// own event loop.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <ostream>

// Readable failure messages for Qt's strings (found by argument-dependent lookup).
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
    *os << '"' << bytes.toStdString() << '"';
}

namespace tarnwick {

// The application, on the offscreen platform unless QT_QPA_PLATFORM names another. It gets no
// name: tests of the window check that the window names the application itself.
inline QApplication& TestApp() {
    static int argc = 1;
    static char name[] = "tarnwick-tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// A fixture member declared before any widget member, so the application exists first.
struct AppFirst {
    AppFirst() { TestApp(); }
};

// Once a modal widget of type W is shown, calls answer(W*) from its event loop; `answer` must
// close it. After five seconds without one the test fails and every modal widget is closed.
template <class W>
void WhenModalShown(std::function<void(W*)> answer) {
    auto* poll = new QTimer(&TestApp());
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [poll, clock, answer] {
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget()); w && w->isVisible()) {
            poll->stop();
            poll->deleteLater();
            delete clock;
            answer(w);
        } else if (clock->elapsed() > 5000) {
            poll->stop();
            poll->deleteLater();
            delete clock;
            ADD_FAILURE() << "no modal dialog of the expected type appeared";
            while (QWidget* m = QApplication::activeModalWidget()) m->close();
        }
    });
    poll->start(10);
}

}  // namespace tarnwick
