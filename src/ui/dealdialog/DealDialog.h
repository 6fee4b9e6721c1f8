// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that gives the deal's number, ready to copy, and takes another; and the shuffles
// of the deal chosen, with their progress while they take long.
#pragma once

#include <QDialog>

#include <optional>

#include "model/Deal.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvel {

class DealDialog : public QDialog {
    Q_OBJECT

public:
    // Opens with the current deal's number selected in its box.
    explicit DealDialog(DealNumber current, QWidget* parent = nullptr);

    // The number OK took.
    DealNumber chosen() const { return chosen_; }

    QLineEdit& numberEdit() { return *numberEdit_; }
    QLabel& problemLabel() { return *problemLabel_; }
    QPushButton& okButton() { return *okButton_; }
    QPushButton& cancelButton() { return *cancelButton_; }

    // Takes only a good number; of any other it says what is wrong and stays open.
    void accept() override;

private:
    QLineEdit* numberEdit_ = nullptr;
    QLabel* problemLabel_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    DealNumber chosen_;
};

// Asks for a deal by its number and shuffles it, showing how far the shuffles are (with a
// button that stops them) once they take a while; none when the player cancels either.
std::optional<DealShuffle> askForDeal(DealNumber current, QWidget* parent);

}  // namespace tarvel
