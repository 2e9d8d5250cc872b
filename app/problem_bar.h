// The page check in the main window: checks the editor's page as it is typed and after each
// insertion (off the interface thread), shows the problems in the editor and their count on a
// button in the top panel, and moves between them with F8 / Shift+F8 (the button goes to the
// next one too).
#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "project/page_check.h"

class QAction;
class QToolButton;
class QWidget;

namespace tarnwick {

class CodeEditor;
class PageChecker;
class ProblemMarks;

class ProblemBar : public QObject {
    Q_OBJECT

  public:
    // The button is a child of `buttonParent` at `geometry`; the keys act anywhere in `window`.
    ProblemBar(CodeEditor& editor, QWidget* buttonParent, const QRect& geometry, QWidget* window,
               std::function<SaveKind()> nextSaveKind, Swatches swatches);
    ~ProblemBar() override;

    // After an insertion: check once the insertion's change has been noticed.
    void Inserted();

    QToolButton* CountButton() const { return button_; }
    ProblemMarks& Marks() const { return *marks_; }
    PageChecker& Checker() const { return *checker_; }

    // "没有问题" or the count of errors and warnings.
    static QString CountText(const std::vector<PageProblem>& problems);

  private:
    void Show(const std::vector<PageProblem>& problems);

    CodeEditor& editor_;
    PageChecker* checker_;
    ProblemMarks* marks_;
    QToolButton* button_;
    QAction* next_;
    QAction* previous_;
};

}  // namespace tarnwick
