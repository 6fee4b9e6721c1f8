// SPDX-License-Identifier: GPL-3.0-or-later
// The game's message boxes.
#include "ui/desktop/MessageBoxes.h"

#include <QMessageBox>

namespace tarvel {

// Shows modal boxes captioned with the title the identity holds at that moment, whichever that is.
void MessageBoxes::showMessage(std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, identity_.title(),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    QMessageBox::Ok, parent_);
    box.exec();
}

QString errorBoxText(const QString& text) {
    // The comparison is by character code: "t" (0x74) is above "." (0x2E) and gains a stop, "!"
    // (0x21) is below and does not.
    if (!text.isEmpty() && text.back() > QLatin1Char('.')) {
        return text + QLatin1Char('.');
    }
    return text;
}

void showErrorBox(const AppIdentity& identity, const QString& text) {
    QMessageBox::critical(nullptr, identity.title(), errorBoxText(text));
}

}  // namespace tarvel
