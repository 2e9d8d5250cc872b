// The live preview, timed as the user waits for it: from a snippet inserted into the editor to
// the preview program's next frame painted with it (the preview reports after two animation
// frames of the new page), at 1,000 and 10,000 lines of markup. The preview also reports when the
// framework started (mobileinit) and when its page was shown, so each round says how much of the
// wait was the framework's own enhancement.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "bench/editor/bench_documents.h"
#include "bench/editor/frame_watch.h"
#include "editor/code_editor.h"
#include "editor/insert_snippet.h"
#include "live/live_preview.h"
#include "live/page_source.h"
#include "platform/qt_preview_launcher.h"
#include "project/page_format.h"

namespace tarnwick {
namespace {

using Clock = std::chrono::steady_clock;

QApplication& App() {
    static int argc = 1;
    static char name[] = "live_preview_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("TARNWICK_PREVIEW_TIMINGS", "1");
        return new QApplication(argc, argv);
    }();
    return *app;
}

bool Until(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// The page as the project makes it for the live preview, before a first save.
struct EditorPage : PageSource {
    explicit EditorPage(const CodeEditor& e) : editor(e) {}
    QByteArray PageBytes() const override {
        return PageFileBytesFromUtf8(editor.Utf8(), SaveKind::First);
    }
    QString Folder() const override {
        return QFileInfo(QStringLiteral(TARNWICK_TOOLS_HTML_DIR)).absolutePath();
    }
    const CodeEditor& editor;
};

// An editor as in the main window with a live preview program following it.
struct Following {
    explicit Following(int lines)
        : page(editor), live(page), launcher(QStringLiteral(TARNWICK_PREVIEW_PROGRAM)) {
        QObject::connect(&editor, &CodeEditor::Changed, &live, &LivePreview::Changed);
        editor.SetSelText(MarkupDocument(lines));
        editor.resize(559, 407);
        editor.show();
        QObject::connect(&live, &LivePreview::PageShown, [this](qint64 serial, const QString& t) {
            shownSerial = serial;
            shownAt = Clock::now();
            times = QJsonDocument::fromJson(t.toUtf8()).object();
        });
        QObject::connect(&live, &LivePreview::PageSent, [this](qint64 s) { sentSerial = s; });
        live.Open(launcher);
        if (!Until([this] { return shownSerial > 0; }, 90000)) {
            std::fputs("live_preview_bench: the preview never showed a page\n", stderr);
            std::abort();
        }
    }

    CodeEditor editor;
    EditorPage page;
    LivePreview live;
    QtPreviewLauncher launcher;
    qint64 sentSerial = 0, shownSerial = 0;
    Clock::time_point shownAt;
    QJsonObject times;
};

// Built once and never destroyed: widgets must not outlive the application into the program's
// exit. The preview programs end by themselves when this program's sockets close.
Following& PreviewWith(int lines) {
    static std::map<int, Following*> previews;
    auto& slot = previews[lines];
    if (!slot) {
        App();
        slot = new Following(lines);
    }
    return *slot;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
double Quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, std::size_t(q * double(v.size())))];
}

// One button inserted on the first page (the one shown), through the insertion every insert
// button uses; the clock stops when the preview has painted the page holding it.
void BM_InsertionToPreviewFrame(benchmark::State& state) {
    Following& f = PreviewWith(int(state.range(0)));
    std::vector<double> total, enhance, framework;
    for (auto _ : state) {
        Until([] { return false; }, 100);  // quiet before each round
        const qint64 before = f.sentSerial;
        // After the page's header, inside the first page.
        const int caret = f.editor.Text().indexOf(QStringLiteral("    </div>")) + 10;
        f.editor.SetSelStart(caret);
        f.editor.SetSelLength(0);
        const auto t0 = Clock::now();
        InsertSnippet(f.editor, kButton);
        if (!Until([&] { return f.sentSerial > before && f.shownSerial == f.sentSerial; }, 30000))
            std::abort();
        const double s = std::chrono::duration<double>(f.shownAt - t0).count();
        state.SetIterationTime(s);
        total.push_back(s * 1e3);
        const double init = f.times["init"].toDouble(), shown = f.times["shown"].toDouble();
        enhance.push_back(shown - init);
        framework.push_back(shown - f.times["jquery"].toDouble());
    }
    state.counters["median_ms"] = Median(total);
    state.counters["p10_ms"] = Quantile(total, 0.1);
    state.counters["p90_ms"] = Quantile(total, 0.9);
    state.counters["enhance_ms"] = Median(enhance);
    state.counters["framework_ms"] = Median(framework);
}

