// The real boxes, on Qt Widgets. `parent` owns their modality.
#pragma once

#include <QPointer>
#include <QWidget>

#include "dialogs.h"

namespace tarnwick {

class QtErrorBox : public ErrorBox {
public:
    explicit QtErrorBox(QWidget* parent) : parent_(parent) {}
    void ShowError(const QString& text) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace tarnwick
