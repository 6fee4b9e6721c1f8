// SPDX-License-Identifier: GPL-3.0-or-later
// The application's title, icon and help-file setting.
#include "ui/desktop/AppIdentity.h"

namespace tarvel {

void AppIdentity::setTitle(const QString& title) {
    title_ = title;
    Q_EMIT changed();
}

void AppIdentity::setIcon(const QIcon& icon) {
    icon_ = icon;
    Q_EMIT changed();
}

}  // namespace tarvel
