// Loading a large text in the main window, as the user meets it: reopening a project from its
// folder (from the call to the painted frame: the file read, its check and decoding, the text put
// into the editor), and restoring the kept session at start (from reading the session file to the
// painted frame). Then characters typed at 100 ms intervals while the editor still wraps and
// styles the rest in its idle time, each to its frame, and the time until the window is idle.
// Rounds alternate between the two ways in; medians with the 25th and 75th percentiles.
//
// Run as it is: a million lines. --quick: 100k lines, fewer rounds.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "app/main_window.h"
#include "bench/editor/bench_documents.h"
#include "bench/editor/rounds.h"
#include "editor/code_editor.h"
#include "platform/real_file_ops.h"
#include "project/page_format.h"
#include "project/session_store.h"
#include "tests/fakes/fake_platform.h"

namespace tarnwick {
namespace {

using namespace bench;

struct Figures {
    std::vector<double> first, typed, idle;
};

// A shown, empty, idle window; `load` timed to the frame, then the typing while the rest loads.
void LoadInWindow(const std::function<void(TForm1&)>& load, Figures& f) {
    FakePlatform fakes;
    RealFileOps files;
    const Platform platform = fakes.Get(&files);
    TForm1 form(platform);
    form.resize(800, 600);
    form.show();
    UntilIdle(2000);
    CodeEditor& editor = form.Editor();
    QElapsedTimer t;
    t.start();
    f.first.push_back(ToFrame(editor, [&] { load(form); }));
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer between;
        between.start();
        while (between.elapsed() < 100) QApplication::processEvents();
        f.typed.push_back(ToFrame(editor, [&editor] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QApplication::sendEvent(&editor, &press);
        }));
    }
    UntilIdle(60000);
    f.idle.push_back(Ms(t));
}

void Print(const char* what, int lines, const Figures& f) {
    std::printf("%-26s %8d lines  first frame %s\n", what, lines, Show(f.first).c_str());
    std::printf("%-26s %8d lines  typed while loading %s\n", "", lines, Show(f.typed).c_str());
    std::printf("%-26s %8d lines  until idle %s\n", "", lines, Show(f.idle).c_str());
    std::fflush(stdout);
}

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) {
    using namespace tarnwick;
    const bool quick = bench::QuickRunOffscreen(argc, argv);
    QApplication app(argc, argv);
    const int lines = quick ? 100000 : 1000000;
    const int rounds = quick ? 3 : 5;

    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("project"));
    QDir().mkpath(project);
    const QString text = MarkupDocument(lines);
    {
        QFile page(project + QStringLiteral("/index.html"));
        if (!page.open(QIODevice::WriteOnly) ||
            page.write(PageFileBytes(text, SaveKind::Later)) < 0) {
            std::fprintf(stderr, "load_bench: cannot write %s\n", qPrintable(page.fileName()));
            return 1;
        }
    }
    const QString sessions = dir.filePath(QStringLiteral("state"));
    QDir().mkpath(sessions);
    {
        // The session of a text being edited: caret in the middle, scrolled there.
        SessionData data;
        data.text = text.toUtf8();
        data.anchor = data.caret = int(text.size() / 2);
        data.firstLine = lines / 2 - 10;
        SessionStore store(sessions);
        if (!store.Claim() || !SessionStore::Write(store.Path(), SessionFileBytes(data))) {
            std::fprintf(stderr, "load_bench: cannot write the session\n");
            return 1;
        }
    }

    std::printf("\nLoading in the main window, to the painted frame: median [25th .. 75th]\n");
    Figures reopened, restored;
    for (int r = 0; r < rounds; ++r) {
        LoadInWindow([&project](TForm1& form) { form.OpenProject(project); }, reopened);
        LoadInWindow(
            [&sessions](TForm1& form) {
                SessionStore store(sessions);
                if (!store.Claim()) return;
                if (const auto data = store.Load()) form.RestoreSession(*data);
            },
            restored);
    }
    Print("reopen a project", lines, reopened);
    Print("restore the kept session", lines, restored);
    return 0;
}
