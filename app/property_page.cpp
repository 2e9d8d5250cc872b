#include "app/property_page.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "app/accessibility.h"
#include "app/table_text.h"
#include "app/translations.h"

namespace tarnwick {

namespace {

// A caption of the page tables in the interface's language.
QString Caption(TextView text) {
    return TranslatedCaption(kPageTableContext, text);
}

// A label's caption without its closing colon (full-width or not) and the blanks before it.
QString NameFromLabel(QString caption) {
    while (caption.endsWith(u'：') || caption.endsWith(u':') || caption.endsWith(u' '))
        caption.chop(1);
    return caption;
}

// A screen reader picks a list item with its Toggle action, which selects the item in the list
// without making it the current one (keys and the mouse always move both). Such a selection is a
// choice: the list takes the item and closes.
void PickOnSelect(QComboBox* combo) {
    QAbstractItemView* view = combo->view();
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, combo,
                     [combo, view](const QItemSelection& selected) {
                         const QModelIndexList picked = selected.indexes();
                         if (picked.size() != 1 || picked.front() == view->currentIndex()) return;
                         combo->setCurrentIndex(picked.front().row());
                         combo->hidePopup();
                     });
}

QFormLayout* MakeForm() {
    auto* form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setContentsMargins(0, 0, 0, 0);
    return form;
}

}  // namespace

PropertyPage::PropertyPage(const PageTable& table, QWidget* parent)
    : QWidget(parent), table_(table) {
    setObjectName(Q(table.sheet));
    // The sheet's caption is its page number; no tab shows it.
    setWindowTitle(QString::number(table.index));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    QFormLayout* mainForm = MakeForm();
    outer->addLayout(mainForm);

    QGroupBox* group = nullptr;
    QFormLayout* groupForm = nullptr;
    if (!table.group.caption.empty()) {
        group = new QGroupBox(Caption(table.group.caption));
        if (!table.group.control.empty()) group->setObjectName(Q(table.group.control));
        groupForm = MakeForm();
        // Room between the frame and the longest labels and the fields.
        groupForm->setContentsMargins(6, 6, 6, 6);
        group->setLayout(groupForm);
    }

    fields_.resize(table.fields.size());
    buttons_.resize(table.buttons.size());
    // Two areas, each laid out top to bottom: the fields above the group with the insert button
    // after them, then the group box with its fields and add buttons. A button that names a field
    // in `after` stands right below that field's row; the others close their area. A field marked
    // besideAbove stands on the row of the field above it, with its own label before it.
    for (const bool inGroup : {false, true}) {
        if (inGroup && !group) continue;
        auto inArea = [&](bool itemGroup) { return (group != nullptr && itemGroup) == inGroup; };
        QFormLayout* form = inGroup ? groupForm : mainForm;
        auto addButton = [&](std::size_t i) {
            QAbstractButton* button = MakeButton(table.buttons[i]);
            form->addRow(button);
            buttons_[i] = button;
            tabChain_.push_back(button);
        };
        for (std::size_t f = 0; f < table.fields.size(); ++f) {
            if (!inArea(table.fields[f].inItemGroup)) continue;
            std::vector<std::string_view> rowMembers;
            auto take = [&](std::size_t i) {
                auto [label, field] = MakeLabelledField(table.fields[i]);
                fields_[i] = field;
                tabChain_.push_back(field);
                rowMembers.push_back(table.fields[i].member);
                return std::pair(label, field);
            };
            auto [label, field] = take(f);
            if (f + 1 < table.fields.size() && table.fields[f + 1].besideAbove) {
                auto* line = new QHBoxLayout;
                line->setContentsMargins(0, 0, 0, 0);
                line->addWidget(field, 1);
                while (f + 1 < table.fields.size() && table.fields[f + 1].besideAbove) {
                    auto [besideLabel, beside] = take(++f);
                    line->addSpacing(4);
                    line->addWidget(besideLabel);
                    line->addWidget(beside, 1);
                }
                form->addRow(label, line);
            } else {
                form->addRow(label, field);
            }
            for (std::size_t b = 0; b < table.buttons.size(); ++b)
                for (std::string_view member : rowMembers)
                    if (inArea(table.buttons[b].inItemGroup) && table.buttons[b].after == member)
                        addButton(b);
        }
        for (std::size_t b = 0; b < table.buttons.size(); ++b)
            if (inArea(table.buttons[b].inItemGroup) && !buttons_[b]) addButton(b);
        if (!inGroup && group) outer->addWidget(group);
    }
    outer->addStretch(1);

    // Tab order follows the page top to bottom, whatever order the widgets were parented in.
    for (std::size_t i = 1; i < tabChain_.size(); ++i)
        QWidget::setTabOrder(tabChain_[i - 1], tabChain_[i]);
}

std::pair<QLabel*, QWidget*> PropertyPage::MakeLabelledField(const FieldRow& row) {
    QWidget* field = MakeField(row);
    const QString caption = Caption(row.label);
    auto* label = new QLabel(caption);
    label->setBuddy(field);
    // A screen reader names the field by its label.
    field->setAccessibleName(NameFromLabel(caption));
    return {label, field};
}

QWidget* PropertyPage::MakeField(const FieldRow& row) {
    if (row.choices.empty()) {
        auto* edit = new QLineEdit(Q(row.initial));
        edit->setObjectName(Q(row.control));
        return edit;
    }
    auto* combo = new LabelledList;
    combo->setObjectName(Q(row.control));
    combo->setEditable(true);
    // The list offers its items but keeps whatever is typed; typing never adds an item.
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (TextView item : row.choices) combo->addItem(Q(item));
    // An initial text that is not an item ("Default", "Left") shows with no item selected.
    combo->setCurrentIndex(
        combo->findText(Q(row.initial), Qt::MatchExactly | Qt::MatchCaseSensitive));
    combo->setEditText(Q(row.initial));
    PickOnSelect(combo);
    return combo;
}

QAbstractButton* PropertyPage::MakeButton(const ButtonRow& row) {
    auto* button = new QPushButton(Caption(row.caption));
    button->setObjectName(Q(row.control));
    button->setAccessibleName(button->text());
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

FieldValues PropertyPage::Values() const {
    FieldValues values;
    values.reserve(fields_.size());
    for (QWidget* field : fields_) {
        QString text;
        if (auto* combo = qobject_cast<QComboBox*>(field))
            text = combo->currentText();
        else
            text = static_cast<QLineEdit*>(field)->text();
        values.push_back(text.toStdU16String());
    }
    return values;
}

}  // namespace tarnwick
