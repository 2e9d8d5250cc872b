/*
 * Mirrors SaveState's page path and folder into two hidden line edits under the given parent,
 * marked out of the accessibility tree, and refreshes both on every Changed signal.
 */
#include "app/hidden_save_fields.h"

#include <QLineEdit>

#include "app/accessibility.h"
#include "project/save_state.h"

namespace tarnwick {

namespace {

QLineEdit* HiddenLineEdit(QWidget* parent, const QString& name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->hide();
    // Without the mark, the parent's accessible object would list these never-shown fields.
    KeepOutOfAccessibilityTree(edit);
    return edit;
}

}  // namespace

HiddenSaveFields::HiddenSaveFields(const SaveState& state, QWidget* parent)
    : pagePath_(HiddenLineEdit(parent, QStringLiteral("sEdit3"))),
      folder_(HiddenLineEdit(parent, QStringLiteral("sEdit4"))) {
    // Filled once now, since Changed fires only on later changes.
    Show(state);
    // pagePath_ is the connection's context, so the connection ends when the parent deletes that
    // edit; `state` is captured by reference and must outlive it.
    QObject::connect(&state, &SaveState::Changed, pagePath_, [this, &state] { Show(state); });
}

void HiddenSaveFields::Show(const SaveState& state) {
    pagePath_->setText(state.PagePath());
    folder_->setText(state.Folder());
}

}  // namespace tarnwick
