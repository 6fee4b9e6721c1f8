// SPDX-License-Identifier: GPL-3.0-or-later
// The position key: two independently mixed 64-bit lanes over one encoding of the position.
#include "solve/PositionKey.h"

#include <array>

#include "solve/Steps.h"

namespace tarvel {

namespace {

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
