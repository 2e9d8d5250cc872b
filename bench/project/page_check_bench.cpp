// The page check as the user waits for it:
//  - the full check of the page (head, editor text, tail) at 1k, 10k and 100k lines;
//  - a character typed at the end of 100k lines, to its painted frame, with the check running
//    in the background against the same editor without it (interleaved rounds);
//  - the time the interface thread spends taking a result in (marks and underlines);
//  - from the last key at the end of 10k lines to the frame that shows its problems, the pause
//    included.
// Each figure: median [25th .. 75th percentile] of interleaved rounds.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/editor/bench_documents.h"
#include "bench/editor/rounds.h"
#include "editor/code_editor.h"
#include "editor/problem_marks.h"
#include "project/page_check.h"
#include "project/page_checker.h"

namespace tarnwick {
namespace {

using Sci = QsciScintillaBase;
using bench::Ms;
using bench::Ratio;
using bench::Show;
using bench::ToFrame;

bool g_quick = false;

// The check from the editor's bytes to the placed problems, as the worker runs it.
void FullCheck() {
    const int sizes[] = {1000, 10000, 100000};
    std::vector<QByteArray> texts;
    for (int lines : sizes) texts.push_back(MarkupDocument(lines).toUtf8());
    std::vector<std::vector<double>> ms(std::size(sizes));
    std::vector<size_t> problems(std::size(sizes));
    const Swatches swatches = DefaultSwatches();
    const int rounds = g_quick ? 3 : 11;
    for (int r = 0; r < rounds; ++r) {
        for (size_t i = 0; i < std::size(sizes); ++i) {
            QElapsedTimer t;
            t.start();
            problems[i] = CheckEditorText(texts[i], swatches).size();
            ms[i].push_back(Ms(t));
        }
    }
    std::printf("\nPage check, the whole page (%d interleaved rounds): median [25th .. 75th]\n",
                rounds);
    for (size_t i = 0; i < std::size(sizes); ++i)
        std::printf("  full check %8d lines (%7.1f KB, %6zu problems)  %s\n", sizes[i],
                    double(texts[i].size()) / 1024, problems[i], Show(ms[i]).c_str());
    std::fflush(stdout);
}

void Key(QWidget& w) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&w, &press);
}

// An editor as the window has it with the check on: changes checked after the pause, results
// shown as marks. The time the interface thread spends on each result is noted.
struct CheckedEditor {
    CodeEditor editor;
    PageChecker checker{[this] { return editor.Utf8Copy(); }, [] { return SaveKind::Later; }};
    ProblemMarks marks{editor};
    std::vector<double> deliveries;
    int results = 0;

    CheckedEditor() {
        QObject::connect(&editor, &CodeEditor::Changed, &checker, &PageChecker::TextChanged);
        QObject::connect(&checker, &PageChecker::Checked,
                         [this](const std::vector<PageProblem>& problems) {
                             QElapsedTimer t;
                             t.start();
                             std::vector<ProblemMarks::Mark> m;
                             m.reserve(problems.size());
                             for (const PageProblem& p : problems)
                                 m.push_back({int(p.start), int(p.length), p.message,
                                              p.severity == ProblemSeverity::Error});
                             marks.SetMarks(std::move(m));
                             deliveries.push_back(Ms(t));
                             ++results;
                         });
    }
    void WaitIdle() {
        QElapsedTimer t;
        t.start();
        while (!checker.Idle() && t.elapsed() < 60000) QApplication::processEvents();
        QApplication::processEvents();
    }
};

void Load(CodeEditor& e, const QString& text) {
    e.SetSelText(text);
    e.SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
    e.resize(559, 407);
    e.show();
}

// A character at the end, to its frame; taken back outside the clock. `before` runs first,
// outside the clock too.
double TypeAtEnd(CodeEditor& e, const std::function<void()>& before) {
    bench::MoveOutsideTheClock(e, [&e] { e.SendScintilla(Sci::SCI_DOCUMENTEND); });
    Key(e);  // the buffer gap to the end, not timed
    ToFrame(e, [] {});
    before();
    const double ms = ToFrame(e, [&e] { Key(e); });
    e.SendScintilla(Sci::SCI_DELETEBACK);
    e.SendScintilla(Sci::SCI_DELETEBACK);
    e.SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
    ToFrame(e, [] {});
    return ms;
}

