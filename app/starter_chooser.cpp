/*
 * A modal chooser with the starters in a list and, beside it, the current one's picture and
 * summary. The list items are built in the same order as `starters_`, so a row number indexes
 * both. A change of current row refreshes the side pane. Enter, a double click or OK accepts the
 * dialog; afterwards Chosen gives the row.
 */
#include "app/starter_chooser.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

namespace tarnwick {

namespace {

constexpr int kIconHeight = 72;
constexpr int kPictureWidth = 240;

}  // namespace

StarterChooser::StarterChooser(QList<Starter> starters, QWidget* parent)
    : QDialog(parent), starters_(std::move(starters)) {
    setObjectName(QStringLiteral("StarterChooser"));
    setWindowTitle(tr("新建项目 (New project)"));

    auto* caption = new QLabel(tr("选择一个模板 (starter)："), this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("StarterList"));
    list_->setAccessibleName(tr("模板 (starters)"));
    caption->setBuddy(list_);
    // Portrait icons at 9:16 of the height: 72 * 9 / 16 = 648 / 16, cut to 40, so each icon is 40
    // x 72.
    list_->setIconSize(QSize(kIconHeight * 9 / 16, kIconHeight));
    list_->setSpacing(2);
    list_->setWordWrap(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setMinimumWidth(320);
    for (const Starter& s : starters_) {
        // The visible text has two lines, name then summary; the accessible roles give the two
        // parts separately.
        auto* item = new QListWidgetItem(s.name + QLatin1Char('\n') + s.summary, list_);
        item->setData(Qt::AccessibleTextRole, s.name);
        item->setData(Qt::AccessibleDescriptionRole, s.summary);
        item->setToolTip(s.summary);
        if (!s.picturePath.isEmpty()) item->setIcon(QIcon(s.picturePath));
    }

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("StarterPicture"));
    picture_->setFixedWidth(kPictureWidth);
    picture_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    summary_ = new QLabel(this);
    summary_->setWordWrap(true);
    summary_->setFixedWidth(kPictureWidth);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("创建 (Create)"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消 (Cancel)"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);
    // Connected before setCurrentRow(0) below, so the first starter's picture and summary are
    // already shown when the dialog opens.
    connect(list_, &QListWidget::currentRowChanged, this, &StarterChooser::ShowCurrent);

    auto* side = new QVBoxLayout;
    side->addWidget(picture_, 1);
    side->addWidget(summary_);
    auto* columns = new QHBoxLayout;
    columns->addWidget(list_, 1);
    columns->addLayout(side);
    auto* rows = new QVBoxLayout(this);
    rows->addWidget(caption);
    rows->addLayout(columns, 1);
    rows->addWidget(buttons);

    list_->setCurrentRow(0);
    list_->setFocus();
    resize(720, 540);
}

// The current row is -1 when no row is current.
int StarterChooser::Chosen() const {
    return list_->currentRow();
}

void StarterChooser::ShowCurrent() {
    const int row = list_->currentRow();
    // Skips any row outside `starters_`, such as -1 when the list has no current row.
    if (row < 0 || row >= starters_.size()) return;
    const Starter& s = starters_[row];
    // A path that is empty or cannot be read gives a null pixmap, and the picture is cleared.
    const QPixmap pixmap(s.picturePath);
    if (pixmap.isNull())
        picture_->clear();
    else
        picture_->setPixmap(pixmap.scaledToWidth(kPictureWidth, Qt::SmoothTransformation));
    // The picture label takes the starter's name, so a screen reader names the picture.
    picture_->setAccessibleName(s.name);
    summary_->setText(s.summary);
}

}  // namespace tarnwick
