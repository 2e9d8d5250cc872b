// Find and replace, timed to the painted frame: find next from the start of 1M lines to a match on
// the last line, against one plain byte search (memmem) over the same bytes, interleaved in each
// round; the same for a case-insensitive and a regular-expression search; and replace all of
// 10,000 matches in 100k lines, with the one undo that restores the text checked. Printed as the
// median with the 25th and 75th percentiles.
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/editor/bench_documents.h"
#include "bench/editor/rounds.h"
#include "editor/code_editor.h"
#include "editor/editor_search.h"

namespace tarnwick {
namespace {

using namespace bench;

using Sci = QsciScintillaBase;

void Load(CodeEditor& editor, const QString& text) {
    editor.SetSelText(text);
    editor.SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
    editor.resize(559, 407);
    editor.show();
    UntilIdle(60000);
}

void FindNextOverMemmem(int rounds) {
    const QString needle = QStringLiteral("needle-on-the-last-line");
    CodeEditor editor;
    // Made first, as the window makes it: defining its marks' style after the text is in would
    // have the editor wrap every line again in its idle time, and jumps wait for that meanwhile.
    EditorSearch search(editor);
    Load(editor,
         MarkupDocument(1000000) + QStringLiteral("\r\n<p>") + needle + QStringLiteral("</p>"));
    const QByteArray needleUtf8 = needle.toUtf8();
    struct Kind {
        const char* name;
        SearchOptions options;
        QString pattern;
    };
    const Kind kinds[] = {
        {"literal, match case", {.matchCase = true}, needle},
        {"literal, any case", {}, needle.toUpper()},
        {"regular expression",
         {.matchCase = true, .regex = true},
         QStringLiteral("needle-on-the-[a-z]+-line")},
    };
    for (const Kind& kind : kinds) {
        search.SetQuery(kind.pattern, kind.options);
        std::vector<double> ours, plain;
        for (int r = 0; r < rounds; ++r) {
            MoveOutsideTheClock(editor, [&] { editor.SendScintilla(Sci::SCI_GOTOPOS, 0UL); });
            bool found = false;
            ours.push_back(ToFrame(editor, [&] { found = search.FindNext(); }));
            if (!found || editor.SelText() != needle) std::fprintf(stderr, "no match found!\n");
            const QByteArrayView bytes = editor.Utf8();
            QElapsedTimer t;
            t.start();
            const void* hit = memmem(bytes.data(), size_t(bytes.size()), needleUtf8.data(),
                                     size_t(needleUtf8.size()));
            plain.push_back(Ms(t));
            if (!hit) std::fprintf(stderr, "memmem found nothing!\n");
        }
        std::printf("find next, 1M lines, %-22s %s   memmem %s   ratio %s\n", kind.name,
                    Show(ours).c_str(), Show(plain).c_str(), Ratio(ours, plain).c_str());
        std::fflush(stdout);
    }
}

void ReplaceAll(int rounds) {
    // 100k lines, one match on every tenth line.
    QString text;
    for (int i = 0; i < 100000; ++i) {
        if (i > 0) text += QStringLiteral("\r\n");
        text += QString::fromUtf8(kMarkup[i % std::size(kMarkup)]);
        if (i % 10 == 0) text += QStringLiteral(" <b>old</b>");
    }
    CodeEditor editor;
    EditorSearch search(editor);
    Load(editor, text);
    search.SetQuery(QStringLiteral("<b>old</b>"), {.matchCase = true});
    const QByteArray before = editor.Utf8().toByteArray();
    std::vector<double> ms;
    bool restored = true;
    int count = 0;
    for (int r = 0; r < rounds; ++r) {
        ms.push_back(
            ToFrame(editor, [&] { count = search.ReplaceAll(QStringLiteral("<i>新</i>")); }));
        editor.undo();
        restored = restored && editor.Utf8() == before;
        editor.SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
        UntilIdle(5000);
    }
    std::printf("replace all, %d matches in 100k lines  %s   one undo restores the text: %s\n",
                count, Show(ms).c_str(), restored ? "yes" : "NO");
    std::fflush(stdout);
}

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) {
    const bool quick = tarnwick::bench::QuickRunOffscreen(argc, argv);
    QApplication app(argc, argv);
    std::printf("\nFind and replace, input to painted frame: median [25th .. 75th percentile]\n");
    tarnwick::FindNextOverMemmem(quick ? 3 : 9);
    tarnwick::ReplaceAll(quick ? 3 : 9);
    return 0;
}
