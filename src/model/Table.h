// SPDX-License-Identifier: GPL-3.0-or-later
// The piles of the table, the whole game state and the pile operations the play is built from.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/Cardunit.h"
#include "model/DealNumber.h"
#include "model/MessageSink.h"

namespace tarvel {

enum PileGroup : std::int32_t {
    Inner = 0,       // the four inner arms of the cross: sources only
    Foundation = 1,  // the four corners, built down in suit from a King: destinations only
    Outer = 2,       // the four outer arms, built up in suit
    Store = 3,       // the single pile under the deck
    Row = 4,         // the five piles fed from the deck
};

inline constexpr std::int32_t kGroups = 5;
inline constexpr std::int32_t kPilesPerGroup = 5;
inline constexpr std::int32_t kArms = 4;  // piles 0..3 of Inner, Foundation and Outer
inline constexpr std::int32_t kRowPiles = 5;
inline constexpr std::int32_t kPileSlots = kDeckSize;
inline constexpr std::int32_t kNone = -1;
// A deal has five passes through the deck.
inline constexpr std::int32_t kStartingPasses = 5;

// What a pile's frame says; the window gives each its colour. The numbers are the ones the
// replay tool prints.
enum class FrameKind : std::int32_t {
    Erase = 0,    // table green: drawing it removes a frame
    Chosen = 1,   // the selected pile, and the target of an accepted move (yellow)
    Refused = 2,  // the target of a refused move (red)
};

// One pile by group and number; (-1, -1) names none.
struct PileRef {
    std::int32_t group = kNone;
    std::int32_t pile = kNone;

    friend bool operator==(const PileRef&, const PileRef&) = default;
};

inline constexpr PileRef kNoPile{kNone, kNone};

// Cards go into the lowest free slot and leave from the highest present one, so the
// present slots of a pile always run unbroken from slot 0.
using Pile = std::array<Card, kPileSlots>;
using Table = std::array<std::array<Pile, kPilesPerGroup>, kGroups>;
using RowPiles = std::array<Pile, kRowPiles>;

struct GameState {
    Table table{};
    // Entry k counts Outer pile k, entry 4 + k Inner pile k. Kept in step with every move.
    std::array<std::int32_t, 8> crossCounts{};
    Deck deck;
    PileRef selection{0, 0};
    std::int32_t passesLeft = 0;
    std::int32_t flashPhase = 0;
    FrameKind frameKind = FrameKind::Erase;
    PileRef undoTo{0, 0};
    PileRef undoFrom{0, 0};
    PileRef flashTarget{0, 0};
    std::int32_t lastRowDealt = 0;
    std::array<std::int32_t, kRowPiles> rowCountsBeforeGather{};
    std::int32_t passesAtDeckAction = 0;
    bool lastActionWasDeck = false;
    // The Row as it stood when a deck action gathered it, so that undo can lay it out again.
    RowPiles rowBeforeGather{};
    // The deal on the table, as layDeal laid it and each newDeal since has counted on.
    DealNumber deal;
};

inline const std::string kTextTakeFromEmptyPile =
    internalErrorText("Неверная попытка взять карту!");

inline constexpr std::int32_t kEmptyPileImage = 52;

// The slots of one pile of the table.
Pile& pileOf(GameState& state, std::int32_t group, std::int32_t pile);
const Pile& pileOf(const GameState& state, std::int32_t group, std::int32_t pile);

bool hasCards(const GameState& state, std::int32_t group, std::int32_t pile);
std::int32_t pileSize(const GameState& state, std::int32_t group, std::int32_t pile);
Card topCard(GameState& state, std::int32_t group, std::int32_t pile, bool keep,
             MessageSink& messages);
void pushCard(GameState& state, std::int32_t group, std::int32_t pile, Card card);
void dealFromDeck(GameState& state, std::int32_t group, std::int32_t pile, MessageSink& messages);
void moveTop(GameState& state, std::int32_t fromGroup, std::int32_t fromPile, std::int32_t toGroup,
             std::int32_t toPile, MessageSink& messages);
// The top card of a pile without taking it, or null for an empty pile.
const Card* peekTop(const GameState& state, std::int32_t group, std::int32_t pile);
std::int32_t topImageIndex(const GameState& state, std::int32_t group, std::int32_t pile);
// The next deal: the deck shuffled once more and dealt. The `skipped` deals before it are passed
// over unseen, shuffled as New games would shuffle them, and counted in the deal's number.
void newDeal(GameState& state, MessageSink& messages, std::uint32_t skipped = 0);
// The deal on the table laid out again as it was dealt: the deck as its slots hold it, with
// every card back in it, dealt without a shuffle.
void dealAgain(GameState& state, MessageSink& messages);

// The crossCounts entry of an Outer or Inner pile 0..3, or -1 for a pile without a counter.
std::int32_t crossCountIndex(std::int32_t group, std::int32_t pile);
// Adds delta to the counter of the pile, if it has one.
void adjustCrossCount(GameState& state, PileRef pile, std::int32_t delta);

}  // namespace tarvel
