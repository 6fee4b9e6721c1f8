// SPDX-License-Identifier: GPL-3.0-or-later
// Steps of play as the solver and the greedy player take them, the moves a position allows,
// and the model's position read as the search reads positions.
#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <vector>

#include "model/Play.h"
#include "model/Rules.h"
#include "model/Table.h"
#include "solve/FaceStack.h"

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
    // The top card's face (FaceStack.h), kNoFace for an empty pile.
    { position.topFace(pile) } -> std::same_as<std::uint8_t>;
    { position.size(pile) } -> std::same_as<std::int32_t>;
    { position.suitOnAFoundation(suit) } -> std::same_as<bool>;
    { position.deckHasCards() } -> std::same_as<bool>;
    { position.passesLeft() } -> std::same_as<std::int32_t>;
};

class ModelView {
public:
    explicit ModelView(const GameState& state) : state_(state) {}

    std::uint8_t topFace(PileRef pile) const {
        const Card* card = peekTop(state_, pile.group, pile.pile);
        return card != nullptr ? faceOf(*card) : kNoFace;
    }
    std::int32_t size(PileRef pile) const { return pileSize(state_, pile.group, pile.pile); }
    bool suitOnAFoundation(std::int32_t suit) const {
        for (std::int32_t pile = 0; pile < kArms; ++pile) {
            const std::uint8_t face = topFace({Foundation, pile});
            if (face != kNoFace && suitOf(face) == suit) {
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

// Whether the source's top card may go onto the target, whose top face is `target`, as
// isLegalMove judges it with the source selected.
template <PositionView P>
bool allowsMove(const P& position, PileRef from, std::uint8_t face, PileRef to,
                std::uint8_t target) {
    const Card card = cardOf(face);
    const Card top = target != kNoFace ? cardOf(target) : Card();
    return isLegalPlay(
        from, card, to, target != kNoFace ? &top : nullptr,
        to.group == Foundation && card.rank == kKing && position.suitOnAFoundation(card.suit));
}

// The rule (isLegalPlay) as tables of the faces it lets go onto a pile, as bits, built once
// from it. Onto a pile with cards the rule depends only on the groups of the two piles and
// the faces of the two cards; onto an empty pile, on the groups, whether the two piles have
// the same number, the card's face and whether some foundation shows its suit.
class FacesAccepted {
public:
    static const FacesAccepted& table();

    std::uint64_t onto(std::int32_t targetGroup, std::int32_t sourceGroup,
                       std::uint8_t topFace) const {
        return onto_[index(targetGroup)][index(sourceGroup)][topFace];
    }
    std::uint64_t ontoEmpty(std::int32_t targetGroup, std::int32_t sourceGroup, bool samePile,
                            bool suitOnAFoundation) const {
        return ontoEmpty_[index(targetGroup)][index(sourceGroup)][samePile][suitOnAFoundation];
    }

private:
    FacesAccepted();

    static std::size_t index(std::int32_t group) { return static_cast<std::size_t>(group); }

    template <typename T>
    using ByGroups = std::array<std::array<T, kGroups>, kGroups>;
    ByGroups<std::array<std::uint64_t, kFaces>> onto_{};
    ByGroups<std::array<std::array<std::uint64_t, 2>, 2>> ontoEmpty_{};
};

inline std::uint64_t faceBit(std::uint8_t face) {
    return std::uint64_t{1} << face;
}

// Appends the moves the game allows now, in the order of kSourcePiles, then kTargetPiles, as
// the rule allows them, read from its tables (FacesAccepted): a target with cards that no
// source fits, the usual case, costs a few operations.
//
// A King goes only onto the first empty foundation. The four corners obey the same rules, so
// a line that uses another is this line with the corners renamed, and it wins as this one
// does; the position key reads foundations by suit, so the renamed positions are one.
template <PositionView P>
void appendLegalMoves(const P& position, std::vector<Step>& moves) {
    constexpr std::size_t kSources = std::size(kSourcePiles);
    constexpr std::size_t kTargets = std::size(kTargetPiles);
    const FacesAccepted& accepted = FacesAccepted::table();
    std::array<std::uint8_t, kSources> faces;
    std::array<std::uint64_t, kGroups> shown{};  // the faces the sources of each group show
    for (std::size_t source = 0; source < kSources; ++source) {
        faces[source] = position.topFace(kSourcePiles[source]);
        if (faces[source] != kNoFace) {
            shown[static_cast<std::size_t>(kSourcePiles[source].group)] |= faceBit(faces[source]);
        }
    }
    std::uint64_t suitsOnFoundations = 0;  // the faces of the suits some foundation shows
    for (std::int32_t suit = 0; suit < kSuits; ++suit) {
        if (position.suitOnAFoundation(suit)) {
            suitsOnFoundations |= ((std::uint64_t{1} << kRanks) - 1) << (suit * kRanks);
        }
    }
    std::array<std::uint16_t, kSources> targetsOf{};  // bit t: a move onto kTargetPiles[t]
    bool emptyFoundationSeen = false;
    for (std::size_t target = 0; target < kTargets; ++target) {
        const PileRef to = kTargetPiles[target];
        const std::uint8_t top = position.topFace(to);
        auto fits = [&](std::size_t source) {
            const PileRef from = kSourcePiles[source];
            const std::uint64_t face = faceBit(faces[source]);
            if (top != kNoFace) {
                return (accepted.onto(to.group, from.group, top) & face) != 0;
            }
            return (accepted.ontoEmpty(to.group, from.group, from.pile == to.pile,
                                       (suitsOnFoundations & face) != 0) &
                    face) != 0;
        };
        if (top == kNoFace && to.group == Foundation) {
            if (emptyFoundationSeen) {
                continue;
            }
            emptyFoundationSeen = true;
        }
        if (top != kNoFace) {
            std::uint64_t fitting = 0;
            for (std::size_t group = 0; group < kGroups; ++group) {
                fitting |=
                    accepted.onto(to.group, static_cast<std::int32_t>(group), top) & shown[group];
            }
            if (fitting == 0) {
                continue;
            }
        }
        for (std::size_t source = 0; source < kSources; ++source) {
            if (faces[source] != kNoFace && kSourcePiles[source] != to && fits(source)) {
                targetsOf[source] |= static_cast<std::uint16_t>(1U << target);
            }
        }
    }
    for (std::size_t source = 0; source < kSources; ++source) {
        for (unsigned bits = targetsOf[source]; bits != 0; bits &= bits - 1) {
            moves.push_back(Step::move(kSourcePiles[source], kTargetPiles[std::countr_zero(bits)]));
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
