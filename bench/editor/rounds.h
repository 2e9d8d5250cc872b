// What the interactive benchmarks share: time to the painted frame, waiting for an idle event
// loop, and medians with their spread over interleaved rounds.
#pragma once

#include <Qsci/qsciscintillabase.h>

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bench/editor/frame_watch.h"

namespace tarnwick::bench {

// A run with --quick: fewer rounds, the long cases left out. The offscreen platform is taken
// unless the environment names one; called before the QApplication is made.
inline bool QuickRunOffscreen(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--quick") == 0) return true;
    return false;
}

// Milliseconds since `t`.
inline double Ms(const QElapsedTimer& t) {
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

struct Spread {
    double median = 0, p25 = 0, p75 = 0;
};

inline Spread Of(std::vector<double> v) {
    Spread s;
    if (v.empty()) return s;
    std::sort(v.begin(), v.end());
    auto at = [&v](double q) {
        return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
    };
    s.median = at(0.5);
    s.p25 = at(0.25);
    s.p75 = at(0.75);
    return s;
}

// "median ms [25th .. 75th]".
inline std::string Show(const std::vector<double>& ms) {
    const Spread s = Of(ms);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%9.3f ms [%.3f .. %.3f]", s.median, s.p25, s.p75);
    return buf;
}

// The ratio of each round's pair, as "median x [25th .. 75th]".
inline std::string Ratio(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> r;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) r.push_back(a[i] / b[i]);
    const Spread s = Of(r);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%6.2fx [%.2f .. %.2f]", s.median, s.p25, s.p75);
    return buf;
}

// Runs the input, then the event loop until `viewport` has painted its next frame; the time from
// the input to the end of that frame.
inline double ToFrame(QWidget* viewport, const std::function<void()>& input, int limitMs = 60000) {
    FrameWatch watch(viewport);
    QElapsedTimer t;
    t.start();
    input();
    while (!watch.painted && t.elapsed() < limitMs) QApplication::processEvents();
    QApplication::processEvents();  // what the frame itself posted (caret, accessibility)
    return Ms(t);
}

// The same for an editor, timed to its viewport's frame.
template <class Editor>
double ToFrame(Editor& editor, const std::function<void()>& input, int limitMs = 60000) {
    return ToFrame(editor.viewport(), input, limitMs);
}

// Runs `move` (a caret move made outside the clock) and waits for the frame that shows it. A move
// that leaves the caret and the view where they were paints no frame, and is not waited for.
template <class Editor>
void MoveOutsideTheClock(Editor& editor, const std::function<void()>& move) {
    using Sci = QsciScintillaBase;
    auto where = [&editor] {
        return std::array{editor.SendScintilla(Sci::SCI_GETCURRENTPOS),
                          editor.SendScintilla(Sci::SCI_GETANCHOR),
                          editor.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE)};
    };
    const auto before = where();
    move();
    if (where() == before)
        QApplication::processEvents();
    else
        ToFrame(editor, [] {});
}

// Runs the event loop until a few turns in a row find nothing to do, or `limitMs` has passed.
inline double UntilIdle(double limitMs) {
    QElapsedTimer t;
    t.start();
    int idle = 0;
    while (idle < 20 && Ms(t) < limitMs) {
        QElapsedTimer turn;
        turn.start();
        QApplication::processEvents();
        idle = turn.nsecsElapsed() < 50000 ? idle + 1 : 0;
    }
    return Ms(t);
}

}  // namespace tarnwick::bench
