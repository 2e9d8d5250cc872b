// Fakes of the platform interfaces: they record what the program asked and answer as told.
#pragma once

#include <QStringList>

#include "platform.h"

namespace tarnwick {

class FakeErrorBox : public ErrorBox {
public:
    void ShowError(const QString& text) override { shown.append(text); }
    QStringList shown;
};

}  // namespace tarnwick
