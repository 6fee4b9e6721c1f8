// SPDX-License-Identifier: GPL-3.0-or-later
// Pile positions and hit testing.
#include "control/TableLayout.h"

#include <algorithm>
#include <cmath>

namespace tarvel {

std::optional<Point> pileOrigin(PileRef pile) {
    for (const HitRow& row : hitTable) {
        if (row.pile == pile) {
            return row.origin;
        }
    }
    return std::nullopt;
}

Point placeOrigin(std::int32_t place) {
    if (place <= kDeckPlace || place >= kPlaceCount) {
        return kDeckOrigin;
    }
    // Each place past the deck has its row in hitTable, so the origin is there to dereference; a
    // pile added to placePiles needs a row there too.
    return *pileOrigin(placePiles[static_cast<std::size_t>(place)]);
}

Point placeCentre(std::int32_t place) {
    const Point origin = placeOrigin(place);
    return {origin.x + kCardWidth / 2, origin.y + kCardHeight / 2};
}

std::int32_t placeOf(PileRef pile) {
    // kNoPile fills the deck's slot in placePiles, so without this test the search would answer 0,
    // the deck.
    if (pile == kNoPile) {
        return -1;
    }
    for (std::int32_t place = 0; place < kPlaceCount; ++place) {
        if (placePiles[static_cast<std::size_t>(place)] == pile) {
            return place;
        }
    }
    return -1;
}

bool insidePicture(Point origin, std::int32_t x, std::int32_t y) {
    return origin.x < x && x < origin.x + kCardWidth && origin.y < y && y < origin.y + kCardHeight;
}

bool inDeck(std::int32_t x, std::int32_t y) {
    return insidePicture(kDeckOrigin, x, y);
}

TableFit fitTable(double width, double height) {
    // The tighter side sets the scale: an area of 1540 by 804 gives min(2, 1.5) = 1.5, with 192.5
    // left over on each side. At the smallest scale a margin can be negative: a width of 300 gives
    // -42.5.
    const double scale =
        std::max(std::min(width / kTableWidth, height / kTableHeight), kMinimumTableScale);
    return {scale, (width - kTableWidth * scale) / 2, (height - kTableHeight * scale) / 2};
}

Point tablePoint(const TableFit& fit, double x, double y) {
    return {static_cast<std::int32_t>(std::lround((x - fit.left) / fit.scale)),
            static_cast<std::int32_t>(std::lround((y - fit.top) / fit.scale))};
}

// The deck has no row in hitTable, so a point on it gives kNoPile; inDeck answers for it.
PileRef hitTest(std::int32_t x, std::int32_t y) {
    for (const HitRow& row : hitTable) {
        if (insidePicture(row.origin, x, y)) {
            return row.pile;
        }
    }
    return kNoPile;
}

}  // namespace tarvel
