/*
 * Builds the two bars under the code editor. FindBar copies its pattern and four options into
 * EditorSearch on every edit or toggle, drives next, previous and replace through that search, and
 * shows the match position in a status label. Both bars override setVisible, so show, hide and the
 * hide at the end of each constructor also mark a hidden bar out of the accessibility tree. Enter
 * in FindBar's fields is caught by an event filter, and Escape on either bar closes it and gives
 * the editor the focus. GoToLineBar reads an integer and moves the editor's caret to that line.
 */
#include "app/find_bar.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/accessibility.h"
#include "editor/code_editor.h"
#include "editor/editor_search.h"

namespace tarnwick {

namespace {

// GoToLineBar's captions use the same "FindBar" translation context.
QString Tr(const char* text) {
    return QCoreApplication::translate("FindBar", text);
}

// A control of the bar, named for a screen reader by its caption (or by `name` when it has none).
template <class W>
W* Named(W* widget, const char* objectName, const QString& name) {
    // The object name lets code find the control; the accessible name is usually the caption
    // itself.
    widget->setObjectName(QString::fromLatin1(objectName));
    widget->setAccessibleName(name);
    return widget;
}

}  // namespace

FindBar::FindBar(CodeEditor& editor, EditorSearch& search, QWidget* parent)
    : QWidget(parent), editor_(editor), search_(search) {
    setObjectName(QStringLiteral("FindBar"));
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(4, 2, 4, 2);
    rows->setSpacing(2);

    auto* findRow = new QHBoxLayout;
    pattern_ = Named(new QLineEdit, "FindText", Tr(QT_TRANSLATE_NOOP("FindBar", "查找 Find")));
    // The empty field shows its own name as a hint.
    pattern_->setPlaceholderText(pattern_->accessibleName());
    pattern_->setClearButtonEnabled(true);
    auto* previous = Named(new QPushButton(Tr(QT_TRANSLATE_NOOP("FindBar", "上一个 Previous"))),
                           "FindPrevious", Tr(QT_TRANSLATE_NOOP("FindBar", "上一个 Previous")));
    auto* next = Named(new QPushButton(Tr(QT_TRANSLATE_NOOP("FindBar", "下一个 Next"))), "FindNext",
                       Tr(QT_TRANSLATE_NOOP("FindBar", "下一个 Next")));
    matchCase_ = Named(new QCheckBox(Tr(QT_TRANSLATE_NOOP("FindBar", "区分大小写 Match case"))),
                       "MatchCase", Tr(QT_TRANSLATE_NOOP("FindBar", "区分大小写 Match case")));
    wholeWord_ = Named(new QCheckBox(Tr(QT_TRANSLATE_NOOP("FindBar", "全字匹配 Whole word"))),
                       "WholeWord", Tr(QT_TRANSLATE_NOOP("FindBar", "全字匹配 Whole word")));
    regex_ = Named(new QCheckBox(Tr(QT_TRANSLATE_NOOP("FindBar", "正则表达式 Regex"))),
                   "RegularExpression", Tr(QT_TRANSLATE_NOOP("FindBar", "正则表达式 Regex")));
    wrap_ = Named(new QCheckBox(Tr(QT_TRANSLATE_NOOP("FindBar", "循环查找 Wrap around"))),
                  "WrapAround", Tr(QT_TRANSLATE_NOOP("FindBar", "循环查找 Wrap around")));
    // Wrapping is on by default.
    wrap_->setChecked(true);
    // Starts unnamed; SetStatus keeps its accessible name equal to its text.
    status_ = Named(new QLabel, "FindStatus", QString());
    status_->setMinimumWidth(120);
    auto* close = Named(new QPushButton(Tr(QT_TRANSLATE_NOOP("FindBar", "关闭 Close"))),
                        "CloseFindBar", Tr(QT_TRANSLATE_NOOP("FindBar", "关闭 Close")));
    // The pattern and its buttons, then the options and the count: two rows fit the editor's
    // width in the smallest window.
    findRow->addWidget(pattern_, 1);
    findRow->addWidget(previous);
    findRow->addWidget(next);
    findRow->addWidget(close);
    rows->addLayout(findRow);
    auto* optionRow = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{matchCase_, wholeWord_, regex_, wrap_})
        optionRow->addWidget(w);
    optionRow->addStretch(1);
    optionRow->addWidget(status_);
    rows->addLayout(optionRow);