void TypingWithTheCheck(int lines) {
    const QString text = MarkupDocument(lines);
    CodeEditor plain;
    Load(plain, text);
    CheckedEditor checked;
    Load(checked.editor, text);
    checked.checker.CheckNow();
    checked.WaitIdle();
    const size_t problems = checked.checker.Problems().size();

    const int rounds = g_quick ? 3 : 9;
    std::vector<double> off, running, arriving, start;
    checked.deliveries.clear();
    for (int r = 0; r < rounds; ++r) {
        off.push_back(TypeAtEnd(plain, [] {}));
        // The key lands while a check of the text runs on the worker.
        running.push_back(TypeAtEnd(checked.editor, [&] { checked.checker.CheckNow(); }));
        checked.WaitIdle();
        // The key lands just as a result has come in, while its marks go in slice by slice.
        arriving.push_back(TypeAtEnd(checked.editor, [&] {
            const int before = checked.results;
            checked.checker.CheckNow();
            QElapsedTimer t;
            t.start();
            while (checked.results == before && t.elapsed() < 60000) QApplication::processEvents();
        }));
        checked.WaitIdle();
        // The same key at the start of the document, the check on (the editor's own ratio).
        bench::MoveOutsideTheClock(
            checked.editor, [&checked] { checked.editor.SendScintilla(Sci::SCI_DOCUMENTSTART); });
        start.push_back(ToFrame(checked.editor, [&] { Key(checked.editor); }));
        checked.editor.SendScintilla(Sci::SCI_DELETEBACK);
        checked.editor.SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
        checked.WaitIdle();
    }
    std::printf("\nTyping at the end of %d lines (%zu problems marked), key to painted frame\n",
                lines, problems);
    std::printf("  check off                              %s\n", Show(off).c_str());
    std::printf("  check on, a check running on the worker %s   /off %s\n", Show(running).c_str(),
                Ratio(running, off).c_str());
    std::printf("  check on, its result's marks going in   %s   /off %s\n", Show(arriving).c_str(),
                Ratio(arriving, off).c_str());
    std::printf("  check on, at the start of the document  %s   end (result coming in)/start %s\n",
                Show(start).c_str(), Ratio(arriving, start).c_str());
    std::printf("  the result's first slice of marks (interface thread, in Checked) %s\n",
                Show(checked.deliveries).c_str());
    std::fflush(stdout);
}

// From the last key to the frame that shows the problems of the change: the pause, the check
// on the worker, the marks.
void ProblemsAfterTheLastKey(int lines) {
    CheckedEditor checked;
    Load(checked.editor, MarkupDocument(lines));
    checked.checker.CheckNow();
    checked.WaitIdle();
    const int rounds = g_quick ? 3 : 7;
    std::vector<double> ms;
    for (int r = 0; r < rounds; ++r) {
        CodeEditor& e = checked.editor;
        bench::MoveOutsideTheClock(e, [&e] { e.SendScintilla(Sci::SCI_DOCUMENTEND); });
        // A stray end tag typed at the end: one problem more.
        const int before = checked.results;
        FrameWatch watch(e.viewport());
        QElapsedTimer t;
        t.start();
        e.SetSelText(QStringLiteral("</b>"));
        bool shown = false;
        while (t.elapsed() < 20000) {
            QApplication::processEvents();
            if (checked.results > before && !shown) {
                shown = true;
                watch.painted = false;
            }
            if (shown && watch.painted) break;
        }
        ms.push_back(Ms(t));
        const long end = e.SendScintilla(Sci::SCI_GETLENGTH);
        e.SendScintilla(Sci::SCI_DELETERANGE, static_cast<unsigned long>(end - 4), 4L);
        checked.WaitIdle();
    }
    std::printf(
        "\nLast key at the end of %d lines to the painted frame with its problem "
        "(pause %d ms included)  %s\n",
        lines, PageChecker::kPauseMs, Show(ms).c_str());
    std::fflush(stdout);
}

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) {
    tarnwick::g_quick = tarnwick::bench::QuickRunOffscreen(argc, argv);
    QApplication app(argc, argv);
    tarnwick::FullCheck();
    tarnwick::TypingWithTheCheck(100000);
    tarnwick::ProblemsAfterTheLastKey(10000);
    return 0;
}
