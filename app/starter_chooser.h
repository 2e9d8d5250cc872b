// The chooser of "新建项目…": the shipped starters in a list, each with its picture, name and
// one-line summary, and the chosen one's picture shown larger beside the list. Keys: arrows move,
// Enter chooses, Escape cancels; a screen reader reads each entry's name and summary.
#pragma once

#include <QDialog>
#include <QList>

#include "platform/starters.h"

class QLabel;
class QListWidget;

namespace tarnwick {

class StarterChooser : public QDialog {
    Q_OBJECT
  public:
    // `starters` must not be empty.
    explicit StarterChooser(QList<Starter> starters, QWidget* parent = nullptr);

    // The index of the starter chosen (valid once the dialog was accepted).
    int Chosen() const;

  private:
    void ShowCurrent();

    QList<Starter> starters_;
    QListWidget* list_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* summary_ = nullptr;
};

}  // namespace tarnwick
