// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the help file, drawn from the game's own card art.
#pragma once

#include <QImage>
#include <QUrl>
#include <QtGlobal>

namespace tarvel {

// The picture a help page names in <img src="...">, rendered for the given device pixel ratio
// (which the image carries, so that it covers its logical size): "card:N" is card picture N,
// 0 to 78; "picture:table" is the table with every kind of place numbered and named. A null
// image for any other name.
QImage helpPicture(const QUrl& name, qreal ratio);

}  // namespace tarvel
