/*
 * Shows the pages the editor sends over a local socket, one load at a time, and reports each once
 * it has been drawn. The constructor connects and sends Hello with the token. ReadMessages decodes
 * the messages: Raise brings the window forward, and Page is loaded through ShowPage or, during a
 * load, kept as the one waiting. PageLoaded runs the after-load script, whose marked console line
 * reaches Painted through LivePage. Painted sends Shown with the serial and times, then starts the
 * waiting page. `stuck_` calls Painted on its own when no mark arrives.
 */
#include "preview/live_window.h"

#include <QGuiApplication>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace tarnwick {
namespace {

// Every page is served from memory under this one name, so each load uses the same URL.
constexpr char kPageName[] = "index.html";
// The trailing space ends the mark, so Painted receives only the times JSON, e.g. "{}".
constexpr char kPaintedMark[] = "tarnwick-live-painted ";

// Console messages of the page, where the frame mark arrives. Runs in the application's own
// script world, out of the page scripts' reach.
class LivePage : public QWebEnginePage {
  public:
    LivePage(QWebEngineProfile* profile, QObject* parent, std::function<void(QString)> painted)
        : QWebEnginePage(profile, parent), painted_(std::move(painted)) {}

  protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                  const QString&) override {
        // Console lines without the mark, such as the page's own logging, are ignored.
        if (message.startsWith(QLatin1String(kPaintedMark)))
            painted_(message.mid(int(qstrlen(kPaintedMark))));
    }

  private:
    std::function<void(QString)> painted_;
};

// Puts the page back at `y` once the framework has done its own scrolling (it scrolls to the top
// 20 ms after the window's load), then reports after the next frame has been drawn.
QString AfterLoadScript(int y) {
    // %1 becomes the mark and %2 the offset: AfterLoadScript(0) reports at once, while
    // AfterLoadScript(300) scrolls 25 ms later before reporting.
    return QStringLiteral(
               "(function (y) {"
               "  function painted() {"
               "    requestAnimationFrame(function () { requestAnimationFrame(function () {"
               "      console.log('%1' + (document.documentElement.getAttribute("
               "'data-tarnwick-times') || '{}'));"
               "    }); });"
               "  }"
               "  if (y > 0) setTimeout(function () { window.scrollTo(0, y); painted(); }, 25);"
               "  else painted();"
               "})(%2);")
        .arg(QLatin1String(kPaintedMark))
        .arg(y);
}

// Times (ms from the page's start) when jQuery arrived, the framework began (mobileinit) and
// the first page was shown, kept on the document element where the application's world reads them.
const char kTimingScript[] = R"JS(
(function () {
  var t = { start: performance.now() }, jq;
  function keep() { document.documentElement.setAttribute('data-tarnwick-times', JSON.stringify(t)); }
  Object.defineProperty(window, 'jQuery', { configurable: true,
    get: function () { return jq; },
    set: function (v) {
      jq = v;
      if (t.jquery) return;
      t.jquery = performance.now();
      try {
        v(document).on('mobileinit', function () { t.init = performance.now(); keep(); });
        v(document).on('pagecontainershow', function () {
          if (!t.shown) { t.shown = performance.now(); keep(); }
        });
      } catch (e) {}
    } });
})();
)JS";

}  // namespace

