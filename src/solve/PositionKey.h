// SPDX-License-Identifier: GPL-3.0-or-later
// A 128-bit fingerprint of everything a position's further play depends on.
#pragma once

#include <cstdint>

#include "model/Table.h"

namespace tarvel {

// Two positions with the same key are the same game from here on, up to the naming of the
// foundations. In: the cards of every pile a card can leave, bottom up, by face (the twins of
// the two packs are alike, so a line that swaps them is the same line); how far each suit
// has come on its foundation, whichever corner holds it; the deck's present slots, which fix
// the order of every later feed; and the passes left. Out: the selection, the flash, the
// counters (they follow the piles) and the undo record (a line never needs undo: it returns
// to a position already passed).
struct PositionKey {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    friend bool operator==(const PositionKey&, const PositionKey&) = default;
};

PositionKey positionKey(const GameState& state);

}  // namespace tarvel
