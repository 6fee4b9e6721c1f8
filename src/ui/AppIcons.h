// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own icon and the disguise icons, looked up by their resource names.
#pragma once

#include <QIcon>
#include <QSize>
#include <QString>
#include <QStringList>

namespace tarvel {

// Every icon name the resources hold: the twenty disguise programs, "MAINICON" and "AAMAIN".
const QStringList& iconNames();

// The icon of that name, or a null icon for a name the resources do not hold (the empty
// name included).
QIcon loadIcon(const QString& name);

// The size the icon is drawn for: 32 x 32 for "MAINICON", "AAMAIN" and "WINCOM", else 16 x 16.
QSize iconNaturalSize(const QString& name);

}  // namespace tarvel