    // The replace row is one widget, so Open can show or hide all three of its controls together.
    replaceRow_ = new QWidget;
    auto* replaceRow = new QHBoxLayout(replaceRow_);
    replaceRow->setContentsMargins(0, 0, 0, 0);
    replacement_ = Named(new QLineEdit, "ReplaceText",
                         Tr(QT_TRANSLATE_NOOP("FindBar", "替换为 Replace with")));
    replacement_->setPlaceholderText(replacement_->accessibleName());
    auto* replace = Named(new QPushButton(Tr(QT_TRANSLATE_NOOP("FindBar", "替换 Replace"))),
                          "ReplaceOne", Tr(QT_TRANSLATE_NOOP("FindBar", "替换 Replace")));
    auto* replaceAll =
        Named(new QPushButton(Tr(QT_TRANSLATE_NOOP("FindBar", "全部替换 Replace all"))),
              "ReplaceAll", Tr(QT_TRANSLATE_NOOP("FindBar", "全部替换 Replace all")));
    replaceRow->addWidget(replacement_, 1);
    replaceRow->addWidget(replace);
    replaceRow->addWidget(replaceAll);
    replaceRow->addStretch(0);
    rows->addWidget(replaceRow_);

    // Keyboard order: as the rows read.
    const QList<QWidget*> order = {pattern_,     previous,   next,      close,
                                   matchCase_,   wholeWord_, regex_,    wrap_,
                                   replacement_, replace,    replaceAll};
    // Chains each neighbouring pair, giving tab order in the same sequence as the list.
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    // textEdited fires only on typing, not on setText, which is why Open calls ApplyQuery itself.
    connect(pattern_, &QLineEdit::textEdited, this, &FindBar::ApplyQuery);
    for (QCheckBox* box : {matchCase_, wholeWord_, regex_, wrap_})
        connect(box, &QCheckBox::toggled, this, &FindBar::ApplyQuery);
    connect(previous, &QPushButton::clicked, this, &FindBar::FindPrevious);
    connect(next, &QPushButton::clicked, this, &FindBar::FindNext);
    connect(replace, &QPushButton::clicked, this, &FindBar::Replace);
    connect(replaceAll, &QPushButton::clicked, this, &FindBar::ReplaceAll);
    connect(close, &QPushButton::clicked, this, &FindBar::Close);
    // The filter gives Enter its meaning in the two fields.
    pattern_->installEventFilter(this);
    replacement_->installEventFilter(this);
    // hide() goes through the setVisible override, so the bar is marked out of the tree from the
    // start.
    hide();
}

void FindBar::setVisible(bool visible) {
    // The mark changes before Qt shows or hides the bar.
    KeepOutOfAccessibilityTree(this, !visible);
    QWidget::setVisible(visible);
}

void FindBar::OpenFind() {
    Open(false);
}

void FindBar::OpenReplace() {
    Open(true);
}

void FindBar::Open(bool replace) {
    const QString selected = editor_.SelText();
    // A multi-line selection leaves the previous pattern in place.
    if (!selected.isEmpty() && !selected.contains(u'\n') && !selected.contains(u'\r'))
        pattern_->setText(selected);
    replaceRow_->setVisible(replace);
    show();
    // Matches stay marked while the bar is open; Close turns marking off.
    search_.SetMarking(true);
    ApplyQuery();
    // With a pattern already present, Replace starts in the replacement field, otherwise in the
    // pattern field.
    QLineEdit* field = replace && !pattern_->text().isEmpty() ? replacement_ : pattern_;
    field->setFocus(Qt::ShortcutFocusReason);
    field->selectAll();
}

void FindBar::Close() {
    search_.SetMarking(false);
    hide();
    editor_.setFocus(Qt::OtherFocusReason);
}

void FindBar::ApplyQuery() {
    search_.SetQuery(pattern_->text(), {.matchCase = matchCase_->isChecked(),
                                        .wholeWord = wholeWord_->isChecked(),
                                        .regex = regex_->isChecked(),
                                        .wrap = wrap_->isChecked()});
    // An invalid regex shows its error, and no match is looked for.
    if (!search_.Query().Error().isEmpty()) {
        SetStatus(Tr(QT_TRANSLATE_NOOP("FindBar", "正则表达式无效 Invalid regex: %1"))
                      .arg(search_.Query().Error()));
        return;
    }
    // An empty pattern clears the status.
    if (search_.Query().Empty()) {
        SetStatus(QString());
        return;
    }
    // Searching from the selection's start lets the selected text itself be the first match.
    search_.FindFromSelectionStart();
    ShowPosition();
}

