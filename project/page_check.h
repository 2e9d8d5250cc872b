// The page check: what is wrong with the page as the next save writes it, HTML structure (from
// HTML Tidy's parser) and the framework's own rules (over Tidy's tree), placed by line and column.
// Qt Core only: the editor, the command line and the benchmarks all call it.
#pragma once

#include <QByteArrayView>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

#include "project/page_format.h"

namespace tarnwick {

enum class ProblemSeverity { Error, Warning };

struct PageProblem {
    int line = 1;         // 1-based, in the text checked (the editor text, or the whole file)
    int column = 1;       // 1-based, in characters (code points) of that line
    qsizetype start = 0;  // UTF-16 index into the text checked
    qsizetype length = 0;
    ProblemSeverity severity = ProblemSeverity::Error;
    QString rule;     // short English name, e.g. "duplicate-id"
    QString message;  // translated (context "PageCheck"), Chinese with the English keyword

    bool operator==(const PageProblem&) const = default;
};

// The swatch letters a page may name: the shipped theme's unless the project's style sheets say.
using Swatches = QSet<QChar>;
Swatches DefaultSwatches();  // a and b
// Letters X of `.ui-page-theme-X`, `.ui-bar-X` and `.ui-body-X` in a style sheet.
Swatches SwatchesFromCss(QByteArrayView css);
// The letters of every *.css in `cssDir` (none read: empty).
Swatches SwatchesFromCssDir(const QString& cssDir);

// Checks the page the next save writes from this editor text (UTF-8, as CodeEditor::Utf8()
// gives it). Places are in the editor text; a problem that lies in the fixed head or tail is
// placed at the start or end of the text. Sorted by place.
std::vector<PageProblem> CheckEditorText(QByteArrayView editorUtf8, const Swatches& swatches,
                                         SaveKind kind = SaveKind::Later);

// Checks a whole page file as it is (a leading byte-order mark is skipped); places are in the
// file. The bytes must be UTF-8 (see IsUtf8).
std::vector<PageProblem> CheckPageFile(QByteArrayView fileBytes, const Swatches& swatches);

bool IsUtf8(QByteArrayView bytes);

// "error" / "warning", as the command line prints them.
const char* SeverityName(ProblemSeverity severity);

}  // namespace tarnwick
