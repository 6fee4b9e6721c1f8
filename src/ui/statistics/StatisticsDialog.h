// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics dialog: the games played, won and lost, the share won, the winning streaks and
// the fastest win, for the shuffled deals and, apart, for the deals chosen by number and for the
// games played with help; and a reset that asks first.
#pragma once

#include <QDialog>

#include <array>
#include <functional>

#include "records/StatisticsFile.h"

class QLabel;
class QPushButton;

namespace tarvel {

class StatisticsDialog : public QDialog {
    Q_OBJECT

public:
    // Shows the file's statistics; a problem with the file goes to `tell` (a message box).
    // `confirm` asks the player whether to reset, and answers yes or no.
    StatisticsDialog(const StatisticsFile& file, std::function<void(const QString&)> tell,
                     std::function<bool(QWidget*)> confirm, QWidget* parent = nullptr);

    // The figure shown in a row (0 the games played, ... 6 the fastest win) and a column (0 the
    // shuffled deals, 1 the chosen ones, 2 the games with help).
    QString figure(int row, int column) const;
    QPushButton& resetButton() { return *resetButton_; }
    QPushButton& closeButton() { return *closeButton_; }

    // The text of a time in seconds: «42 с», «3 мин 05 с», «1 ч 02 мин».
    static QString timeText(std::int64_t seconds);

private:
    void display(const StatisticsReport& report);
    void reset();

    const StatisticsFile& file_;
    std::function<void(const QString&)> tell_;
    std::function<bool(QWidget*)> confirm_;
    static constexpr int kRows = 7;
    static constexpr int kColumns = 3;
    std::array<std::array<QLabel*, kColumns>, kRows> figures_{};
    QPushButton* resetButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

// Asks «Сбросить статистику?» with the buttons «Сбросить» and «Отмена»; true for the first.
bool confirmReset(QWidget* parent);

}  // namespace tarvel
