#include "app/hidden_save_fields.h"

#include <QLineEdit>

#include "app/accessibility.h"

namespace tarnwick {

namespace {

QLineEdit* HiddenLineEdit(QWidget* parent, const QString& name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->hide();
    KeepOutOfAccessibilityTree(edit);
    return edit;
}

}  // namespace

HiddenSaveFields::HiddenSaveFields(QWidget* parent)
    : pagePath_(HiddenLineEdit(parent, QStringLiteral("sEdit3"))),
      folder_(HiddenLineEdit(parent, QStringLiteral("sEdit4"))) {}

QString HiddenSaveFields::PagePath() const {
    return pagePath_->text();
}
void HiddenSaveFields::SetPagePath(const QString& path) {
    pagePath_->setText(path);
}
QString HiddenSaveFields::Folder() const {
    return folder_->text();
}
void HiddenSaveFields::SetFolder(const QString& folder) {
    folder_->setText(folder);
}

}  // namespace tarnwick
