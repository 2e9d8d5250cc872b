/*
 * Ties the page checker to the editor and the count button. Each Changed from the editor goes to
 * the checker; each Checked result comes back through Show, which turns the problems into editor
 * marks and puts their count on the button. The two actions and a click on the button only move
 * the caret between the current marks.
 */
#include "app/problem_bar.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QToolButton>
#include <QWidget>

#include "editor/code_editor.h"
#include "editor/problem_marks.h"
#include "project/page_checker.h"

namespace tarnwick {

ProblemBar::ProblemBar(CodeEditor& editor, QWidget* buttonParent, const QRect& geometry,
                       QWidget* window, std::function<SaveKind()> nextSaveKind, Swatches swatches)
    : QObject(window), editor_(editor) {
    // The text source holds `editor` by reference, so the editor has to outlive the checker.
    checker_ =
        new PageChecker([&editor] { return editor.Utf8Copy(); }, std::move(nextSaveKind), this);
    checker_->SetSwatches(std::move(swatches));
    marks_ = new ProblemMarks(editor);

    button_ = new QToolButton(buttonParent);
    button_->setObjectName(QStringLiteral("sProblemCount"));
    button_->setGeometry(geometry);
    button_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button_->setCursor(Qt::PointingHandCursor);
    button_->setAutoRaise(true);
    // Out of the tab order: the keyboard's way to the problems is F8 from the editor, and a click
    // leaves the keyboard in the editor.
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setToolTip(QCoreApplication::translate(
        "ProblemBar", "页面检查：下一个问题 (F8)，上一个问题 (Shift+F8)"));

    next_ = new QAction(QCoreApplication::translate("ProblemBar", "下一个问题"), window);
    next_->setObjectName(QStringLiteral("actNextProblem"));
    next_->setShortcut(QKeySequence(Qt::Key_F8));
    previous_ = new QAction(QCoreApplication::translate("ProblemBar", "上一个问题"), window);
    previous_->setObjectName(QStringLiteral("actPreviousProblem"));
    previous_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8));
    for (QAction* a : {next_, previous_}) {
        a->setShortcutContext(Qt::WindowShortcut);
        window->addAction(a);
    }
    // The caret goes to the problem; the editor keeps the keyboard.
    connect(next_, &QAction::triggered, this, [this] { marks_->GoToNext(); });
    connect(previous_, &QAction::triggered, this, [this] { marks_->GoToPrevious(); });
    // The button has no focus of its own, so focus goes back to the editor, and only when GoToNext
    // reports that it moved.
    connect(button_, &QToolButton::clicked, this, [this] {
        if (marks_->GoToNext()) editor_.setFocus();
    });

    connect(&editor, &CodeEditor::Changed, checker_, &PageChecker::TextChanged);
    connect(checker_, &PageChecker::Checked, this, &ProblemBar::Show);
    // Clears the marks and shows the no-problems text until the first check answers; CheckNow then
    // asks for that first check.
    Show({});
    checker_->CheckNow();
}

ProblemBar::~ProblemBar() = default;

void ProblemBar::Inserted() {
    // The insertion's Changed() is on its way (queued); this goes after it.
    QMetaObject::invokeMethod(checker_, &PageChecker::CheckNow, Qt::QueuedConnection);
}

QString ProblemBar::CountText(const std::vector<PageProblem>& problems) {
    int errors = 0, warnings = 0;
    // Every severity other than Error counts as a warning. For example, two errors and one warning
    // give "页面检查：2 个错误，1 个警告".
    for (const PageProblem& p : problems)
        (p.severity == ProblemSeverity::Error ? errors : warnings) += 1;
    if (!errors && !warnings)
        return QCoreApplication::translate("ProblemBar", "页面检查：没有问题");
    return QCoreApplication::translate("ProblemBar", "页面检查：%1 个错误，%2 个警告")
        .arg(errors)
        .arg(warnings);
}

void ProblemBar::Show(const std::vector<PageProblem>& problems) {
    std::vector<ProblemMarks::Mark> marks;
    marks.reserve(problems.size());
    // The problem's start and length are narrowed to int for the marks; an error mark is flagged
    // by its last field.
    for (const PageProblem& p : problems)
        marks.push_back({static_cast<int>(p.start), static_cast<int>(p.length), p.message,
                         p.severity == ProblemSeverity::Error});
    marks_->SetMarks(std::move(marks));
    const QString text = CountText(problems);
    button_->setText(text);
    // The accessible name follows the text, so a screen reader reads the same count as the button
    // shows.
    button_->setAccessibleName(text);
}

}  // namespace tarnwick
