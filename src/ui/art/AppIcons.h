// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own icon and the disguise icons, looked up by their resource names.
#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

namespace tarvel {

// Every icon name the resources hold: the twenty disguise programs and "MAINICON".
const QStringList& iconNames();

// The icon of that name, or a null icon for a name the resources do not hold (the empty
// name included).
QIcon loadIcon(const QString& name);

// The size the icon is drawn for: 32 x 32 for "MAINICON" and "WINCOM", else 16 x 16.
QSize iconNaturalSize(const QString& name);

// Renderings of the named icon at the sizes a desktop asks of a window icon; they may be made
// on any thread. Given to provideRenderings() before the icon is first loaded, they make up
// the icon from then on, which then costs no rendering on the user-interface thread: the
// start-up renders the game's own icon this way while it builds the window.
std::vector<QImage> renderIcon(const QString& name);
void provideRenderings(const QString& name, const std::vector<QImage>& renderings);

}  // namespace tarvel
