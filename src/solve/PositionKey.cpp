// SPDX-License-Identifier: GPL-3.0-or-later
// The position key: two independently mixed 64-bit lanes over one encoding of the position.
#include "solve/PositionKey.h"

#include <array>
#include <bit>

#include "solve/Steps.h"

namespace tarvel {

namespace {

// Both lanes see every value; they differ in how they mix it in, so that a collision in one
// is no collision in the other.
class KeyBuilder {
public:
    void add(std::uint64_t value) {
        high_ = (high_ ^ value) * 0x9E3779B97F4A7C15ULL;
        high_ ^= high_ >> 29;
        low_ = std::rotl(low_ + value * 0xC2B2AE3D27D4EB4FULL, 31) * 0x165667B19E3779F9ULL;
    }

    PositionKey finish() const { return {finalMix(high_), finalMix(low_ ^ high_)}; }

private:
    static std::uint64_t finalMix(std::uint64_t x) {
        x ^= x >> 30;
        x *= 0xBF58476D1CE4E5B9ULL;
        x ^= x >> 27;
        x *= 0x94D049BB133111EBULL;
        x ^= x >> 31;
        return x;
    }

    std::uint64_t high_ = 0x243F6A8885A308D3ULL;
    std::uint64_t low_ = 0x13198A2E03707344ULL;
};

// Faces are written as 1..52 so that the 0 closing each pile cannot be read as a card.
constexpr std::uint64_t kEndOfPile = 0;
constexpr std::uint64_t kFoundationTag = 0x100;
constexpr std::uint64_t kPassesTag = 0x200;

}  // namespace

PositionKey positionKey(const GameState& state) {
    KeyBuilder key;
    // By face, not by pack: the two packs' copies of a card are alike to every rule, so
    // positions that differ only by which copy lies on which pile are one position, and the
    // search enters it once. (The deck is read by its slots below: a slot fixes when its
    // card is fed.)
    for (const PileRef& pile : kSourcePiles) {
        for (const Card& slot : pileOf(state, pile.group, pile.pile)) {
            if (slot.present) {
                key.add(static_cast<std::uint64_t>(faceImage(slot)) + 1);
            }
        }
        key.add(kEndOfPile);
    }
    // A foundation holds one suit, built in the one order the rules allow: its suit and its
    // size say all. Keyed by suit, the corners are interchangeable.
    std::array<std::uint64_t, kSuits> builtPerSuit{};
    for (std::int32_t pile = 0; pile < kArms; ++pile) {
        if (const Card* top = peekTop(state, Foundation, pile)) {
            builtPerSuit[static_cast<std::size_t>(top->suit)] =
                static_cast<std::uint64_t>(pileSize(state, Foundation, pile));
        }
    }
    for (const std::uint64_t built : builtPerSuit) {
        key.add(kFoundationTag | built);
    }
    std::uint64_t deckBits[2] = {0, 0};
    for (std::size_t slot = 0; slot < state.deck.slots.size(); ++slot) {
        if (state.deck.slots[slot].present) {
            deckBits[slot / 64] |= std::uint64_t{1} << (slot % 64);
        }
    }
    key.add(deckBits[0]);
    key.add(deckBits[1]);
    key.add(kPassesTag | static_cast<std::uint32_t>(state.passesLeft));
    return key.finish();
}

}  // namespace tarvel
