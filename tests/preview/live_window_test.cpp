// The preview side of the live preview, with the editor played by a local server of the test: it
// introduces itself with its token, shows each page from the folder it is told, keeps its scroll
// position from one page to the next, and lets only the latest of several pages that arrive
// during a load wait.
#include "preview/live_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QWebEnginePage>
#include <functional>
#include <vector>

#include "live/live_protocol.h"
#include "preview/project_scheme.h"

namespace tarnwick {
namespace {

bool Until(const std::function<bool()>& done, int ms = 30000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

QVariant Eval(QWebEnginePage& page, const QString& script) {
    QVariant result;
    bool done = false;
    page.runJavaScript(script, [&](const QVariant& v) {
        result = v;
        done = true;
    });
    Until([&] { return done; }, 10000);
    return result;
}

// A page as the editor sends it: the saved form around `body`.
QByteArray Page(const QString& body) {
    return "\xEF\xBB\xBF<!doctype html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
           "<link href=\"html/css/mobile.css\" rel=\"stylesheet\" />\r\n"
           "<script type=\"text/javascript\" src=\"html/js/jquery.js\"></script>\r\n"
           "<script type=\"text/javascript\" src=\"html/js/mobile.js\"></script>\r\n"
           "</head>\r\n<body>\r\n" +
           body.toUtf8() + "\r\n</body>\r\n</html>\r\n";
}

// A page long enough to scroll, with a marker text.
QByteArray LongPage(const QString& marker) {
    QString body = QStringLiteral("<div data-role=\"page\"><div data-role=\"content\">");
    body += QStringLiteral("<h1 id=\"marker\">%1</h1>").arg(marker);
    for (int i = 0; i < 200; ++i) body += QStringLiteral("<p>line %1</p>").arg(i);
    return Page(body + QStringLiteral("</div></div>"));
}

struct Editor {
    Editor() {
        server.listen(
            QStringLiteral("tarnwick-live-test-%1").arg(QCoreApplication::applicationPid()));
        QObject::connect(&server, &QLocalServer::newConnection, [this] {
            socket = server.nextPendingConnection();
            QObject::connect(socket, &QLocalSocket::readyRead, [this] {
                reader.Append(socket->readAll());
                while (auto m = reader.Next()) {
                    // Greeted: from now on the reports of pages shown.
                    if (std::holds_alternative<live::Hello>(*m))
                        reader.Expect(live::kEditorAccepts);
                    received.push_back(*m);
                }
            });
        });
    }
    void Send(qint64 serial, const QByteArray& page) {
        socket->write(live::Encode(live::Page{serial, QStringLiteral(TARNWICK_TOOLS_DIR), page}));
        socket->flush();
    }
    std::vector<qint64> Shown() const {
        std::vector<qint64> serials;
        for (const auto& m : received)
            if (const auto* shown = std::get_if<live::Shown>(&m)) serials.push_back(shown->serial);
        return serials;
    }

    QLocalServer server;
    QLocalSocket* socket = nullptr;
    live::Reader reader{live::kGreeting};
    std::vector<live::Message> received;
};

TEST(LiveWindow, ShowsPagesKeepsTheScrollPositionAndLetsOnlyTheLatestWait) {
    Editor editor;
    LivePreviewWindow window(editor.server.serverName(), "secret-token");
    window.resize(513, 600);
    window.show();
    ASSERT_TRUE(Until([&] { return !editor.received.empty(); }));
    ASSERT_TRUE(std::holds_alternative<live::Hello>(editor.received.front()));
    EXPECT_EQ(std::get<live::Hello>(editor.received.front()).token, "secret-token");

    editor.Send(1, LongPage("one"));
    ASSERT_TRUE(Until([&] { return editor.Shown() == std::vector<qint64>{1}; }));
    ASSERT_TRUE(Until([&] {
        return Eval(*window.page(), "!!(window.jQuery && $('.ui-page-active #marker').length)")
            .toBool();
    })) << "the framework did not enhance the page";
    EXPECT_EQ(window.url(), ProjectUrl("index.html"));

    // Scrolled down (after the framework's own scroll to the top, 20 ms after the load), a new
    // page comes in: it shows at the same place.
    Until([] { return false; }, 200);
    Eval(*window.page(), "window.scrollTo(0, 700)");
    ASSERT_TRUE(Until([&] { return window.page()->scrollPosition().y() >= 699; }, 5000));
    editor.Send(2, LongPage("two"));
    ASSERT_TRUE(Until([&] { return editor.Shown().size() == 2; }));
    EXPECT_EQ(Eval(*window.page(), "$('#marker').text()").toString(), "two");
    EXPECT_EQ(Eval(*window.page(), "Math.round(window.scrollY)").toInt(), 700);

    // Three pages in a row during one load: the first is shown, the second is passed over, the
    // third follows.
    editor.Send(3, LongPage("three"));
    editor.Send(4, LongPage("four"));
    editor.Send(5, LongPage("five"));
    ASSERT_TRUE(Until([&] { return editor.Shown().back() == 5; }));
    Until([] { return false; }, 300);
    EXPECT_EQ(editor.Shown(), std::vector<qint64>({1, 2, 3, 5}));
    EXPECT_EQ(Eval(*window.page(), "$('#marker').text()").toString(), "five");

    // The editor goes away: the window hears of it.
    bool gone = false;
    QObject::connect(&window, &LivePreviewWindow::EditorGone, [&] { gone = true; });
    editor.socket->disconnectFromServer();
    EXPECT_TRUE(Until([&] { return gone; }, 5000));
}

// Pages up to the size limit, and nothing larger: a frame that announces more is refused at its
// start, without waiting for (or keeping) its body, and the window takes it for the editor's end.
TEST(LiveWindow, RefusesAFrameLargerThanAPageMayBe) {
    Editor editor;
    LivePreviewWindow window(editor.server.serverName(), "secret-token");
    ASSERT_TRUE(Until([&] { return !editor.received.empty(); }));
    bool gone = false;
    QObject::connect(&window, &LivePreviewWindow::EditorGone, [&] { gone = true; });

    const quint32 size = live::kPreviewAccepts.maxFrame + 1;
    QByteArray head;
    for (int i = 0; i < 4; ++i) head.append(char(size >> (24 - 8 * i)));
    editor.socket->write(head + '\x02' + QByteArray(4096, '\0'));
    editor.socket->flush();
    EXPECT_TRUE(Until([&] { return gone; }, 5000));
}

}  // namespace
}  // namespace tarnwick
