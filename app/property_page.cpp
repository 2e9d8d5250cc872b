#include "property_page.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarnwick {

namespace {

QString Q(TextView text) {
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}
QString Q(std::string_view name) {
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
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
        group = new QGroupBox(Q(table.group.caption));
        if (!table.group.control.empty()) group->setObjectName(Q(table.group.control));
        groupForm = MakeForm();
        group->setLayout(groupForm);
    }

    fields_.resize(table.fields.size());
    buttons_.resize(table.buttons.size());
    // Two areas, each laid out top to bottom: the fields above the group with the insert button
    // after them, then the group box with its fields and add buttons. A button that names a field
    // in `after` stands right below that field; the others close their area.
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
            const FieldRow& row = table.fields[f];
            if (!inArea(row.inItemGroup)) continue;
            QWidget* field = MakeField(row);
            auto* label = new QLabel(Q(row.label));
            label->setBuddy(field);
            field->setAccessibleName(Q(row.label));
            form->addRow(label, field);
            fields_[f] = field;
            tabChain_.push_back(field);
            for (std::size_t b = 0; b < table.buttons.size(); ++b)
                if (inArea(table.buttons[b].inItemGroup) && table.buttons[b].after == row.member)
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

QWidget* PropertyPage::MakeField(const FieldRow& row) {
    if (row.choices.empty()) {
        auto* edit = new QLineEdit(Q(row.initial));
        edit->setObjectName(Q(row.control));
        return edit;
    }
    auto* combo = new QComboBox;
    combo->setObjectName(Q(row.control));
    combo->setEditable(true);
    // The list offers its items but keeps whatever is typed; typing never adds an item.
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (TextView item : row.choices) combo->addItem(Q(item));
    // An initial text that is not an item ("Default", "Left") shows with no item selected.
    combo->setCurrentIndex(
        combo->findText(Q(row.initial), Qt::MatchExactly | Qt::MatchCaseSensitive));
    combo->setEditText(Q(row.initial));
    return combo;
}

QAbstractButton* PropertyPage::MakeButton(const ButtonRow& row) {
    auto* button = new QPushButton(Q(row.caption));
    button->setObjectName(Q(row.control));
    button->setAccessibleName(Q(row.caption));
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
