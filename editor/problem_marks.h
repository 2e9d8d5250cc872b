// Problems shown in the code editor: a marker in the symbol margin on each line with one, the
// range underlined (errors red, warnings amber), the message on hover and, for a screen reader,
// as the editor's accessible description while the caret is inside the range; next / previous
// problem moves the caret and announces the message. Knows nothing of what found the problems.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

namespace tarnwick {

class CodeEditor;

class ProblemMarks : public QObject {
    Q_OBJECT

  public:
    struct Mark {
        int start = 0;   // UTF-16 index into the editor's text
        int length = 0;  // UTF-16 units; an empty range is widened to one character
        QString message;
        bool error = true;  // false: a warning
        bool operator==(const Mark&) const = default;
    };

    // Lives as long as the editor (a child of it).
    explicit ProblemMarks(CodeEditor& editor);
    ~ProblemMarks() override;

    // Replaces every mark. The marks follow later edits until the next SetMarks. Thousands are
    // placed in slices over the next turns of the event loop; an edit meanwhile leaves the rest
    // unplaced (not misplaced) until the next SetMarks.
    void SetMarks(std::vector<Mark> marks);
    const std::vector<Mark>& Marks() const { return marks_; }
    int Count() const { return static_cast<int>(marks_.size()); }

    // The mark whose range holds the UTF-16 index (where it stands now), or nullptr.
    const Mark* MarkAt(int index) const;

    // Moves the caret to the start of the next (previous) mark after (before) the caret, around
    // the end, and announces its message. False when there is none.
    bool GoToNext();
    bool GoToPrevious();

  signals:
    // The marks were replaced (their count may be the same).
    void MarksChanged(int count);
    // A message was announced (next / previous, or the caret entered a range).
    void Announced(const QString& message);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Placing;
    void PlaceSlice();
    int MarkNumberAtPosition(long pos) const;  // 1-based, 0 for none
    long MarkStartPosition(int number) const;  // where mark `number` (1-based) stands now
    bool GoTo(bool forward);
    void Announce(const QString& message);
    void CaretMoved();

    CodeEditor& editor_;
    std::vector<Mark> marks_;
    QString plainDescription_;  // the editor's description without a message
    int announced_ = 0;         // mark whose message the accessible description holds, 0 for none
    std::unique_ptr<Placing> placing_;  // marks still to place, or null
    quint64 sliceSerial_ = 0;           // the slice scheduled last
};

}  // namespace tarnwick
