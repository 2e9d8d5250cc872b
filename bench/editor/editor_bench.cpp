// Figures for the editor layer: snippet insertion against a plain scan for blank lines, one typed
// character at the end against one at the start, and styling a page from scratch with our
// highlighter against QScintilla's own HTML lexer.
#include <Qsci/qscilexerhtml.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/editor/bench_documents.h"
#include "editor/code_editor.h"
#include "editor/insert_snippet.h"

namespace tarnwick {
namespace {

using Sci = QsciScintillaBase;
using Clock = std::chrono::steady_clock;

QApplication& App() {
    static int argc = 1;
    static char name[] = "editor_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// An editor as in the main window: shown at the editor pane's starting size, with the work it
// does when idle (wrapping the lines, styling) done before measuring, up to a few seconds of it.
void Prepare(CodeEditor& editor) {
    editor.resize(559, 407);
    editor.show();
    const auto start = Clock::now();
    int idle = 0;
    while (idle < 20 && Seconds(start, Clock::now()) < 5) {
        const auto t0 = Clock::now();
        QApplication::processEvents();
        idle = Seconds(t0, Clock::now()) < 50e-6 ? idle + 1 : 0;
    }
}

// One editor per document size, built once and left to the end of the program (the application
// outlives them). Its text is as during work: snippets inserted, so no blank line is left.
CodeEditor& EditorWith(int lines) {
    static std::map<int, CodeEditor*> editors;
    auto& slot = editors[lines];
    if (!slot) {
        App();
        slot = new CodeEditor();
        slot->SetSelText(MarkupDocument(lines));
        InsertSnippet(*slot, kButton);
        slot->SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
        Prepare(*slot);
    }
    return *slot;
}

// The least any blank-line removal must do: look at every line of the text once.
int CountBlankLines(const std::string& text) {
    int blank = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    for (;;) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', end - p));
        const char* stop = nl ? nl : end;
        bool isBlank = true;
        for (const char* q = p; q < stop; ++q)
            if (static_cast<unsigned char>(*q) > 0x20) {
                isBlank = false;
                break;
            }
        blank += isBlank;
        if (!nl) return blank;
        p = nl + 1;
    }
}

double ScanSeconds(const std::string& text) {
    double best = 1e9;
    for (int i = 0; i < 15; ++i) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(CountBlankLines(text));
        best = std::min(best, Seconds(t0, Clock::now()));
    }
    return best;
}

std::string Utf8Of(CodeEditor& editor) {
    return editor.Text().toStdString();
}

void BM_PlainBlankLineScan(benchmark::State& state) {
    const std::string text = Utf8Of(EditorWith(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(CountBlankLines(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The button snippet at the caret in the middle of the document; undone between iterations.
// `x_scan` is its time over one plain scan of the whole text for blank lines.
void BM_InsertSnippet(benchmark::State& state) {
    CodeEditor& editor = EditorWith(static_cast<int>(state.range(0)));
    const std::string text = Utf8Of(editor);
    const int middle = editor.TextLength() / 2;
    double total = 0;
    for (auto _ : state) {
        editor.SetSelStart(middle);
        const auto t0 = Clock::now();
        InsertSnippet(editor, kButton);
        const double s = Seconds(t0, Clock::now());
        state.SetIterationTime(s);
        total += s;
        editor.undo();
    }
    const double scan = ScanSeconds(text);
    state.counters["scan_ms"] = scan * 1e3;
    state.counters["x_scan"] = total / static_cast<double>(state.iterations()) / scan;
}

void TypeKey(CodeEditor& editor) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, u"a"_qs);
    QApplication::sendEvent(&editor, &key);
}

// One character typed, timed, and taken back again, untimed, so the line keeps its length.
double TypeSeconds(CodeEditor& editor) {
    const long before = editor.SendScintilla(Sci::SCI_GETLENGTH);
    const auto t0 = Clock::now();
    TypeKey(editor);
    const double s = Seconds(t0, Clock::now());
    if (editor.SendScintilla(Sci::SCI_GETLENGTH) != before + 1) std::abort();  // not typed
    editor.SendScintilla(Sci::SCI_DELETEBACK);
    // Keep the undo history from growing over hundreds of thousands of rounds.
    editor.SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
    return s;
}

// Puts the caret at the start or the end and types once there, so that moving there (and the
// editor's buffer gap with it) is not counted in the characters that follow.
void TypeFirstAt(CodeEditor& editor, bool atEnd) {
    editor.SetSelStart(atEnd ? editor.TextLength() : 0);
    TypeSeconds(editor);
}

// One typed character through the editor's key handling, at the start (0) or at the end (1) of
// a 100,000-line document; the caret stays where the typing goes.
void BM_TypeCharacter(benchmark::State& state) {
    CodeEditor& editor = EditorWith(100000);
    TypeFirstAt(editor, state.range(0) == 1);
    for (auto _ : state) state.SetIterationTime(TypeSeconds(editor));
}

// The two in the same run, in alternating blocks of 50 characters: the time at the end, and
// the end's time over the start's.
void BM_TypeCharacterEndOverStart(benchmark::State& state) {
    CodeEditor& editor = EditorWith(100000);
    double end = 0, start = 0;
    for (auto _ : state) {
        double s = 0;
        TypeFirstAt(editor, false);
        for (int i = 0; i < 50; ++i) start += TypeSeconds(editor);
        TypeFirstAt(editor, true);
        for (int i = 0; i < 50; ++i) s += TypeSeconds(editor);
        state.SetIterationTime(s / 50);
        end += s;
    }
    state.counters["end_over_start"] = end / start;
}

// About 1 MB of generated snippets with style sheets, scripts and banner comments.
QString StyledPage() {
    const QString block =
        u"<!-- 页面 -->\r\n"
        "<div data-role=\"page\" id=\"page1\">\r\n"
        "<style type=\"text/css\">\r\n"
        "    .ui-btn:hover, #page1 > .ui-content { margin: 0 auto; color: #333; }\r\n"
        "    /* 按钮 */ a.big { font: bold 14px \"Courier New\", monospace; }\r\n"
        "</style>\r\n"
        "<!-- 头部 -->\r\n"
        "    <div data-role=\"header\" data-position=\"fixed\" data-theme=\"a\">\r\n"
        "        <h1>标题 &amp; 说明</h1>\r\n"
        "    </div>\r\n"
        "<script>\r\n"
        "    $(document).on(\"pageinit\", \"#page1\", function (event) {\r\n"
        "        var items = [1, 2.5, 'three'], re = /ui-(\\w+)/g; // 列表\r\n"
        "        for (var i = 0; i < items.length; i++) { console.log(items[i]); }\r\n"
        "    });\r\n"
        "</script>\r\n"
        "<!-- 按钮 -->\r\n"
        "    <a href=\"#\" data-role=\"button\" data-iconpos=\"Left\" data-icon=\"Left "
        "arrow\">按钮</a>\r\n"
        "        <ul data-role=\"listview\" data-inset=\"true\">\r\n"
        "            <li><a href=\"#\">列表项</a></li>\r\n"
        "        </ul>\r\n"
        "</div>\r\n"_qs;
    QString page;
    while (page.toUtf8().size() < (1 << 20)) page += block;
    return page;
}

CodeEditor& PageEditor(bool htmlLexer) {
    static CodeEditor* editors[2] = {};
    auto& slot = editors[htmlLexer];
    if (!slot) {
        App();
        slot = new CodeEditor();
        if (htmlLexer) slot->setLexer(new QsciLexerHTML(slot));
        slot->SetSelText(StyledPage());
        Prepare(*slot);
    }
    return *slot;
}

double ColouriseSeconds(CodeEditor& editor) {
    const auto t0 = Clock::now();
    editor.SendScintilla(Sci::SCI_COLOURISE, 0UL, -1L);
    return Seconds(t0, Clock::now());
}

// Styling the whole page from scratch: ours (0) or QScintilla's HTML lexer (1); `vs_html` is
// ours over theirs, measured alternately in the same run.
void BM_ColourisePage(benchmark::State& state) {
    const bool html = state.range(0) == 1;
    CodeEditor& editor = PageEditor(html);
    CodeEditor& other = PageEditor(!html);
    double mine = 0, theirs = 0;
    for (auto _ : state) {
        const double s = ColouriseSeconds(editor);
        state.SetIterationTime(s);
        mine += s;
        theirs += ColouriseSeconds(other);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            editor.SendScintilla(Sci::SCI_GETLENGTH));
    state.counters["vs_html"] = html ? theirs / mine : mine / theirs;
}

BENCHMARK(BM_PlainBlankLineScan)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertSnippet)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeCharacter)
    ->ArgName("at_end")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
// Each round types a hundred characters: a fixed count keeps the run short.
BENCHMARK(BM_TypeCharacterEndOverStart)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColourisePage)
    ->ArgName("qscilexerhtml")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnwick
