// SPDX-License-Identifier: GPL-3.0-or-later
// The move rules: foundations build down in suit from a King, the outer arms and the
// store build up in suit; both sequences wrap between King and Ace.
#include "model/Rules.h"

namespace tarvel {

namespace {

bool buildsDown(const Card& s, const Card& t) {
    return s.rank == t.rank - 1 || (s.rank == kKing && t.rank == kAce);
}

bool buildsUp(const Card& s, const Card& t) {
    return s.rank == t.rank + 1 || (s.rank == kAce && t.rank == kKing);
}

bool isPlayingSource(std::int32_t group) {
    return group == Inner || group == Outer || group == Row;
}

bool someFoundationShowsSuit(const GameState& state, std::int32_t suit) {
    for (std::int32_t pile = 0; pile < kArms; ++pile) {
        const Card* top = peekTop(state, Foundation, pile);
        if (top != nullptr && top->suit == suit) {
            return true;
        }
    }
    return false;
}

bool legalOnFoundation(const PileRef& source, const Card& s, const Card* t,
                       bool suitOnAFoundation) {
    if (source.group == Foundation) {
        return false;
    }
    if (t == nullptr) {
        return s.rank == kKing && !suitOnAFoundation;
    }
    return s.suit == t->suit && buildsDown(s, *t);
}

bool legalOnOuter(const PileRef& source, std::int32_t targetPile, const Card& s, const Card* t) {
    if (t == nullptr) {
        return source.group == Inner && source.pile == targetPile;
    }
    return isPlayingSource(source.group) && s.suit == t->suit && buildsUp(s, *t);
}

bool legalOnStore(const PileRef& source, const Card& s, const Card* t) {
    if (t == nullptr) {
        return s.rank == kAce;
    }
    return isPlayingSource(source.group) && s.suit == t->suit && buildsUp(s, *t);
}

}  // namespace

bool isLegalMove(const GameState& state, std::int32_t targetGroup, std::int32_t targetPile) {
    const PileRef source = state.selection;
    const Card* s = peekTop(state, source.group, source.pile);
    if (s == nullptr) {
        return false;
    }
    const bool suitOnAFoundation =
        targetGroup == Foundation && s->rank == kKing && someFoundationShowsSuit(state, s->suit);
    return isLegalPlay(source, *s, {targetGroup, targetPile},
                       peekTop(state, targetGroup, targetPile), suitOnAFoundation);
}

bool isLegalPlay(PileRef source, const Card& s, PileRef target, const Card* t,
                 bool suitOnAFoundation) {
    switch (target.group) {
        case Foundation:
            return legalOnFoundation(source, s, t, suitOnAFoundation);
        case Outer:
            return legalOnOuter(source, target.pile, s, t);
        case Store:
            return legalOnStore(source, s, t);
        default:
            return false;
    }
}

}  // namespace tarvel
