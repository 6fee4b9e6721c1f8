// SPDX-License-Identifier: GPL-3.0-or-later
// The game's message boxes.
#include "ui/desktop/MessageBoxes.h"

#include <QMessageBox>
#include <QPushButton>

namespace tarvel {

void MessageBoxes::showMessage(std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, identity_.title(),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    QMessageBox::Ok, parent_);
    box.exec();
}

bool offerInMessage(const AppIdentity& identity, QWidget* parent, const QString& text,
                    const QString& offer) {
    QMessageBox box(QMessageBox::NoIcon, identity.title(), text, QMessageBox::NoButton, parent);
    const QPushButton* taken = box.addButton(offer, QMessageBox::AcceptRole);
    box.setEscapeButton(box.addButton(QStringLiteral("Закрыть"), QMessageBox::RejectRole));
    box.exec();
    return box.clickedButton() == taken;
}

QString errorBoxText(const QString& text) {
    if (!text.isEmpty() && text.back() > QLatin1Char('.')) {
        return text + QLatin1Char('.');
    }
    return text;
}

void showErrorBox(const AppIdentity& identity, const QString& text) {
    QMessageBox::critical(nullptr, identity.title(), errorBoxText(text));
}

}  // namespace tarvel
