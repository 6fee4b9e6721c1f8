// SPDX-License-Identifier: GPL-3.0-or-later
// A 128-bit fingerprint of everything a position's further play depends on.
#pragma once

#include <bit>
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

// Spreads every bit of x over all 64 (the finalizer of splitmix64).
inline std::uint64_t mixBits(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ULL;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBULL;
    x ^= x >> 31;
    return x;
}

// Builds a key from a sequence of values: two 64-bit lanes that both see every value and differ
// in how they mix it in, so that a collision in one is no collision in the other. Shared by the
// keys of the real game and of the relaxed one (FreeDeckProver.cpp).
class KeyBuilder {
public:
    void add(std::uint64_t value) {
        high_ = (high_ ^ value) * 0x9E3779B97F4A7C15ULL;
        high_ ^= high_ >> 29;
        low_ = std::rotl(low_ + value * 0xC2B2AE3D27D4EB4FULL, 31) * 0x165667B19E3779F9ULL;
    }

    PositionKey finish() const { return {mixBits(high_), mixBits(low_ ^ high_)}; }

private:
    std::uint64_t high_ = 0x243F6A8885A308D3ULL;
    std::uint64_t low_ = 0x13198A2E03707344ULL;
};

}  // namespace tarvel
