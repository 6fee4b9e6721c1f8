// SPDX-License-Identifier: GPL-3.0-or-later
// Listing the legal moves and taking a step, through the model's rules and play actions.
#include "solve/Steps.h"

#include "model/Rules.h"

namespace tarvel {

// A King goes only onto the first empty foundation. The four corners obey the same rules, so
// a line that uses another is this line with the corners renamed, and it wins as this one
// does; the position key reads foundations by suit, so the renamed positions are one.
void appendLegalMoves(GameState& state, std::vector<Step>& moves) {
    std::int32_t firstEmptyFoundation = kNone;
    for (std::int32_t pile = 0; pile < kArms && firstEmptyFoundation == kNone; ++pile) {
        if (!hasCards(state, Foundation, pile)) {
            firstEmptyFoundation = pile;
        }
    }
    const PileRef selection = state.selection;
    for (const PileRef& from : kSourcePiles) {
        if (!hasCards(state, from.group, from.pile)) {
            continue;
        }
        state.selection = from;
        for (const PileRef& to : kTargetPiles) {
            if (to == from) {
                continue;
            }
            if (to.group == Foundation && to.pile != firstEmptyFoundation &&
                !hasCards(state, to.group, to.pile)) {
                continue;
            }
            if (isLegalMove(state, to.group, to.pile)) {
                moves.push_back(Step::move(from, to));
            }
        }
    }
    state.selection = selection;
}

void takeStep(GameState& state, const Step& step, PlayFeedback& window) {
    if (step.kind == Step::Kind::Deck) {
        deckAction(state, window);
        return;
    }
    state.selection = step.from;
    performMove(state, step.to.group, step.to.pile, window);
    state.selection.group = kNone;
}

}  // namespace tarvel
