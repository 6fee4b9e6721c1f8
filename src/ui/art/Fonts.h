// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts of the game's windows, with the metric-compatible stand-ins a Linux desktop has.
#pragma once

#include <QFont>

namespace tarvel {

// The windows' texts are all Cyrillic, Latin and digits, which every one of these fonts
// holds: without glyph fallback the start-up skips building fallback font lists, a good
// share of the time to the first frame.
QFont withoutFallback(QFont font);

// "MS Sans Serif", 11 pixels high: the dialogs and the counters' box.
QFont dialogFont(bool bold = false, int pixelSize = 11);

// Bold "Times New Roman": the table's captions and counters.
QFont serifFont(int pixelSize);

}  // namespace tarvel
