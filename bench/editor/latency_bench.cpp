// What the user waits for in the editor: from the input event to the editor's next painted frame.
// Each figure is taken in rounds that interleave what is compared (start, middle and end of one
// document; our editor and a stock QsciScintilla), and printed as the median with the 25th and
// 75th percentiles, and the median of the per-round ratios.
//
// Run as it is, it measures on the offscreen platform with no accessibility client, then starts
// itself again with --a11y under Xvfb and a private session bus, Qt's accessibility bridge on and
// a client listening on the AT-SPI bus for text and caret events (bench/editor/with_atspi.py).
// With --full it also measures the long cases: megabyte lines, loading a million lines, and the
// million-line document with the accessibility client.
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/editor/bench_documents.h"
#include "bench/editor/rounds.h"
#include "editor/code_editor.h"
#include "editor/editor_font.h"
#include "editor/insert_snippet.h"

namespace tarnwick {
namespace {

// Show has an overload of its own here, so the helpers are named one by one.
using bench::Ms;
using bench::Ratio;
using bench::Show;
using bench::ToFrame;
using bench::UntilIdle;

using Sci = QsciScintillaBase;

bool g_quick = false;  // --quick: fewer rounds (a smoke run)
bool g_full = false;   // --full: the long cases too

// The editor pane's settings on a stock QsciScintilla.
void ApplyStockSettings(QsciScintilla& e) {
    e.setUtf8(true);
    e.setEolMode(QsciScintilla::EolWindows);
    e.setFont(EditorFont());
    e.setMarginType(0, QsciScintilla::NumberMargin);
    e.setMarginLineNumbers(0, true);
    e.setMarginWidth(0, QStringLiteral("00000000"));
    e.setEdgeMode(QsciScintilla::EdgeLine);
    e.setEdgeColumn(100);
    e.setWrapMode(QsciScintilla::WrapWord);
    auto* lexer = new QsciLexerHTML(&e);
    lexer->setDefaultFont(EditorFont());
    e.setLexer(lexer);
}

void Show(QsciScintilla& e) {
    e.resize(559, 407);
    e.show();
}

void Key(QsciScintilla& e, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
         const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(&e, &press);
}

long Length(QsciScintilla& e) {
    return e.SendScintilla(Sci::SCI_GETLENGTH);
}

// Caret to a byte position, shown and painted, outside the clock.
void CaretTo(QsciScintilla& e, long pos) {
    bench::MoveOutsideTheClock(
        e, [&e, pos] { e.SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(pos)); });
}

// The event loop run for `ms`, as while the user, the caret placed, picks a widget kind in the
// palette and fills in its page before the insert button: a second at the very least.
void UserPause(double ms) {
    QElapsedTimer t;
    t.start();
    while (Ms(t) < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
}
constexpr double kUserPauseMs = 300;

// Caret to a byte position, wherever it was (moving it to where it is paints no frame to wait
// for), and the event loop run until idle, outside the clock.
void CaretAt(QsciScintilla& e, long pos) {
    e.SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(pos));
    UntilIdle(1000);
}

// A typed character at the caret, to its frame; taken back outside the clock.
double TypeAt(QsciScintilla& e, long pos) {
    CaretTo(e, pos);
    // One character first, outside the clock, so that moving the editor's buffer gap to the
    // caret is not counted in the character timed.
    Key(e, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    const double ms = ToFrame(e, [&e] { Key(e, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")); });
    e.SendScintilla(Sci::SCI_DELETEBACK);
    e.SendScintilla(Sci::SCI_DELETEBACK);
    e.SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
    ToFrame(e, [] {});
    return ms;
}

// A caret move by a key, to its frame.
double MoveAt(QsciScintilla& e, long pos, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    CaretTo(e, pos);
    return ToFrame(e, [&] { Key(e, key, mods); });
}

long Middle(QsciScintilla& e) {
    const long line = e.SendScintilla(Sci::SCI_GETLINECOUNT) / 2;
    return e.SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
}

// The start, middle and end of one editor, in interleaved rounds.
struct Places {
    std::vector<double> start, middle, end;
};

Places AtPlaces(QsciScintilla& e, int rounds, const std::function<double(long)>& measure) {
    Places p;
    for (int r = 0; r < rounds; ++r) {
        p.start.push_back(measure(0));
        p.middle.push_back(measure(Middle(e)));
        p.end.push_back(measure(Length(e)));
    }
    return p;
}

void Print(const char* what, int lines, const Places& p) {
    std::printf("%-34s %8d lines  start %s  middle %s  end %s  end/start %s\n", what, lines,
                Show(p.start).c_str(), Show(p.middle).c_str(), Show(p.end).c_str(),
                Ratio(p.end, p.start).c_str());
    std::fflush(stdout);
}

// A document as it is while the user works on it: inserted snippets (so no blank line, as after
// every insertion), shown, and idle.
std::unique_ptr<CodeEditor> Loaded(int lines) {
    auto e = std::make_unique<CodeEditor>();
    e->SetSelText(MarkupDocument(lines));
    InsertSnippet(*e, kButton);
    e->SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
    Show(*e);
    UntilIdle(30000);
    return e;
}

// The insertion from the middle of the text (the call alone, without its frame), in a small
// and a large document in the same rounds; undone outside the clock.
void InsertCalls(CodeEditor& small, CodeEditor& large, int rounds) {
    auto once = [](CodeEditor& e) {
        CaretAt(e, Middle(e));
        QElapsedTimer t;
        t.start();
        InsertSnippet(e, kButton);
        const double ms = Ms(t);
        e.undo();
        e.SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
        ToFrame(e, [] {});
        return ms;
    };
    std::vector<double> a, b;
    for (int r = 0; r < rounds; ++r) {
        a.push_back(once(small));
        b.push_back(once(large));
    }
    std::printf("%-34s %8d lines %s  %8d lines %s  large/small %s\n",
                "insert snippet call (no frame)", small.LineCount(), Show(a).c_str(),
                large.LineCount(), Show(b).c_str(), Ratio(b, a).c_str());
    std::fflush(stdout);
}

int Rounds(int lines) {
    const int r = lines >= 1000000 ? 5 : 9;
    return g_quick ? std::min(r, 3) : r;
}

void TypingAndMoves(int lines) {
    auto e = Loaded(lines);
    const int rounds = Rounds(lines);
    Print("typed character", lines,
          AtPlaces(*e, rounds, [&](long pos) { return TypeAt(*e, pos); }));
    Print("caret right", lines, AtPlaces(*e, rounds, [&](long pos) {
              // At the very end there is no character to the right: move left there.
              return MoveAt(*e, pos, pos == Length(*e) ? Qt::Key_Left : Qt::Key_Right);
          }));
    Print("page down (page up at the end)", lines, AtPlaces(*e, rounds, [&](long pos) {
              return MoveAt(*e, pos, pos == Length(*e) ? Qt::Key_PageUp : Qt::Key_PageDown);
          }));
    Places jumps;
    for (int r = 0; r < rounds; ++r) {
        jumps.start.push_back(MoveAt(*e, Length(*e), Qt::Key_Home, Qt::ControlModifier));
        jumps.middle.push_back(MoveAt(*e, Middle(*e), Qt::Key_End, Qt::ControlModifier));
        jumps.end.push_back(MoveAt(*e, 0, Qt::Key_End, Qt::ControlModifier));
    }
    std::printf("%-34s %8d lines  ctrl+home %s  middle->end %s  ctrl+end %s  end/home %s\n",
                "ctrl+home / ctrl+end", lines, Show(jumps.start).c_str(),
                Show(jumps.middle).c_str(), Show(jumps.end).c_str(),
                Ratio(jumps.end, jumps.start).c_str());

    // What the insert button runs after building its snippet, to the frame, with the caret at
    // the start, the middle or the end; undone outside the clock. `before` readies the caret.
    auto insertions = [&](const char* what, const std::function<void(long)>& before) {
        Print(what, lines, AtPlaces(*e, rounds, [&](long pos) {
                  before(pos);
                  const double ms = ToFrame(*e, [&] { InsertSnippet(*e, kButton); });
                  e->undo();
                  e->SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
                  ToFrame(*e, [] {});
                  return ms;
              }));
    };
    // The caret placed, then the user's pause before the click.
    insertions("insert snippet", [&](long pos) {
        CaretTo(*e, pos);
        UserPause(kUserPauseMs);
    });
    // No pause between placing the caret and the insertion, which no use of the palette allows:
    // the editor's text buffer first moves its gap from the last edit to the caret, copying the
    // text in between (as typing at a new place does).
    insertions("insert snippet, no pause after caret", [&](long pos) { CaretTo(*e, pos); });
    // Where the text was last edited: an insertion undone outside the clock has moved the gap
    // there, as the typed characters above are measured.
    insertions("insert snippet, after an edit there", [&](long pos) {
        CaretAt(*e, pos);
        InsertSnippet(*e, kButton);
        e->undo();
        CaretAt(*e, pos);
    });
    if (lines >= 1000000) {
        auto small = Loaded(1000);
        InsertCalls(*small, *e, g_quick ? 5 : 15);
    }
}

// Loading a text into a shown editor until it is idle (wrapping and styling every line, in the
// editor's idle time), up to a limit: ours against stock QsciScintilla.
constexpr double kLoadLimitMs = 30000;

void Loading(int lines, int rounds, bool withStock) {
    const QString text = MarkupDocument(lines);
    const QByteArray utf8 = text.toUtf8();
    std::vector<double> ours, stock, first, typed;
    for (int r = 0; r < rounds; ++r) {
        {
            // As reopening a project does it: the text into the shown editor, caret and view at
            // the start. First the frame that shows it, then characters typed while the editor
            // still wraps and styles the rest in its idle time (bench/app/load_bench.cpp times
            // the whole reopening and the restored session in the main window).
            CodeEditor e;
            Show(e);
            UntilIdle(1000);
            QElapsedTimer t;
            t.start();
            first.push_back(ToFrame(e, [&] { e.OpenText(text); }));
            for (int i = 0; i < 5; ++i) {
                QElapsedTimer between;
                between.start();
                while (between.elapsed() < 100) QApplication::processEvents();
                typed.push_back(
                    ToFrame(e, [&e] { Key(e, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")); }));
            }
            UntilIdle(kLoadLimitMs);
            ours.push_back(Ms(t));
        }
        if (withStock && r == 0) {  // a minute each: once
            QsciScintilla e;
            ApplyStockSettings(e);
            Show(e);
            UntilIdle(1000);
            QElapsedTimer t;
            t.start();
            e.SendScintilla(Sci::SCI_SETTEXT, utf8.constData());
            UntilIdle(kLoadLimitMs);
            stock.push_back(Ms(t));
        }
    }
    std::printf("%-34s %8d lines  %s\n", "load: first frame", lines, Show(first).c_str());
    std::printf("%-34s %8d lines  %s\n", "load: typed character, wrapping on", lines,
                Show(typed).c_str());
    std::printf("%-34s %8d lines  ours %s  stock %s  ours/stock %s  (limit %.0f s)\n",
                "load until idle", lines, Show(ours).c_str(),
                withStock ? Show(stock).c_str() : "(not run)",
                withStock ? Ratio(ours, stock).c_str() : "-", kLoadLimitMs / 1000);
    std::fflush(stdout);
}

// A document of one long line, as a pasted minified script.
QByteArray LongLine(int bytes) {
    const QByteArray piece =
        "function f(a,b){return a.map(function(x){return x*b+1;}).join(\",\");};var n=0;";
    QByteArray line;
    line.reserve(bytes + piece.size());
    while (line.size() < bytes) line += piece;
    return line;
}

// A character typed in the middle of a 1 MB or 4 MB line: ours against stock QsciScintilla.
void LongLineEdit(int megabytes, int rounds) {
    const QByteArray line = LongLine(megabytes << 20);
    CodeEditor ours;
    ours.SetSelText(QString::fromLatin1(line));
    QsciScintilla stock;
    ApplyStockSettings(stock);
    stock.SendScintilla(Sci::SCI_SETTEXT, line.constData());
    Show(ours);
    Show(stock);
    UntilIdle(60000);
    const long middle = line.size() / 2;
    std::vector<double> a, b;
    for (int r = 0; r < rounds; ++r) {
        a.push_back(TypeAt(ours, middle));
        b.push_back(TypeAt(stock, middle));
    }
    char what[48];
    std::snprintf(what, sizeof what, "typed character, one %d MB line", megabytes);
    std::printf("%-34s                ours %s  stock %s  ours/stock %s\n", what, Show(a).c_str(),
                Show(b).c_str(), Ratio(a, b).c_str());
    std::fflush(stdout);
}

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) {
    bool a11y = false;
    bool load = false;  // --load: the million-line load only, without the stock editor
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--a11y") == 0) a11y = true;
        if (std::strcmp(argv[i], "--quick") == 0) tarnwick::g_quick = true;
        if (std::strcmp(argv[i], "--full") == 0) tarnwick::g_full = true;
        if (std::strcmp(argv[i], "--load") == 0) load = true;
    }
    if (!a11y && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The bridge to the accessibility bus comes up once the application has reached it.
    QElapsedTimer waited;
    waited.start();
    while (a11y && !QAccessible::isActive() && waited.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    std::printf(
        "\nEditor latency, input event to painted frame (%s): median [25th .. 75th "
        "percentile]\n",
        a11y ? (QAccessible::isActive() ? "accessibility client on the AT-SPI bus"
                                        : "ACCESSIBILITY REQUESTED BUT NOT ACTIVE")
             : "no accessibility client");
    if (load) {
        tarnwick::Loading(1000000, 3, false);
        return 0;
    }
    const bool full = tarnwick::g_full;
    for (const int lines : {1000, 100000, 1000000})
        if (lines < 1000000 || full || !a11y) tarnwick::TypingAndMoves(lines);
    if (full) {
        tarnwick::LongLineEdit(1, tarnwick::g_quick || a11y ? 1 : 3);
        tarnwick::LongLineEdit(4, 1);
        // Stock QsciScintilla's load is compared with accessibility off only.
        tarnwick::Loading(1000000, a11y ? 1 : 3, !a11y);
    }
    if (a11y) return 0;

    QProcess again;
    again.setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList args = {QStringLiteral("-a"),
                        QStringLiteral("-n"),
                        QStringLiteral("167"),
                        QStringLiteral("dbus-run-session"),
                        QStringLiteral("--"),
                        QStringLiteral("/usr/bin/python3"),
                        QStringLiteral(TARNWICK_WITH_ATSPI),
                        QCoreApplication::applicationFilePath(),
                        QStringLiteral("--a11y")};
    if (tarnwick::g_quick) args << QStringLiteral("--quick");
    if (full) args << QStringLiteral("--full");
    again.start(QStringLiteral("xvfb-run"), args);
    if (!again.waitForFinished(-1) || again.exitCode() != 0) {
        std::fprintf(stderr, "latency_bench: the run with an accessibility client failed\n");
        return 1;
    }
    return 0;
}
