// SPDX-License-Identifier: GPL-3.0-or-later
// What the application shows of itself outside its windows: the title of its taskbar entry
// and message boxes, its icon, and the help-file setting.
#pragma once

#include <QIcon>
#include <QString>

namespace tarvel {

inline const QString kApplicationTitle = QStringLiteral("Пасьянс \"Тарвель\"");

struct AppIdentity {
    QString title;
    QString helpFile;
    QIcon icon;
};

}  // namespace tarvel
