// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the model and controller tests: cards by name, hand-laid tables
// and a feedback recorder.
#pragma once

#include <array>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/Play.h"
#include "model/Table.h"

namespace tarvel::test {

// "AC", "10H", "QS", "KD": rank then suit letter (C, D, H, S).
Card card(std::string_view name);

// The cards of a pile from the bottom up, as face picture numbers.
std::vector<int> faces(const GameState& state, std::int32_t group, std::int32_t pile);
// The faces present in the deck, lowest slot first.
std::vector<int> deckFaces(const GameState& state);
int deckSize(const GameState& state);

// What a player sees of a game and what its further play depends on: the cards of every
// pile, which deck slots hold which cards, the counters and the passes.
struct Position {
    std::vector<std::vector<int>> piles;  // group * 5 + pile, bottom card first
    std::vector<int> deck;                // per slot: the face, or -1 when the slot is empty
    std::array<std::int32_t, 8> counts{};
    std::int32_t passesLeft = 0;

    friend bool operator==(const Position&, const Position&) = default;
};
Position positionOf(const GameState& state);
// The deck's cards as a sorted list of faces, whichever of a face's two slots holds it.
std::vector<int> deckCards(const Position& position);

// A game state with every pile and the whole deck empty, to be laid out by hand.
GameState emptyTable();
// A small game at random on an empty deck: each suit some way along a foundation of its own
// (or none yet), and its next cards, up to `mostPerSuit` of a suit and `mostCards` in all,
// each laid on one of `places` drawn at random (kNoPile: into the deck). The suits' later
// cards are left out of the game, so that "won" means these cards are all home.
void laySmallGame(GameState& state, std::mt19937& random, int mostCards, int mostPerSuit,
                  std::span<const PileRef> places);
// A won game: both packs built down on the foundations, everything else empty.
GameState allOnFoundations();
// Every foundation holds its whole suit but for the last `missing` cards of its second
// round (the Ace on top, then the two, ...), which are left for the caller to lay.
GameState foundationsShort(const std::array<int, kSuits>& missing);
// Puts cards on a pile (bottom first) and keeps its cross counter in step.
void lay(GameState& state, std::int32_t group, std::int32_t pile,
         const std::vector<std::string_view>& names);
// Marks present the deck slots that hold these faces (the first free one of each), so
// they lie in the deck.
void stock(GameState& state, const std::vector<std::string_view>& names);
// All the cards not on a pile go back into the deck: the state then holds all 104.
void fillDeckWithTheRest(GameState& state);

// Positions whose fate the solver proves at once. A lost one: the spades Ace cannot leave the
// inner arm, its arm's outer pile holding the clubs Ace and the store the hearts Ace, both
// waiting for twos that lie under the spades Ace.
GameState lostByHand();
// A winnable one with a losing step: the hearts' last three cards on an inner arm, safe to
// play; and the spades' foundation taking the Ace on outer arm 0 next, while the second round's
// King lies under an Ace and a two on a Row pile, in the last pass. The Ace played at once
// leaves the two nowhere to go; the win parks the two on it, the second Ace in the store and
// the two on that first.
GameState spadesAceTooSoon();

}  // namespace tarvel::test
