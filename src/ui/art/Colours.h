// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed colours of the game's windows, named as the game's own palette names them.
#pragma once

#include <QColor>

namespace tarvel {

inline const QColor kTableGreen(0, 128, 0);  // the table, an erased frame, the preview panel
inline const QColor kSilver(192, 192, 192);  // the table's captions
inline const QColor kYellow(255, 255, 0);    // a selected pile, an accepted move
inline const QColor kAqua(0, 255, 255);      // a hint's places
inline const QColor kRed(255, 0, 0);         // a refused move; the "none" mark of the icon box
inline const QColor kBlue(0, 0, 255);        // the counters
inline const QColor kNavy(0, 0, 128);        // the preview's title bar

}  // namespace tarvel
