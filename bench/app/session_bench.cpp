// The kept session at 100k lines. (1) A typed character at the end over the start of the text, to
// the painted frame, in the main window with its session kept and without, interleaved; the kept
// session here writes after every change (no quiet time) so that typing always meets a write under
// way. (2) What writing the session blocks the interface thread for: the snapshot of the window
// (the copy of the text and the state) and handing it to the writer thread; beside it, the whole
// write done on the interface thread instead. Medians with the 25th and 75th percentiles.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QThreadPool>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "bench/editor/bench_documents.h"
#include "bench/editor/rounds.h"
#include "editor/code_editor.h"
#include "project/kept_session.h"
#include "project/session_store.h"
#include "tests/fakes/fake_platform.h"

namespace tarnwick {
namespace {

using namespace bench;

using Sci = QsciScintillaBase;

void Key(CodeEditor& e) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&e, &press);
}

double TypeAt(CodeEditor& e, long pos) {
    MoveOutsideTheClock(
        e, [&e, pos] { e.SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(pos)); });
    Key(e);  // the buffer's gap moved to the caret outside the clock
    const double ms = ToFrame(e, [&e] { Key(e); });
    e.SendScintilla(Sci::SCI_DELETEBACK);
    e.SendScintilla(Sci::SCI_DELETEBACK);
    ToFrame(e, [] {});
    return ms;
}

struct Window {
    FakePlatform fakes;
    Platform platform = fakes.Get();
    TForm1 form{platform};
    explicit Window(const QString& text) {
        form.Editor().SetSelText(text);
        form.Editor().SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
        form.show();
    }
};

void Typing(const QString& text, const QString& folder, int rounds) {
    Window kept(text), plain(text);
    KeptSession session(
        folder + QStringLiteral("/typing.session"), kept.form.Editor(),
        [&kept] { return kept.form.SessionSnapshot(); }, 0);
    UntilIdle(60000);
    std::vector<double> keptStart, keptEnd, plainStart, plainEnd;
    for (int r = 0; r < rounds; ++r) {
        CodeEditor& k = kept.form.Editor();
        CodeEditor& p = plain.form.Editor();
        keptStart.push_back(TypeAt(k, 0));
        plainStart.push_back(TypeAt(p, 0));
        keptEnd.push_back(TypeAt(k, k.SendScintilla(Sci::SCI_GETLENGTH)));
        plainEnd.push_back(TypeAt(p, p.SendScintilla(Sci::SCI_GETLENGTH)));
    }
    session.WaitForWrites();
    std::printf("typed character, 100k lines, session kept     start %s  end %s  end/start %s\n",
                Show(keptStart).c_str(), Show(keptEnd).c_str(), Ratio(keptEnd, keptStart).c_str());
    std::printf("typed character, 100k lines, no session       start %s  end %s  end/start %s\n",
                Show(plainStart).c_str(), Show(plainEnd).c_str(),
                Ratio(plainEnd, plainStart).c_str());
    std::printf("  kept over none at the end: %s\n", Ratio(keptEnd, plainEnd).c_str());
    std::fflush(stdout);
}

void Writing(const QString& text, const QString& folder, int rounds) {
    Window window(text);
    UntilIdle(60000);
    const QString path = folder + QStringLiteral("/write.session");
    QThreadPool writer;
    writer.setMaxThreadCount(1);
    std::vector<double> blocked, whole;
    for (int r = 0; r < rounds; ++r) {
        // What the quiet timer's handler does on the interface thread.
        QElapsedTimer t;
        t.start();
        writer.start([path, data = window.form.SessionSnapshot()] {
            SessionStore::Write(path, SessionFileBytes(data));
        });
        blocked.push_back(Ms(t));
        writer.waitForDone();
        QElapsedTimer w;
        w.start();
        SessionStore::Write(path, SessionFileBytes(window.form.SessionSnapshot()));
        whole.push_back(Ms(w));
    }
    std::printf(
        "session write, 100k lines (%.1f MB): interface thread blocked %s   whole write "
        "%s\n",
        double(window.form.Editor().Utf8().size()) / (1 << 20), Show(blocked).c_str(),
        Show(whole).c_str());
    std::fflush(stdout);
}

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) {
    const bool quick = tarnwick::bench::QuickRunOffscreen(argc, argv);
    QApplication app(argc, argv);
    tarnwick::SetApplicationTitle();
    QTemporaryDir dir;
    const QString text = tarnwick::MarkupDocument(100000);
    std::printf("\nKept session: median [25th .. 75th percentile]\n");
    tarnwick::Typing(text, dir.path(), quick ? 3 : 9);
    tarnwick::Writing(text, dir.path(), quick ? 5 : 15);
    return 0;
}
