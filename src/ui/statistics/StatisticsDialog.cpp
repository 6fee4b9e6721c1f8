// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics dialog.
#include "ui/statistics/StatisticsDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/art/Fonts.h"

namespace tarvel {

namespace {

// The order is shared with figuresOf(), which gives its figures by position, and the length with
// kRows. A new row has to be added in all three places.
constexpr std::array<const char*, 7> kRowTitles{
    QT_TRANSLATE_NOOP("tarvel::StatisticsDialog", "Сыграно партий:"),
    QT_TRANSLATE_NOOP("tarvel::StatisticsDialog", "Выиграно:"),
    QT_TRANSLATE_NOOP("tarvel::StatisticsDialog", "Проиграно:"),
    QT_TRANSLATE_NOOP("tarvel::StatisticsDialog", "Доля выигрышей:"),
    QT_TRANSLATE_NOOP("tarvel::StatisticsDialog", "Побед подряд сейчас:"),
    QT_TRANSLATE_NOOP("tarvel::StatisticsDialog", "Самая длинная серия:"),
    QT_TRANSLATE_NOOP("tarvel::StatisticsDialog", "Самая быстрая победа:"),
};
// Holds a character outside Latin-1, so it has to be read with fromUtf8().
constexpr const char* kNone = "—";

// Plain digits without group separators, whatever the locale: 12345 gives "12345".
QString count(std::int64_t value) {
    return QString::number(value);
}

// Gives one column from top to bottom, in the order of kRowTitles. The share and the fastest win
// are optional, and show a dash when they have no value.
QStringList figuresOf(const Tally& tally) {
    const std::optional<std::int64_t> percent = tally.percentWon();
    // The share's percent sign as each language sets it: apart in Russian, close in English.
    return {count(tally.played),
            count(tally.won),
            count(tally.lost),
            percent ? StatisticsDialog::tr("%1 %").arg(*percent) : QString::fromUtf8(kNone),
            count(tally.streak),
            count(tally.longest),
            tally.fastestWin ? StatisticsDialog::timeText(*tally.fastestWin)
                             : QString::fromUtf8(kNone)};
}

}  // namespace

// Keeps a reference to the file, which must outlive the dialog. `tell` may be called before the
// constructor returns, because the first loading happens at its end.
StatisticsDialog::StatisticsDialog(const StatisticsFile& file,
                                   std::function<void(const QString&)> tell,
                                   std::function<bool(QWidget*)> confirm, QWidget* parent)
    : QDialog(parent), file_(file), tell_(std::move(tell)), confirm_(std::move(confirm)) {
    setObjectName(QStringLiteral("statisticsDialog"));
    setWindowTitle(tr("Статистика"));
    // A box of figures: a title and a close button, as the settings dialog has.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(dialogFont());

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    // The same order as the lists in display(); a change to one needs the other.
    const QString columns[kColumns] = {tr("Случайные раздачи"), tr("Выбранные по номеру"),
                                       tr("С помощью")};
    for (int column = 0; column < kColumns; ++column) {
        // The labels start without a parent; the dialog becomes their owner when the grid joins
        // its layout below.
        auto* heading = new QLabel(columns[column]);
        heading->setFont(dialogFont(true));
        heading->setAlignment(Qt::AlignRight);
        // Grid row 0 holds the headings and grid column 0 the titles, so the figure at row 0,
        // column 0 sits in cell (1, 1).
        grid->addWidget(heading, 0, column + 1);
    }
    for (int row = 0; row < kRows; ++row) {
        auto* title = new QLabel(tr(kRowTitles[static_cast<std::size_t>(row)]));
        grid->addWidget(title, row + 1, 0);
        for (int column = 0; column < kColumns; ++column) {
            auto* figure = new QLabel;
            figure->setAlignment(Qt::AlignRight);
            // A screen reader reads a figure with its row and column.
            figure->setAccessibleDescription(title->text() + u' ' + columns[column]);
            grid->addWidget(figure, row + 1, column + 1);
            // Only remembers where the label is, so that display() can fill it again after a
            // reset.
            figures_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = figure;
        }
    }

    auto* buttons = new QDialogButtonBox;
    resetButton_ = buttons->addButton(tr("&Сбросить..."), QDialogButtonBox::DestructiveRole);
    closeButton_ = buttons->addButton(tr("&Закрыть"), QDialogButtonBox::RejectRole);
    // Enter closes the dialog and does not start a reset.
    closeButton_->setDefault(true);
    connect(resetButton_, &QPushButton::clicked, this, &StatisticsDialog::reset);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    // The window always takes the size its contents need: it follows figures that grow or shrink,
    // and the player cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Last, because it writes into the labels made above.
    display(file_.load());
}

QString StatisticsDialog::figure(int row, int column) const {
    // at() checks the bounds: a row or column out of range, negative ones included, throws
    // std::out_of_range.
    return figures_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column))->text();
}

QString StatisticsDialog::timeText(std::int64_t seconds) {
    const std::int64_t hours = seconds / 3600;
    // Evaluated from left to right: 3725 seconds leave 125 after the hour, which makes 2 minutes.
    const std::int64_t minutes = seconds % 3600 / 60;
    const std::int64_t rest = seconds % 60;
    if (hours > 0) {
        // From an hour on the seconds are dropped, so 3725 gives "1 ч 02 мин". The smaller unit is
        // padded to two digits.
        return tr("%1 ч %2 мин").arg(hours).arg(minutes, 2, 10, QLatin1Char('0'));
    }
    if (minutes > 0) {
        return tr("%1 мин %2 с").arg(minutes).arg(rest, 2, 10, QLatin1Char('0'));
    }
    // Under a minute nothing is padded, and 0 gives "0 с".
    return tr("%1 с").arg(rest);
}

void StatisticsDialog::display(const StatisticsReport& report) {
    const Statistics& statistics = report.statistics;
    // Each list is a whole column, so the index below is column first, while figures_ goes by row
    // first.
    const QStringList columns[kColumns] = {figuresOf(statistics.shuffled),
                                           figuresOf(statistics.chosen),
                                           figuresOf(statistics.assisted)};
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            figures_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]->setText(
                columns[column][row]);
        }
    }
    // The figures are filled in before the problem is told, so they are already up to date when a
    // message box opens.
    if (!report.problem.isEmpty()) {
        tell_(report.problem);
    }
}

void StatisticsDialog::reset() {
    // A refusal leaves both the file and the figures as they are. After a reset the returned
    // report goes through display(), so a problem in resetting is told like one in loading.
    if (confirm_(this)) {
        display(file_.reset());
    }
}

bool confirmReset(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, StatisticsDialog::tr("Статистика"),
                    StatisticsDialog::tr("Сбросить всю статистику? Вернуть её будет нельзя."),
                    QMessageBox::NoButton, parent);
    QPushButton* yes =
        box.addButton(StatisticsDialog::tr("Сбросить"), QMessageBox::DestructiveRole);
    QPushButton* no = box.addButton(StatisticsDialog::tr("Отмена"), QMessageBox::RejectRole);
    // Enter keeps the statistics; resetting takes a deliberate choice.
    box.setDefaultButton(no);
    box.exec();
    // Compares the button, since the result of exec() has no defined meaning for buttons added
    // this way. Esc or closing the box counts as the one button with the reject role, and so gives
    // false.
    return box.clickedButton() == yes;
}

}  // namespace tarvel
