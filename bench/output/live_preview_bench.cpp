// The live preview, timed as the user waits for it: from a snippet inserted into the editor to
// the preview program's next frame painted with it (the preview reports after two animation
// frames of the new page), at 1,000 and 10,000 lines of markup. The preview also reports when the
// framework started (mobileinit) and when its page was shown, so each round says how much of the
// wait was the framework's own enhancement.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "code_editor.h"
#include "insert_snippet.h"
#include "live_preview.h"
#include "page_file.h"
#include "qt_projects.h"
#include "save_fields.h"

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

// Lines of generated markup, as the builders write them: a page of 16 lines, over and over.
const char* const kMarkup[] = {
    "<!-- 页面 -->",
    "<div data-role=\"page\" id=\"page1\">",
    "<!-- 头部 -->",
    "    <div data-role=\"header\" data-position=\"fixed\" data-theme=\"a\">",
    "        <h1>标题</h1>",
    "    </div>",
    "<!-- 按钮 -->",
    "    <a href=\"#\" data-role=\"button\" data-iconpos=\"Left\" data-icon=\"Left "
    "arrow\">按钮</a>",
    "        <ul data-role=\"listview\" data-inset=\"true\" data-filter=\"true\">",
    "            <li data-role=\"list-divider\">分类</li>",
    "            <li><a href=\"#\">列表项</a></li>",
    "        </ul>",
    "        <div>",
    "            <a href=\"#\">链接</a>",
    "        </div>",
    "</div>",
};

QString MarkupDocument(int lines) {
    QStringList text;
    for (int i = 0; i < lines; ++i) text << QString::fromUtf8(kMarkup[i % std::size(kMarkup)]);
    return text.join(QStringLiteral("\r\n"));
}

// The button snippet with every field at its initial value.
const QString kButton = QStringLiteral(
    "\r\n<!-- 按钮 -->\r\n    <a href=\"#\" data-role=\"button\" data-iconpos=\"Left\" "
    "data-icon=\"Left arrow\">按钮</a>\r\n");

// An editor as in the main window with a live preview program following it.
struct Following {
    explicit Following(int lines)
        : live(editor, fields, QStringLiteral(TARNWICK_TOOLS_HTML_DIR),
               [] { return SaveKind::First; }),
          launcher(QStringLiteral(TARNWICK_PREVIEW_PROGRAM)) {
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
    MemorySaveFields fields;
    LivePreview live;
    QtLivePreviewLauncher launcher;
    qint64 sentSerial = 0, shownSerial = 0;
    Clock::time_point shownAt;
    QJsonObject times;
};

Following& PreviewWith(int lines) {
    static std::map<int, std::unique_ptr<Following>> previews;
    auto& slot = previews[lines];
    if (!slot) {
        App();
        slot = std::make_unique<Following>(lines);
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

// One typed character through the editor's key handling, then the events it caused (the
// repaint, and a live preview's refresh when one falls due), taken back untimed afterwards.
double TypeSeconds(CodeEditor& editor) {
    const long before = editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    const auto t0 = Clock::now();
    QApplication::sendEvent(&editor, &key);
    QCoreApplication::processEvents();
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    if (editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH) != before + 1) std::abort();
    editor.SendScintilla(QsciScintillaBase::SCI_DELETEBACK);
    editor.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    return s;
}

// Typing at the end of a 100,000-line document over typing at its start, with a live preview
// following the editor (1) and, in the same rounds, in an editor without one (0). Each key is
// timed with the events it causes, the editor's repaint included.
void BM_TypeEndOverStartWithLivePreview(benchmark::State& state) {
    Following& live = PreviewWith(100000);
    static CodeEditor* plain = [] {
        auto* e = new CodeEditor;
        e->SetSelText(MarkupDocument(100000));
        e->resize(559, 407);
        e->show();
        return e;
    }();
    CodeEditor* editors[2] = {plain, &live.editor};
    double start[2] = {}, end[2] = {};
    std::vector<double> startKeys[2], endKeys[2];
    for (auto _ : state) {
        const double liveEndBefore = end[1];
        for (int which : {1, 0}) {
            CodeEditor& e = *editors[which];
            for (bool atEnd : {false, true}) {
                e.SetSelStart(atEnd ? e.TextLength() : 0);
                TypeSeconds(e);  // moving there is not typing
                for (int i = 0; i < 25; ++i) {
                    const double s = TypeSeconds(e);
                    (atEnd ? end : start)[which] += s;
                    (atEnd ? endKeys : startKeys)[which].push_back(s * 1e6);
                }
            }
        }
        state.SetIterationTime((end[1] - liveEndBefore) / 25);
    }
    state.counters["end_over_start_live"] = end[1] / start[1];
    state.counters["end_over_start_plain"] = end[0] / start[0];
    for (int which : {0, 1}) {
        const std::string name = which ? "_live" : "_plain";
        state.counters["start_key_us" + name] = Median(startKeys[which]);
        state.counters["end_key_us" + name] = Median(endKeys[which]);
        state.counters["end_key_p90_us" + name] = Quantile(endKeys[which], 0.9);
    }
    state.counters["refreshes"] = double(live.shownSerial);
    // What each refresh costs the editor's thread: reading the text into the page's bytes.
    std::vector<double> reads;
    for (int i = 0; i < 5; ++i) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(live.live.PageBytes());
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
BENCHMARK(BM_TypeEndOverStartWithLivePreview)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarnwick
