// SPDX-License-Identifier: GPL-3.0-or-later
// Steps of play as the solver and the greedy player take them, the moves a position allows,
// and the model's position read as the search reads positions.
#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

#include "model/Play.h"
#include "model/Rules.h"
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

// What the move lists, the prunings and the order of steps read of a position, whoever keeps
// its piles: the model (ModelView) or the solver's own compact position.
template <typename P>
concept PositionView = requires(const P& position, PileRef pile, std::int32_t suit) {
    // The top card; one that is not present for an empty pile.
    { position.top(pile) } -> std::same_as<Card>;
    { position.size(pile) } -> std::same_as<std::int32_t>;
    { position.suitOnAFoundation(suit) } -> std::same_as<bool>;
    { position.deckHasCards() } -> std::same_as<bool>;
    { position.passesLeft() } -> std::same_as<std::int32_t>;
};

class ModelView {
public:
    explicit ModelView(const GameState& state) : state_(state) {}

    Card top(PileRef pile) const {
        const Card* card = peekTop(state_, pile.group, pile.pile);
        return card != nullptr ? *card : Card();
    }
    std::int32_t size(PileRef pile) const { return pileSize(state_, pile.group, pile.pile); }
    bool suitOnAFoundation(std::int32_t suit) const {
        for (std::int32_t pile = 0; pile < kArms; ++pile) {
            const Card card = top({Foundation, pile});
            if (card.present && card.suit == suit) {
                return true;
            }
        }
        return false;
    }
    bool deckHasCards() const { return state_.deck.hasCards(); }
    std::int32_t passesLeft() const { return state_.passesLeft; }

private:
    const GameState& state_;
};

// Whether the source's top card may go onto the target, as isLegalMove judges it with the
// source selected.
template <PositionView P>
bool allowsMove(const P& position, PileRef from, const Card& card, PileRef to) {
    const Card target = position.top(to);
    return isLegalPlay(
        from, card, to, target.present ? &target : nullptr,
        to.group == Foundation && card.rank == kKing && position.suitOnAFoundation(card.suit));
}

// Appends the moves the game allows now, in the order of kSourcePiles, then kTargetPiles.
//
// A King goes only onto the first empty foundation. The four corners obey the same rules, so
// a line that uses another is this line with the corners renamed, and it wins as this one
// does; the position key reads foundations by suit, so the renamed positions are one.
template <PositionView P>
void appendLegalMoves(const P& position, std::vector<Step>& moves) {
    std::int32_t firstEmptyFoundation = kNone;
    for (std::int32_t pile = 0; pile < kArms && firstEmptyFoundation == kNone; ++pile) {
        if (position.size({Foundation, pile}) == 0) {
            firstEmptyFoundation = pile;
        }
    }
    for (const PileRef& from : kSourcePiles) {
        const Card card = position.top(from);
        if (!card.present) {
            continue;
        }
        for (const PileRef& to : kTargetPiles) {
            if (to == from || (to.group == Foundation && to.pile != firstEmptyFoundation &&
                               position.size(to) == 0)) {
                continue;
            }
            if (allowsMove(position, from, card, to)) {
                moves.push_back(Step::move(from, to));
            }
        }
    }
}

inline void appendLegalMoves(const GameState& state, std::vector<Step>& moves) {
    appendLegalMoves(ModelView(state), moves);
}

// Carries the step out as a click would: performMove with the source selected, or
// deckAction. The selection is none afterwards, as the click leaves it.
void takeStep(GameState& state, const Step& step, PlayFeedback& window);

}  // namespace tarvel
