// The bars under the code editor: find and replace, and go to line. Neither is a dialog: the
// editor stays usable beside them, and Escape closes a bar and returns to the editor.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarnwick {

class CodeEditor;
class EditorSearch;

class FindBar : public QWidget {
    Q_OBJECT

  public:
    // `editor` and `search` must outlive the bar.
    FindBar(CodeEditor& editor, EditorSearch& search, QWidget* parent = nullptr);

    // Shows the bar (with its replace row or without), the pattern field filled with the selected
    // text when that is on one line, focused and selected.
    void OpenFind();
    void OpenReplace();
    // Hides the bar and gives the editor the focus.
    void Close();

    // The next or previous match; they also work with the bar closed, on the last pattern.
    void FindNext();
    void FindPrevious();
    void Replace();
    void ReplaceAll();

    // What the bar says about the matches: "N of M", no match, an invalid pattern, replaced.
    QString Status() const;

    // A hidden bar's fields stay out of the accessibility tree.
    void setVisible(bool visible) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Open(bool replace);
    void ApplyQuery();  // the fields into the search, then the match from the selection's start
    void ShowPosition();
    void SetStatus(const QString& text);

    CodeEditor& editor_;
    EditorSearch& search_;
    QLineEdit* pattern_ = nullptr;
    QLineEdit* replacement_ = nullptr;
    QCheckBox* matchCase_ = nullptr;
    QCheckBox* wholeWord_ = nullptr;
    QCheckBox* regex_ = nullptr;
    QCheckBox* wrap_ = nullptr;
    QLabel* status_ = nullptr;
    QWidget* replaceRow_ = nullptr;
};

class GoToLineBar : public QWidget {
    Q_OBJECT

  public:
    explicit GoToLineBar(CodeEditor& editor, QWidget* parent = nullptr);

    void Open();   // shows the bar, the field holding the caret's line, focused
    void Close();  // hides it, the editor focused
    void setVisible(bool visible) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Go();

    CodeEditor& editor_;
    QLineEdit* line_ = nullptr;
};

}  // namespace tarnwick