void FindBar::FindNext() {
    // When the search has no query but the field has text, the fields are applied first; still
    // empty, the bar is opened instead.
    if (search_.Query().Empty() && !pattern_->text().isEmpty()) ApplyQuery();
    if (search_.Query().Empty()) {
        OpenFind();
        return;
    }
    search_.FindNext();
    // With the bar closed the search moves silently, and the status is left unchanged.
    if (isVisible()) ShowPosition();
}

void FindBar::FindPrevious() {
    if (search_.Query().Empty()) {
        OpenFind();
        return;
    }
    search_.FindPrevious();
    if (isVisible()) ShowPosition();
}

void FindBar::Replace() {
    search_.ReplaceCurrent(replacement_->text());
    ShowPosition();
}

void FindBar::ReplaceAll() {
    // The number replaced replaces the match count in the status.
    const int replaced = search_.ReplaceAll(replacement_->text());
    SetStatus(Tr(QT_TRANSLATE_NOOP("FindBar", "已替换 %1 处 Replaced: %1")).arg(replaced));
}

void FindBar::ShowPosition() {
    // Keeps an invalid-regex message instead of overwriting it.
    if (!search_.Query().Error().isEmpty()) return;
    const EditorSearch::Position at = search_.Matches();
    // For example current 3 and total 7 give the "3 of 7" text.
    if (at.total == 0)
        SetStatus(Tr(QT_TRANSLATE_NOOP("FindBar", "无匹配 No matches")));
    else
        SetStatus(Tr(QT_TRANSLATE_NOOP("FindBar", "第 %1 个，共 %2 个 %1 of %2"))
                      .arg(at.current)
                      .arg(at.total));
}

void FindBar::SetStatus(const QString& text) {
    // Unchanged text returns early, so a screen reader is not told the same thing twice.
    if (status_->text() == text) return;
    status_->setText(text);
    status_->setAccessibleName(text);
    // A screen reader speaks the new count without the focus leaving the pattern field.
    QAccessibleEvent event(status_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QString FindBar::Status() const {
    return status_->text();
}

void FindBar::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Enter in the pattern field finds the next match (Shift+Enter the previous), in the replacement
// field it replaces.
bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses are checked, for both Return and keypad Enter.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (watched == replacement_)
                Replace();
            else if (key->modifiers() & Qt::ShiftModifier)
                FindPrevious();
            else
                FindNext();
            // Returning true keeps the key from reaching the field itself.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

GoToLineBar::GoToLineBar(CodeEditor& editor, QWidget* parent) : QWidget(parent), editor_(editor) {
    setObjectName(QStringLiteral("GoToLineBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    auto* label = new QLabel(Tr(QT_TRANSLATE_NOOP("FindBar", "转到行 Go to line")));
    // The field is named by the label's caption, and the buddy link ties the label to it.
    line_ = Named(new QLineEdit, "GoToLineNumber", label->text());
    // The validator lets only integer text be typed.
    line_->setValidator(new QIntValidator(line_));
    line_->setMaximumWidth(120);
    label->setBuddy(line_);
    auto* go = Named(new QPushButton(Tr(QT_TRANSLATE_NOOP("FindBar", "转到 Go"))), "GoToLine",
                     Tr(QT_TRANSLATE_NOOP("FindBar", "转到 Go")));
    row->addWidget(label);
    row->addWidget(line_);
    row->addWidget(go);
    row->addStretch(1);
    connect(line_, &QLineEdit::returnPressed, this, &GoToLineBar::Go);
    connect(go, &QPushButton::clicked, this, &GoToLineBar::Go);
    hide();
}

void GoToLineBar::setVisible(bool visible) {
    KeepOutOfAccessibilityTree(this, !visible);
    QWidget::setVisible(visible);
}

void GoToLineBar::Open() {
    // Prefilled with the caret's current line.
    line_->setText(QString::number(CaretLine(editor_)));
    show();
    line_->setFocus(Qt::ShortcutFocusReason);
    line_->selectAll();
}

void GoToLineBar::Close() {
    hide();
    editor_.setFocus(Qt::OtherFocusReason);
}

void GoToLineBar::Go() {
    bool ok = false;
    // Empty or non-numeric text leaves ok false, so nothing moves.
    const int line = line_->text().toInt(&ok);
    if (ok) GoToLine(editor_, line);
    // The bar closes whether or not a jump happened.
    Close();
}

void GoToLineBar::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace tarnwick
