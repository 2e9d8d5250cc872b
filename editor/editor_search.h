// Find and replace over the code editor's UTF-8 bytes. SearchQuery is the search itself, with no
// widget: a literal, case-sensitive search is one pass of a byte search over the document; other
// searches go through QRegularExpression. EditorSearch applies a query to a CodeEditor: find next
// and previous, replace, replace all as one undo step, and the matches in view marked.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QRegularExpression>
#include <QString>
#include <optional>
#include <vector>

namespace tarnwick {

class CodeEditor;

struct SearchOptions {
    bool matchCase = false;
    bool wholeWord = false;
    bool regex = false;
    bool wrap = true;
};

// Byte offsets of one match in the UTF-8 text, end exclusive; a match is never empty.
struct SearchMatch {
    qsizetype start = 0;
    qsizetype end = 0;
    bool operator==(const SearchMatch&) const = default;
};

class SearchQuery {
  public:
    SearchQuery() = default;
    SearchQuery(const QString& pattern, SearchOptions options);

    bool Empty() const { return needle_.isEmpty(); }
    // An invalid regular expression: the reason, else empty. An invalid query finds nothing.
    QString Error() const { return error_; }
    const SearchOptions& Options() const { return options_; }

    // The first match starting at or after `from`.
    std::optional<SearchMatch> Next(QByteArrayView text, qsizetype from) const;
    // The last match starting before `before`.
    std::optional<SearchMatch> Previous(QByteArrayView text, qsizetype before) const;
    // Every match starting in [from, to), in order. Regular expressions see only that part of the
    // text (a part made of whole lines reads as the whole text would).
    std::vector<SearchMatch> All(QByteArrayView text, qsizetype from = 0, qsizetype to = -1) const;
    qsizetype Count(QByteArrayView text) const;
    // The text that replaces `match`: `replacement` itself, or for a regular expression with \0 to
    // \9 standing for the captured groups and \\ for a backslash.
    QByteArray Replacement(QByteArrayView text, SearchMatch match,
                           const QString& replacement) const;

    struct FoldedBlock;

  private:
    enum class Kind { Bytes, AsciiNoCase, Regex };
    std::optional<SearchMatch> NextLiteral(QByteArrayView text, qsizetype from,
                                           FoldedBlock* block = nullptr) const;
    std::vector<SearchMatch> AllRegex(QByteArrayView text, qsizetype from, qsizetype to,
                                      qsizetype limit) const;
    bool WordBoundsAt(QByteArrayView text, SearchMatch match) const;

    SearchOptions options_;
    Kind kind_ = Kind::Bytes;
    QByteArray needle_;  // the pattern's UTF-8
    QRegularExpression regex_;
    QString error_;
};

// Find and replace in one editor. Positions are the editor's; the selection shows the match found.
class EditorSearch : public QObject {
    Q_OBJECT

  public:
    explicit EditorSearch(CodeEditor& editor);

    void SetQuery(const QString& pattern, SearchOptions options);
    const SearchQuery& Query() const { return query_; }

    // Selects the next match after the selection (or the previous one before it), wrapping to the
    // other end of the text when the options say so. False when there is none (or the query is
    // empty or invalid); the selection then stays.
    bool FindNext();
    bool FindPrevious();
    // The first match at or after the selection's start: searching as the pattern is typed keeps
    // the match found so far when it still matches.
    bool FindFromSelectionStart();
    // Replaces the selection when it is a match, then selects the next match. False when there is
    // no match left.
    bool ReplaceCurrent(const QString& replacement);
    // Replaces every match as one undo step; returns how many.
    int ReplaceAll(const QString& replacement);

    // The selected match's number (from 1; 0 when the selection is no match) and the count of all
    // matches in the text.
    struct Position {
        qsizetype current = 0;
        qsizetype total = 0;
    };
    Position Matches() const;

    // While on, every match in view carries the search indicator, kept up as the text changes and
    // scrolls.
    void SetMarking(bool on);
    bool Marking() const { return marking_; }
    int Indicator() const { return indicator_; }

  private:
    void Select(SearchMatch match);
    std::optional<SearchMatch> SelectedMatch() const;
    void MarkView();
    void ClearMarks();

    CodeEditor& editor_;
    SearchQuery query_;
    bool marking_ = false;
    int indicator_ = -1;
};

// Puts the caret at the start of line `line` (from 1) and scrolls it into view; a number out of
// range goes to the first or the last line.
void GoToLine(CodeEditor& editor, int line);
// The caret's line, from 1.
int CaretLine(const CodeEditor& editor);

}  // namespace tarnwick
