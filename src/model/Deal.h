// SPDX-License-Identifier: GPL-3.0-or-later
// Laying a deal by its number: the random source seeded with N and the deck shuffled k + 1
// times, as the game shuffles for its first deal and for each New game after it.
#pragma once

#include <cstdint>

#include "model/DealNumber.h"
#include "model/Table.h"

namespace tarvel {

// The shuffles of a deal, with a random source of their own: the game's stays as it is until
// the deal is laid. Each New game adds a shuffle, so a far deal takes a while; the shuffles
// run a part at a time, for a caller that shows how far they are or stops them.
class DealShuffle {
public:
    explicit DealShuffle(DealNumber number);

    // Runs up to `most` of the shuffles left; whether all have run.
    bool run(std::uint64_t most);
    std::uint64_t left() const { return left_; }
    std::uint64_t total() const { return std::uint64_t{number_.newGames} + 1; }
    DealNumber number() const { return number_; }
    const Deck& deck() const { return deck_; }
    const RandomSource& random() const { return random_; }

private:
    DealNumber number_;
    Deck deck_;
    RandomSource random_;
    std::uint64_t left_;
};

// Deals the deck whose shuffles have all run, gives the state its number, and sets the game's
// random source to go on from it: the next New game deals what it would after that many.
void layDeal(GameState& state, const DealShuffle& shuffled, MessageSink& messages);
// The same, with all the shuffles run at once.
void layDeal(GameState& state, DealNumber number, MessageSink& messages);

}  // namespace tarvel
