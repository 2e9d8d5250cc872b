#include "qt_dialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace tarnwick {

void QtErrorBox::ShowError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent_);
    box.exec();
}

}  // namespace tarnwick