// A typed character to the editor's next painted frame, as the editor's latency benchmark
// (bench/editor/latency_bench.cpp) times it: the caret placed and one character typed outside
// the clock, then one timed from its key event until the viewport has painted, then both taken
// back. With a live preview following, each character also makes the preview refresh.
double ToFrameMs(CodeEditor& e, const std::function<void()>& input) {
    FrameWatch watch(e.viewport());
    QElapsedTimer t;
    t.start();
    input();
    while (!watch.painted && t.elapsed() < 20000) QApplication::processEvents();
    QApplication::processEvents();
    return double(t.nsecsElapsed()) / 1e6;
}

void Key(CodeEditor& e) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&e, &press);
}

double TypeAtMs(CodeEditor& e, long pos) {
    e.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(pos));
    ToFrameMs(e, [] {});
    Key(e);
    const double ms = ToFrameMs(e, [&e] { Key(e); });
    e.SendScintilla(QsciScintillaBase::SCI_DELETEBACK);
    e.SendScintilla(QsciScintillaBase::SCI_DELETEBACK);
    e.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    ToFrameMs(e, [] {});
    return ms;
}

// End over start of a 100,000-line document for a typed character, with a live preview following
// the editor and, interleaved in the same rounds, in an editor without one: medians of the
// per-round ratios and of the times.
void BM_TypedCharacterEndOverStartWithLivePreview(benchmark::State& state) {
    Following& live = PreviewWith(100000);
    static CodeEditor* plain = [] {
        auto* e = new CodeEditor;
        e->SetSelText(MarkupDocument(100000));
        e->resize(559, 407);
        e->show();
        return e;
    }();
    CodeEditor* editors[2] = {plain, &live.editor};
    std::vector<double> start[2], end[2], ratio[2];
    const qint64 shownBefore = live.shownSerial, sentBefore = live.sentSerial;
    for (auto _ : state) {
        for (int which : {1, 0}) {
            CodeEditor& e = *editors[which];
            start[which].push_back(TypeAtMs(e, 0));
            end[which].push_back(TypeAtMs(e, e.SendScintilla(QsciScintillaBase::SCI_GETLENGTH)));
            ratio[which].push_back(end[which].back() / start[which].back());
        }
        state.SetIterationTime(end[1].back() / 1e3);
    }
    for (int which : {0, 1}) {
        const std::string name = which ? "_live" : "_plain";
        state.counters["start_ms" + name] = Median(start[which]);
        state.counters["end_ms" + name] = Median(end[which]);
        state.counters["end_p75_ms" + name] = Quantile(end[which], 0.75);
        state.counters["end_over_start" + name] = Median(ratio[which]);
    }
    // Pages sent to the preview during the rounds, and pages it finished showing.
    state.counters["pages_sent"] = double(live.sentSerial - sentBefore);
    state.counters["pages_shown"] = double(live.shownSerial - shownBefore);
    // What each refresh costs the editor's thread: reading the text into the page's bytes.
    std::vector<double> reads;
    for (int i = 0; i < 5; ++i) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(live.page.PageBytes());
        reads.push_back(std::chrono::duration<double>(Clock::now() - t0).count() * 1e3);
    }
    state.counters["refresh_read_ms"] = Median(reads);
}

BENCHMARK(BM_InsertionToPreviewFrame)
    ->ArgName("lines")
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypedCharacterEndOverStartWithLivePreview)
    ->Iterations(9)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnwick
