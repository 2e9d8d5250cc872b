// The window's save state: the page path and the chosen folder in two hidden line edits, sEdit3
// and sEdit4, as the designer placed them.
#pragma once

#include "project/save_state.h"

class QLineEdit;
class QWidget;

namespace tarnwick {

class HiddenSaveFields : public SaveFields {
  public:
    // Makes the two hidden line edits as children of `parent`, which owns them.
    explicit HiddenSaveFields(QWidget* parent);

    QString PagePath() const override;
    void SetPagePath(const QString& path) override;
    QString Folder() const override;
    void SetFolder(const QString& folder) override;

  private:
    QLineEdit* pagePath_;
    QLineEdit* folder_;
};

}  // namespace tarnwick
