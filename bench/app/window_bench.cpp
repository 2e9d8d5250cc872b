// Start-up cost of the main window: constructing and showing Form1 until its first paint has run,
// against a bare QMainWindow holding one QsciScintilla, on the offscreen platform. Reported: the
// time of each (warm, in one process), their ratio, and the peak memory of each measured in a
// fresh process of its own (the same program started again with --peak=form or --peak=bare).
#include <Qsci/qsciscintilla.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "tests/fakes/fake_platform.h"

namespace {

// Counts paint events anywhere in the application.
class PaintWatch : public QObject {
  public:
    PaintWatch() { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool Painted() const { return painted_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted_ = true;
        return QObject::eventFilter(watched, event);
    }

  private:
    bool painted_ = false;
};

std::unique_ptr<QMainWindow> MakeForm(const tarnwick::Platform& platform) {
    return std::make_unique<tarnwick::TForm1>(platform);
}

std::unique_ptr<QMainWindow> MakeBare(const tarnwick::Platform&) {
    auto window = std::make_unique<QMainWindow>();
    window->setCentralWidget(new QsciScintilla);
    window->resize(799, 560);
    return window;
}

using Maker = std::unique_ptr<QMainWindow> (*)(const tarnwick::Platform&);

// Builds, shows and waits for the first paint; returns the window still alive.
std::unique_ptr<QMainWindow> ShowUntilPainted(Maker make, const tarnwick::Platform& platform) {
    PaintWatch watch;
    auto window = make(platform);
    window->show();
    while (!watch.Painted()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return window;
}

void ShowAndPaint(benchmark::State& state, Maker make) {
    tarnwick::FakePlatform fakes;
    const tarnwick::Platform platform = fakes.Get();
    for (auto _ : state) {
        auto window = ShowUntilPainted(make, platform);
        state.PauseTiming();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void BM_Form1_ConstructShowFirstPaint(benchmark::State& state) {
    ShowAndPaint(state, &MakeForm);
}
void BM_BareEditorWindow_ConstructShowFirstPaint(benchmark::State& state) {
    ShowAndPaint(state, &MakeBare);
}
BENCHMARK(BM_Form1_ConstructShowFirstPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareEditorWindow_ConstructShowFirstPaint)->Unit(benchmark::kMillisecond);

// Remembers each benchmark's mean time so the ratio can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

// The process's peak resident memory (VmHWM; unlike getrusage's figure it starts afresh at exec).
long PeakKib() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Child mode: one cold construction in a fresh process; prints "<ms> <peak KiB> <base KiB>".
int MeasureOnce(const char* which) {
    int argc = 1;
    char name[] = "app_bench";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    tarnwick::SetApplicationTitle();
    tarnwick::FakePlatform fakes;
    const tarnwick::Platform platform = fakes.Get();
    const long base = PeakKib();
    QElapsedTimer timer;
    timer.start();
    auto window =
        ShowUntilPainted(std::strcmp(which, "form") == 0 ? &MakeForm : &MakeBare, platform);
    const double ms = timer.nsecsElapsed() / 1e6;
    std::printf("%.2f %ld %ld\n", ms, PeakKib(), base);
    return 0;
}

struct Cold {
    double ms = 0;
    long peakKib = 0;
    long baseKib = 0;
};

Cold RunColdOnce(const char* self, const char* which) {
    QProcess child;
    child.start(QString::fromLocal8Bit(self), {QStringLiteral("--peak=%1").arg(which)});
    child.waitForFinished(60000);
    Cold cold;
    std::sscanf(child.readAllStandardOutput().constData(), "%lf %ld %ld", &cold.ms, &cold.peakKib,
                &cold.baseKib);
    return cold;
}

// The median of a few fresh processes: one start-up alone is at the mercy of the machine's load.
Cold RunCold(const char* self, const char* which) {
    std::vector<Cold> runs;
    for (int i = 0; i < 7; ++i) runs.push_back(RunColdOnce(self, which));
    std::sort(runs.begin(), runs.end(), [](const Cold& a, const Cold& b) { return a.ms < b.ms; });
    return runs[runs.size() / 2];
}

}  // namespace

// The offscreen platform warns once per shown window that it cannot pass size hints on; thousands
// of identical lines would bury the figures.
static void QuietSizeHintWarnings(QtMsgType type, const QMessageLogContext& context,
                                  const QString& text) {
    if (text.contains(QLatin1String("propagateSizeHints"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietSizeHintWarnings);
    if (argc == 2 && std::strncmp(argv[1], "--peak=", 7) == 0) return MeasureOnce(argv[1] + 7);

    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    tarnwick::SetApplicationTitle();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double form = reporter.times["BM_Form1_ConstructShowFirstPaint"];
    const double bare = reporter.times["BM_BareEditorWindow_ConstructShowFirstPaint"];
    if (form > 0 && bare > 0)
        std::printf("\nwarm: Form1 %.2f ms, bare window %.2f ms, ratio %.2fx (goal: within 2x)\n",
                    form, bare, form / bare);

    const Cold coldForm = RunCold(argv[0], "form");
    const Cold coldBare = RunCold(argv[0], "bare");
    std::printf(
        "cold, median of 7 fresh processes: Form1 %.1f ms, peak RSS %ld KiB (+%ld KiB over the "
        "bare "
        "application)\n",
        coldForm.ms, coldForm.peakKib, coldForm.peakKib - coldForm.baseKib);
    std::printf(
        "                                   bare  %.1f ms, peak RSS %ld KiB (+%ld KiB over the "
        "bare "
        "application)\n",
        coldBare.ms, coldBare.peakKib, coldBare.peakKib - coldBare.baseKib);
    if (coldBare.ms > 0 && coldBare.peakKib > 0)
        std::printf("cold ratios: time %.2fx, peak memory %.2fx\n", coldForm.ms / coldBare.ms,
                    double(coldForm.peakKib) / coldBare.peakKib);
    benchmark::Shutdown();
    return 0;
}