LivePreviewWindow::LivePreviewWindow(const QString& serverName, const QByteArray& token,
                                     QWidget* parent)
    : QWebEngineView(parent), handler_(this) {
    setPage(new LivePage(QWebEngineProfile::defaultProfile(), this,
                         [this](const QString& times) { Painted(times); }));
    ConfinePage(*page(), handler_);
    setWindowTitle(QStringLiteral("实时预览"));
    connect(this, &QWebEngineView::titleChanged, this, [this](const QString& title) {
        // A title that starts with the scheme name is not used, so the window keeps its plain
        // caption.
        if (!title.isEmpty() && !title.startsWith(QLatin1String(kProjectScheme)))
            setWindowTitle(QStringLiteral("实时预览 - ") + title);
    });
    connect(this, &QWebEngineView::loadFinished, this, &LivePreviewWindow::PageLoaded);

    // After 5000 ms without a mark, Painted gets "{}", which clears `loading_` and lets a waiting
    // page load.
    stuck_.setSingleShot(true);
    stuck_.setInterval(5000);
    connect(&stuck_, &QTimer::timeout, this, [this] { Painted(QStringLiteral("{}")); });

    connect(&socket_, &QLocalSocket::readyRead, this, &LivePreviewWindow::ReadMessages);
    connect(&socket_, &QLocalSocket::disconnected, this, &LivePreviewWindow::EditorGone);
    // An error while still connected is not taken as the editor leaving.
    connect(&socket_, &QLocalSocket::errorOccurred, this, [this] {
        if (socket_.state() != QLocalSocket::ConnectedState) emit EditorGone();
    });
    socket_.connectToServer(serverName);
    // This blocks for up to 5 s; if no connection is made, no Hello is sent.
    if (socket_.waitForConnected(5000)) socket_.write(live::Encode(live::Hello{token}));
}

void LivePreviewWindow::RecordTimings(bool on) {
    QWebEngineScriptCollection& scripts = page()->scripts();
    // Removing any earlier copy by name keeps repeated calls from stacking scripts.
    for (const QWebEngineScript& s : scripts.find(QStringLiteral("tarnwick-timings")))
        scripts.remove(s);
    if (!on) return;
    QWebEngineScript script;
    script.setName(QStringLiteral("tarnwick-timings"));
    // The script is injected at document creation in the page's own world, so the jQuery setter is
    // in place before the page assigns jQuery.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setSourceCode(QString::fromLatin1(kTimingScript));
    scripts.insert(script);
}

void LivePreviewWindow::ReadMessages() {
    reader_.Append(socket_.readAll());
    // One read may carry several messages or part of one; the loop takes every complete message.
    while (std::optional<live::Message> m = reader_.Next()) {
        if (std::holds_alternative<live::Raise>(*m)) {
            show();
            raise();
            activateWindow();
        } else if (auto* page = std::get_if<live::Page>(&*m)) {
            if (loading_)
                waiting_ = std::move(*page);  // only the latest waits: one refresh at most
            else
                ShowPage(*page);
        }
    }
    // Once the reader reports its stream broken, the connection is dropped.
    if (reader_.Broken()) socket_.abort();
}

void LivePreviewWindow::ShowPage(const live::Page& m) {
    loading_ = true;
    serial_ = m.serial;
    // The current page's scroll offset is taken before the new load replaces it.
    keepY_ = qRound(page()->scrollPosition().y());
    handler_.SetRoot(m.folder);
    handler_.SetPage(QString::fromLatin1(kPageName), m.bytes);
    load(ProjectUrl(QString::fromLatin1(kPageName)));
}

void LivePreviewWindow::PageLoaded() {
    // Loads not started by ShowPage are ignored.
    if (!loading_) return;
    stuck_.start();
    page()->runJavaScript(AfterLoadScript(keepY_), QWebEngineScript::ApplicationWorld);
}

void LivePreviewWindow::Painted(const QString& times) {
    // The timer and a late mark can both arrive; only the first one sends Shown.
    if (!loading_) return;
    stuck_.stop();
    loading_ = false;
    if (socket_.state() == QLocalSocket::ConnectedState)
        socket_.write(live::Encode(live::Shown{serial_, times}));
    emit PageShown(serial_);
    if (waiting_) {
        // The page is moved out and cleared first, so a page arriving during the next load can
        // wait in its place.
        const live::Page next = std::move(*waiting_);
        waiting_.reset();
        ShowPage(next);
    }
}

}  // namespace tarnwick
