// SPDX-License-Identifier: GPL-3.0-or-later
// The taskbar disguise.
#include "ui/desktop/TaskbarDisguise.h"

#include "ui/art/AppIcons.h"
#include "ui/desktop/AppIdentity.h"
#include "ui/desktop/DisguiseProgram.h"

namespace tarvel {

void TaskbarDisguise::activated() {
    // A minimised game ignores this, so restored() has to clear the flag before it calls here.
    if (minimised_ || !eventsApply()) {
        return;
    }
    showIcon(kOwnIdentity);
    showTitle(applicationTitle());
}

void TaskbarDisguise::deactivated() {
    // With the disguise switched off, the identity stays as it is.
    if (!eventsApply() || !preferences_.disguiseEnabled) {
        return;
    }
    showIcon(preferences_.disguiseProgram);
    showTitle(QString::fromStdString(preferences_.disguiseCaption));
}

void TaskbarDisguise::minimised() {
    // Noted before any check, so a minimising during the preview or the start-up is remembered
    // too.
    minimised_ = true;
    deactivated();
}

void TaskbarDisguise::restored() {
    minimised_ = false;
    activated();
}

QIcon TaskbarDisguise::showIcon(std::int32_t row) {
    const QIcon icon = loadIcon(QString::fromLatin1(disguiseIconName(row)));
    identity_.setIcon(icon);
    return icon;
}

void TaskbarDisguise::showTitle(const QString& title) {
    identity_.setTitle(title);
}

}  // namespace tarvel
