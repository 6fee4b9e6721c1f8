// SPDX-License-Identifier: GPL-3.0-or-later
// The deal number dialog.
#include "ui/dealdialog/DealDialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/art/ButtonGlyphs.h"
#include "ui/art/Colours.h"
#include "ui/art/Fonts.h"
#include "ui/art/WidgetLook.h"

namespace tarvel {

namespace {

// Both the number dialog and the progress window carry this title.
QString titleText() {
    return DealDialog::tr("Выбор партии");
}

// About a twentieth of a second of shuffles on a desktop, between two looks at the Cancel
// button.
constexpr std::uint64_t kShufflesAtOnce = 10000;
// The bar counts thousandths of the work rather than shuffles, so its range stays a small int
// however many shuffles a deal needs.
constexpr int kProgressSteps = 1000;
constexpr int kProgressDelayMs = 500;

// Maps a refusal from readDealNumber() to the text for the problem label. None gives an empty
// string. The translation context is spelled out because this is a free function; it matches the
// one DealDialog::tr() uses.
QString problemText(DealNumberError error) {
    switch (error) {
        case DealNumberError::None:
            break;
        case DealNumberError::NotANumber:
            return QCoreApplication::translate(
                "tarvel::DealDialog",
                "Номер партии пишется цифрами: N или N/k, например 1767225600/3.");
        case DealNumberError::SeedTooLarge:
            return QCoreApplication::translate(
                "tarvel::DealDialog", "Число N в номере партии не может быть больше 4294967295.");
        case DealNumberError::TooManyNewGames:
            return QCoreApplication::translate(
                "tarvel::DealDialog", "Число k в номере партии не может быть больше 2147483647.");
    }
    return {};
}

// The button is made without a parent: it gets one, and with it an owner, when the row joins the
// layout installed on the dialog.
QPushButton* addButton(QHBoxLayout* row, ButtonGlyph glyph, const QString& text, const char* name) {
    auto* button = new QPushButton(buttonGlyph(glyph), text);
    button->setObjectName(QString::fromLatin1(name));
    button->setIconSize(kButtonGlyphSize);
    row->addWidget(button);
    return button;
}

// Runs the shuffles in batches on the calling thread. The first batch runs before any progress
// window exists, so a short deal never builds one. Cancelling drops the partly done shuffle and
// returns nullopt.
std::optional<DealShuffle> shuffleDeal(DealNumber number, QWidget* parent) {
    DealShuffle shuffle(number);
    if (shuffle.run(kShufflesAtOnce)) {
        return shuffle;
    }
    QProgressDialog progress(DealDialog::tr("Раскладывается партия %1...")
                                 .arg(QString::fromStdString(dealNumberText(number))),
                             DealDialog::tr("Отмена"), 0, kProgressSteps, parent);
    progress.setWindowTitle(titleText());
    // Modality matters to the loop below: only for a modal progress dialog does setValue() process
    // events, and without that a click on Cancel would not be noticed while the shuffles run.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressDelayMs);
    progress.setFont(dialogFont());
    while (!shuffle.run(kShufflesAtOnce)) {
        // Both counts become doubles before the division, as whole numbers would give 0 until the
        // end. With a total of 40000 and 20000 left, done is 0.5 and the bar is set to 500.
        const auto done = static_cast<double>(shuffle.total() - shuffle.left()) /
                          static_cast<double>(shuffle.total());
        progress.setValue(static_cast<int>(done * kProgressSteps));
        if (progress.wasCanceled()) {
            return std::nullopt;
        }
    }
    return shuffle;
}

}  // namespace

// Until OK takes a number, chosen() gives the current deal.
DealDialog::DealDialog(DealNumber current, QWidget* parent) : QDialog(parent), chosen_(current) {
    setObjectName(QStringLiteral("dealDialog"));
    setWindowTitle(titleText());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(dialogFont());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    auto* caption = new QLabel(tr("&Номер партии:"));
    numberEdit_ = new QLineEdit(QString::fromStdString(dealNumberText(current)));
    numberEdit_->setObjectName(QStringLiteral("numberEdit"));
    numberEdit_->selectAll();
    // The buddy makes the caption's mnemonic move the focus to the number box.
    caption->setBuddy(numberEdit_);
    auto* note = new QLabel(
        tr("Номер этой партии выделен: его можно скопировать (Ctrl+C) и потом сыграть её снова. "
           "Номер N/k — это k-я новая игра после раздачи N, номер N — сама раздача N."));
    note->setWordWrap(true);
    // Stays empty until accept() refuses a number.
    problemLabel_ = new QLabel;
    problemLabel_->setObjectName(QStringLiteral("problemLabel"));
    problemLabel_->setWordWrap(true);
    setTextColour(problemLabel_, kRed);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    okButton_ = addButton(buttons, ButtonGlyph::Ok, QStringLiteral("&OK"), "okButton");
    okButton_->setDefault(true);
    cancelButton_ = addButton(buttons, ButtonGlyph::Cancel, tr("От&мена"), "cancelButton");
    connect(okButton_, &QPushButton::clicked, this, &DealDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &DealDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(numberEdit_);
    layout->addWidget(note);
    layout->addWidget(problemLabel_);
    layout->addLayout(buttons);
    // With the width fixed, the wrapped texts can only take more room downwards.
    setFixedWidth(360);
}

// Returning without calling QDialog::accept() is what keeps the box open. A refused number leaves
// both chosen_ and the typed text as they were, so the player can correct it.
void DealDialog::accept() {
    const DealNumberReading reading = readDealNumber(numberEdit_->text().toStdString());
    if (!reading.number) {
        problemLabel_->setText(problemText(reading.error));
        numberEdit_->setFocus();
        return;
    }
    chosen_ = *reading.number;
    QDialog::accept();
}

// The shuffles start only after the number dialog has closed. An unchanged number accepted with OK
// is shuffled like any other.
std::optional<DealShuffle> askForDeal(DealNumber current, QWidget* parent) {
    DealDialog dialog(current, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return shuffleDeal(dialog.chosen(), parent);
}

}  // namespace tarvel
