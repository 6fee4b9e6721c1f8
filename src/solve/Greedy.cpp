// SPDX-License-Identifier: GPL-3.0-or-later
// The greedy player.
#include "solve/Greedy.h"

#include <vector>

#include "solve/Steps.h"

namespace tarvel {

namespace {

const Step* firstMoveOnto(const std::vector<Step>& moves, std::int32_t group) {
    for (const Step& move : moves) {
        if (move.to.group == group) {
            return &move;
        }
    }
    return nullptr;
}

}  // namespace

bool greedyWins(GameState state) {
    SilentFeedback window;
    std::vector<Step> moves;
    state.selection.group = kNone;
    // Every move takes a card for good onto a foundation or into the store, whose cards only
    // leave for the foundations, and every click on the deck brings the end of the pass or of
    // the game nearer: the loop ends.
    while (!allCardsOnFoundations(state)) {
        moves.clear();
        appendLegalMoves(state, moves);
        const Step* move = firstMoveOnto(moves, Foundation);
        if (move == nullptr) {
            move = firstMoveOnto(moves, Store);
        }
        if (move != nullptr) {
            takeStep(state, *move, window);
        } else if (!deckAction(state, window)) {
            return false;
        }
    }
    return true;
}

}  // namespace tarvel
