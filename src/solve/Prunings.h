// SPDX-License-Identifier: GPL-3.0-or-later
// Two things the search leaves out: deck clicks that cannot help, and the choice of when to
// play a safe move onto a foundation; and why no win is lost by either.
#pragma once

#include <cstdint>
#include <optional>

#include "model/Table.h"
#include "solve/Steps.h"

namespace tarvel {

// Whether a click on the deck is worth trying: false when it can only use up a pass or end
// the game.
//
// A click that finds the deck and the Row empty only uses up a pass: the deck and the Row
// stay empty for good, so passes no longer matter. A click that finds the deck empty with one
// pass left gathers the Row into the deck, where no pass is left to feed it from, and the
// game is lost; the only way to win after that click would be a Row that was empty, which is
// the pointless click again. So the solver never counts a win reached after the loss text:
// there is none that is not also reached without it.
template <PositionView P>
bool deckClickCanHelp(const P& position) {
    if (position.deckHasCards()) {
        return true;
    }
    if (position.passesLeft() <= 1) {
        return false;
    }
    for (std::int32_t pile = 0; pile < kRowPiles; ++pile) {
        if (position.size({Row, pile}) > 0) {
            return true;
        }
    }
    return false;
}

// A foundation holding this many cards is in its second round: the card it takes next is one
// that nothing else can use.
inline constexpr std::int32_t kSafeFoundationSize = 14;

// A legal move onto a foundation in its second round from a pile other than the Row: the
// search plays such moves at once, after every step and at the start, as part of that step.
//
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
template <PositionView P>
std::optional<Step> findSafeMove(const P& position) {
    for (std::int32_t foundation = 0; foundation < kArms; ++foundation) {
        const PileRef to{Foundation, foundation};
        if (position.size(to) < kSafeFoundationSize) {
            continue;
        }
        const std::uint8_t target = position.topFace(to);
        for (const PileRef& from : kSourcePiles) {
            if (from.group == Row) {
                continue;
            }
            const std::uint8_t face = position.topFace(from);
            if (face != kNoFace && allowsMove(position, from, face, to, target)) {
                return Step::move(from, to);
            }
        }
    }
    return std::nullopt;
}

}  // namespace tarvel
