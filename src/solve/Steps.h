// SPDX-License-Identifier: GPL-3.0-or-later
// Steps of play as the solver and the greedy player take them, carried out by the model.
#pragma once

#include <cstdint>
#include <vector>

#include "model/Play.h"
#include "model/Table.h"

namespace tarvel {

// One step of a line: a move of a pile's top card, or a click on the deck.
struct Step {
    enum class Kind : std::uint8_t { Move, Deck };

    Kind kind = Kind::Deck;
    PileRef from;  // moves only
    PileRef to;    // moves only

    static Step move(PileRef from, PileRef to) { return {Kind::Move, from, to}; }
    static Step deck() { return {}; }

    friend bool operator==(const Step&, const Step&) = default;
};

using Line = std::vector<Step>;

// The piles that can give a card and those that can take one, in the order moves are listed.
inline constexpr PileRef kSourcePiles[] = {
    {Inner, 0}, {Inner, 1}, {Inner, 2}, {Inner, 3}, {Outer, 0}, {Outer, 1}, {Outer, 2},
    {Outer, 3}, {Store, 0}, {Row, 0},   {Row, 1},   {Row, 2},   {Row, 3},   {Row, 4},
};
inline constexpr PileRef kTargetPiles[] = {
    {Foundation, 0}, {Foundation, 1}, {Foundation, 2}, {Foundation, 3}, {Outer, 0},
    {Outer, 1},      {Outer, 2},      {Outer, 3},      {Store, 0},
};

// Appends the moves the game allows now, as isLegalMove judges them with each source
// selected in turn. Of several empty foundations only the first is offered a King: the four
// are alike, so the others would only give the same game with the piles renamed.
void appendLegalMoves(GameState& state, std::vector<Step>& moves);

// Carries the step out as a click would: performMove with the source selected, or
// deckAction. The selection is none afterwards, as the click leaves it.
void takeStep(GameState& state, const Step& step, PlayFeedback& window);

}  // namespace tarvel
