// SPDX-License-Identifier: GPL-3.0-or-later
// The taskbar disguise: while the game is inactive or minimised, its taskbar entry shows the
// icon and caption of another program.
#pragma once

#include <QIcon>
#include <QString>

#include <cstdint>

#include "settings/Preferences.h"

namespace tarvel {

class AppIdentity;

// Which program, which caption and whether the disguise is on come from the preferences, as
// last saved. The application's four events move the identity between the game and the
// disguise; the settings dialog previews its choices through the same object.
class TaskbarDisguise {
public:
    TaskbarDisguise(AppIdentity& identity, const Preferences& preferences)
        : identity_(identity), preferences_(preferences) {}

    // The events arrive from the message loop, which may run while the start-up shows a
    // message: the handlers act only once the start-up has made the settings dialog.
    void followEvents() { following_ = true; }

    void activated();
    void deactivated();
    // While minimised, an activation leaves the disguise in place; the restore ends it.
    void minimised();
    void restored();

    // While the settings dialog is open its live preview owns the identity: the events only
    // note the minimising.
    void setPreviewOpen(bool open) { previewOpen_ = open; }

    // The icon of a program row, of the game (-1), or none (any other number) becomes the
    // application's icon; returned so that a preview can show the same.
    QIcon showIcon(std::int32_t row);
    void showTitle(const QString& title);

private:
    bool eventsApply() const { return following_ && !previewOpen_; }

    AppIdentity& identity_;
    const Preferences& preferences_;
    bool following_ = false;
    bool previewOpen_ = false;
    bool minimised_ = false;
};

}  // namespace tarvel
