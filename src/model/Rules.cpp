// SPDX-License-Identifier: GPL-3.0-or-later
// The move rules asked of the model's own piles.
#include "model/Rules.h"

namespace tarvel {

namespace {

bool someFoundationShowsSuit(const GameState& state, std::int32_t suit) {
    // Looking at the tops is enough, since a foundation is built in one suit.
    for (std::int32_t pile = 0; pile < kArms; ++pile) {
        const Card* top = peekTop(state, Foundation, pile);
        if (top != nullptr && top->suit == suit) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool isLegalMove(const GameState& state, std::int32_t targetGroup, std::int32_t targetPile) {
    const PileRef source = state.selection;
    // The selection must name a real pile here, because peekTop indexes the table without a range
    // check.
    const Card* s = peekTop(state, source.group, source.pile);
    if (s == nullptr) {
        return false;
    }
    // The search matters only for a King, which may open an empty foundation. A second King of
    // hearts is refused while a foundation shows hearts.
    const bool suitOnAFoundation =
        targetGroup == Foundation && s->rank == kKing && someFoundationShowsSuit(state, s->suit);
    return isLegalPlay(source, *s, {targetGroup, targetPile},
                       peekTop(state, targetGroup, targetPile), suitOnAFoundation);
}

}  // namespace tarvel
