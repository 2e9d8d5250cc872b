// One property page, built from its page table: labelled edit boxes and editable drop-down lists
// top to bottom, the insert button, then the item group box with its fields and add buttons.
// Every control carries its name in the window's layout as its object name, kept so that saved
// expectations and screen readers find the same controls.
#pragma once

#include <QWidget>
#include <string_view>
#include <utility>
#include <vector>

#include "snippets/registry.h"

class QAbstractButton;
class QLabel;

namespace tarnwick {

class PropertyPage : public QWidget {
  public:
    explicit PropertyPage(const PageTable& table, QWidget* parent = nullptr);

    const PageTable& Table() const { return table_; }

    // The current text of every field, in table order, exactly as shown.
    FieldValues Values() const;

    // The page's insert and add buttons, in table order.
    const std::vector<QAbstractButton*>& Buttons() const { return buttons_; }

    // The field controls (QLineEdit or QComboBox), in table order.
    const std::vector<QWidget*>& Fields() const { return fields_; }

    // Every field and button in keyboard order: top to bottom as the page shows them.
    const std::vector<QWidget*>& TabChain() const { return tabChain_; }

  private:
    // The field's control and its label, the field named by the label.
    std::pair<QLabel*, QWidget*> MakeLabelledField(const FieldRow& row);
    QWidget* MakeField(const FieldRow& row);
    QAbstractButton* MakeButton(const ButtonRow& row);

    const PageTable& table_;
    std::vector<QWidget*> fields_;
    std::vector<QAbstractButton*> buttons_;
    std::vector<QWidget*> tabChain_;
};

}  // namespace tarnwick
