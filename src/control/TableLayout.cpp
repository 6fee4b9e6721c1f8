// SPDX-License-Identifier: GPL-3.0-or-later
// Pile positions and hit testing.
#include "control/TableLayout.h"

#include <charconv>
#include <string>

namespace tarvel {

std::optional<std::int32_t> frameKey(PileRef pile) {
    // The key is formed as text, so a negative pile number makes it unreadable: "-1-1" names
    // no pile.
    const std::string text = std::to_string(pile.group) + std::to_string(pile.pile);
    std::int32_t key = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return key;
}

std::optional<Point> pileOrigin(PileRef pile) {
    const std::optional<std::int32_t> key = frameKey(pile);
    if (!key) {
        return std::nullopt;
    }
    for (const HitRow& row : hitTable) {
        if (*frameKey(row.pile) == *key) {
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
