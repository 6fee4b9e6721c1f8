// SPDX-License-Identifier: GPL-3.0-or-later
// The move rules: foundations build down in suit from a King, the outer arms and the store
// build up in suit; both sequences wrap between King and Ace. Whether the top card of the
// selected pile may go onto a target pile.
#pragma once

#include <cstdint>

#include "model/Table.h"

namespace tarvel {

namespace rules {

inline bool buildsDown(const Card& s, const Card& t) {
    return s.rank == t.rank - 1 || (s.rank == kKing && t.rank == kAce);
}

inline bool buildsUp(const Card& s, const Card& t) {
    return s.rank == t.rank + 1 || (s.rank == kAce && t.rank == kKing);
}

inline bool isPlayingSource(std::int32_t group) {
    return group == Inner || group == Outer || group == Row;
}

inline bool legalOnFoundation(const PileRef& source, const Card& s, const Card* t,
                              bool suitOnAFoundation) {
    if (source.group == Foundation) {
        return false;
    }
    if (t == nullptr) {
        return s.rank == kKing && !suitOnAFoundation;
    }
    return s.suit == t->suit && buildsDown(s, *t);
}

inline bool legalOnOuter(const PileRef& source, std::int32_t targetPile, const Card& s,
                         const Card* t) {
    if (t == nullptr) {
        return source.group == Inner && source.pile == targetPile;
    }
    return isPlayingSource(source.group) && s.suit == t->suit && buildsUp(s, *t);
}

inline bool legalOnStore(const PileRef& source, const Card& s, const Card* t) {
    if (t == nullptr) {
        return s.rank == kAce;
    }
    return isPlayingSource(source.group) && s.suit == t->suit && buildsUp(s, *t);
}

}  // namespace rules

// The source is the selected pile; the caller passes a target other than the selection.
// A selection that has lost its cards is never a legal source.
bool isLegalMove(const GameState& state, std::int32_t targetGroup, std::int32_t targetPile);

// The same rule for anything that keeps the piles its own way: the source and its top card,
// the target and its top card (null for an empty pile), and whether some foundation already
// shows the source card's suit (an empty foundation takes a King of a suit no other shows).
// Inline, for the solver, which asks it for every move it considers.
inline bool isLegalPlay(PileRef source, const Card& s, PileRef target, const Card* t,
                        bool suitOnAFoundation) {
    switch (target.group) {
        case Foundation:
            return rules::legalOnFoundation(source, s, t, suitOnAFoundation);
        case Outer:
            return rules::legalOnOuter(source, target.pile, s, t);
        case Store:
            return rules::legalOnStore(source, s, t);
        default:
            return false;
    }
}

}  // namespace tarvel
