// SPDX-License-Identifier: GPL-3.0-or-later
// Pointless deck clicks and safe moves onto the foundations, and why leaving the one out and
// playing the other at once never loses a win.
#include "solve/Prunings.h"

#include "model/Rules.h"

namespace tarvel {

// A click that finds the deck and the Row empty only uses up a pass: the deck and the Row
// stay empty for good, so passes no longer matter. A click that finds the deck empty with one
// pass left gathers the Row into the deck, where no pass is left to feed it from, and the
// game is lost; the only way to win after that click would be a Row that was empty, which is
// the pointless click again. So the solver never counts a win reached after the loss text:
// there is none that is not also reached without it.
bool deckClickCanHelp(const GameState& state) {
    if (state.deck.hasCards()) {
        return true;
    }
    if (state.passesLeft <= 1) {
        return false;
    }
    for (std::int32_t pile = 0; pile < kRowPiles; ++pile) {
        if (hasCards(state, Row, pile)) {
            return true;
        }
    }
    return false;
}

// A foundation that holds 14 or more cards is in its second round, and the card it takes
// next, X, is the last copy of its face that the game needs; both copies of the card one rank
// above X (wrapping from King to Ace), the only card that could ever be built on X on an
// outer arm or in the store, already lie on foundations. So X serves nothing where it is: it
// covers the cards below it, and no other card of its suit reaches a foundation before it.
// Any winning line from here puts X on that foundation some time; the same line with X's own
// steps left out is legal after putting X there now (every pile a step takes from or builds
// on shows the same card, or shows X where that line could build nothing), and it ends in the
// same win. The one exception is a card on a Row pile: if it were gathered back into the deck
// instead, every later card of that deck would be fed to another pile, a game the forced move
// would never see. So Row cards are never forced.
std::optional<Step> findSafeMove(GameState& state) {
    for (std::int32_t foundation = 0; foundation < kArms; ++foundation) {
        if (pileSize(state, Foundation, foundation) < kSafeFoundationSize) {
            continue;
        }
        for (const PileRef& from : kSourcePiles) {
            if (from.group == Row || !hasCards(state, from.group, from.pile)) {
                continue;
            }
            state.selection = from;
            const bool legal = isLegalMove(state, Foundation, foundation);
            state.selection.group = kNone;
            if (legal) {
                return Step::move(from, {Foundation, foundation});
            }
        }
    }
    return std::nullopt;
}

}  // namespace tarvel
