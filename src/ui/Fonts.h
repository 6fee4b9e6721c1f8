// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts the windows share.
#pragma once

#include <QFont>

namespace tarvel {

// The windows' texts are all Cyrillic, Latin and digits, which every one of their fonts
// holds: without glyph fallback the start-up skips building fallback font lists, a good share
// of the time to the first frame.
QFont withoutFallback(QFont font);

// "MS Sans Serif" 11 pixels high, the dialogs' and the counters panel's font; where it is
// missing, Liberation Sans or DejaVu Sans.
QFont dialogFont();

}  // namespace tarvel
