// SPDX-License-Identifier: GPL-3.0-or-later
// Pile positions and hit testing.
#include "control/TableLayout.h"

namespace tarvel {

std::optional<Point> pileOrigin(PileRef pile) {
    for (const HitRow& row : hitTable) {
        if (row.pile == pile) {
            return row.origin;
        }
    }
    return std::nullopt;
}

bool insidePicture(Point origin, std::int32_t x, std::int32_t y) {
    return origin.x < x && x < origin.x + kCardWidth && origin.y < y && y < origin.y + kCardHeight;
}

bool inDeck(std::int32_t x, std::int32_t y) {
    return insidePicture(kDeckOrigin, x, y);
}

PileRef hitTest(std::int32_t x, std::int32_t y) {
    for (const HitRow& row : hitTable) {
        if (insidePicture(row.origin, x, y)) {
            return row.pile;
        }
    }
    return kNoPile;
}

}  // namespace tarvel
