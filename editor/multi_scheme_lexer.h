// The editor's highlighter: HTML with five kinds of embedded regions (style sheets, scripts,
// comments), each region found by its start and end texts and drawn with its own marker look.
#pragma once

#include <Qsci/qscilexercustom.h>

#include <QColor>
#include <QFont>
#include <QMetaObject>
#include <vector>

#include "editor/touched_ranges.h"

namespace tarnwick {

// Styles whole lines from the line holding the first unstyled position. The state at the end of
// every line (open region and tokenizer states) is kept in the editor's per-line state, so an edit
// restyles from its own line onward and never the lines before it. Nor, mostly, the lines after
// it: the editor asks for everything from the edit to the end of the view (after an insertion in
// the middle the caret goes to the end of the text), but once a restyled line that no edit touched
// ends in the state it ended in before, every line after it up to the next edit keeps the styles
// it has, and styling goes on from there.
class MultiSchemeLexer : public QsciLexerCustom {
    Q_OBJECT

  public:
    explicit MultiSchemeLexer(QObject* parent = nullptr);

    const char* language() const override;
    QString description(int style) const override;
    QColor defaultColor(int style) const override;
    QColor defaultPaper(int style) const override;
    QFont defaultFont(int style) const override;
    bool caseSensitive() const override { return true; }

    void styleText(int start, int end) override;
    void setEditor(QsciScintilla* editor) override;

  private:
    void OnModified(int position, int type, int length);
    // The lines that edits touched since they were styled, with one line on either side,
    // ascending; false when styling from `start` on cannot rely on anything styled before (it
    // was asked for from scratch, or the document is another one).
    bool EditedLines(long start, std::vector<std::pair<long, long>>& lines);

    std::vector<unsigned char> styles_;  // reused between calls
    QMetaObject::Connection modified_;
    // What was styled before, kept in step with the edits since: the text before styledEnd_ was
    // styled, and is still as styled wherever no edit touched it.
    long styledEnd_ = 0;
    TouchedRanges edited_;
    void* document_ = nullptr;
};

}  // namespace tarnwick
