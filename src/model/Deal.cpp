// SPDX-License-Identifier: GPL-3.0-or-later
// Deals laid by their numbers.
#include "model/Deal.h"

#include <algorithm>
#include <limits>

namespace tarvel {

// left_ takes its value from total(), which reads number_, so number_ has to stay declared before
// left_.
DealShuffle::DealShuffle(DealNumber number) : number_(number), left_(total()) {
    random_.seed(number.seed);
}

bool DealShuffle::run(std::uint64_t most) {
    // Capping at left_ keeps the unsigned subtraction from wrapping: with 3 left and most 5, end
    // is 0 and three shuffles run.
    for (const std::uint64_t end = left_ - std::min(most, left_); left_ > end; --left_) {
        deck_.shuffle(random_);
    }
    return left_ == 0;
}

void layDeal(GameState& state, const DealShuffle& shuffled, MessageSink& messages) {
    state.deck = shuffled.deck();
    state.deal = shuffled.number();
    // Copied after the shuffles, so the next New game draws onward from there.
    gameRandom() = shuffled.random();
    dealAgain(state, messages);
}

void layDeal(GameState& state, DealNumber number, MessageSink& messages) {
    DealShuffle shuffle(number);
    shuffle.run(std::numeric_limits<std::uint64_t>::max());
    layDeal(state, shuffle, messages);
}

}  // namespace tarvel
