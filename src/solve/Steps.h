// SPDX-License-Identifier: GPL-3.0-or-later
// Steps of play as the solver and the greedy player take them, the moves a position allows,
// and the model's position read as the search reads positions.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <utility>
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

// Calls visit(std::integral_constant<std::size_t, i>) for i from 0 to n - 1, unrolled.
template <std::size_t n, typename Visit>
void forEachIndex(Visit&& visit) {
    [&visit]<std::size_t... i>(std::index_sequence<i...>) {
        (visit(std::integral_constant<std::size_t, i>{}), ...);
    }
    (std::make_index_sequence<n>{});
}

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

// Whether the source's top card may go onto the target, whose top card is `target`, as
// isLegalMove judges it with the source selected.
template <PositionView P>
bool allowsMove(const P& position, PileRef from, const Card& card, PileRef to, const Card& target) {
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
    constexpr std::size_t kTargets = std::size(kTargetPiles);
    std::array<Card, kTargets> targets;
    std::array<bool, kTargets> mirrored{};
    bool emptyFoundationSeen = false;
    for (std::size_t i = 0; i < kTargets; ++i) {
        targets[i] = position.top(kTargetPiles[i]);
        if (kTargetPiles[i].group == Foundation && !targets[i].present) {
            mirrored[i] = emptyFoundationSeen;
            emptyFoundationSeen = true;
        }
    }
    // Both loops are unrolled, so that each check is made with the two piles known to the
    // compiler, which then keeps of the rule only the branch for that pair of piles.
    forEachIndex<std::size(kSourcePiles)>([&](auto source) {
        constexpr PileRef from = kSourcePiles[source];
        const Card card = position.top(from);
        if (!card.present) {
            return;
        }
        forEachIndex<kTargets>([&](auto target) {
            constexpr PileRef to = kTargetPiles[target];
            const Card& top = targets[target];
            if (to != from && !mirrored[target] &&
                isLegalPlay(from, card, to, top.present ? &top : nullptr,
                            to.group == Foundation && card.rank == kKing &&
                                position.suitOnAFoundation(card.suit))) {
                moves.push_back(Step::move(from, to));
            }
        });
    });
}

inline void appendLegalMoves(const GameState& state, std::vector<Step>& moves) {
    appendLegalMoves(ModelView(state), moves);
}

// Carries the step out as a click would: performMove with the source selected, or
// deckAction. The selection is none afterwards, as the click leaves it.
void takeStep(GameState& state, const Step& step, PlayFeedback& window);

}  // namespace tarvel
