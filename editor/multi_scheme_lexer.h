// The editor's highlighter: HTML with five kinds of embedded regions (style sheets, scripts,
// comments), each region found by its start and end texts and drawn with its own marker look.
#pragma once

#include <Qsci/qscilexercustom.h>

#include <QColor>
#include <QFont>
#include <vector>

namespace tarnwick {

// Styles whole lines from the line holding the first unstyled position. The state at the end of
// every line (open region and tokenizer states) is kept in the editor's per-line state, so an edit
// restyles from its own line onward and never the lines before it.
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

  private:
    std::vector<unsigned char> styles_;  // reused between calls
};

}  // namespace tarnwick
