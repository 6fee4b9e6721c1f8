// SPDX-License-Identifier: GPL-3.0-or-later
// A position as the solver walks it: every pile a stack of faces that knows its size, the deck
// as this pass's cards in the order they are fed, and the position key kept up to date step by
// step, so that nothing is scanned between steps.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/Table.h"
#include "solve/FaceStack.h"
#include "solve/FreeDeckProver.h"
#include "solve/PositionKey.h"
#include "solve/Steps.h"

namespace tarvel {

// The game's own rules (isLegalPlay) and the search's own move lists and prunings (Steps.h,
// Prunings.h) read it as they read the model (it is a PositionView); only the deck's
// mechanics are its own, and it follows the model's there: a click feeds one card to each of
// the first min(passes left, 5) Row piles from the deck's highest slot down, and a click on
// the empty deck first gathers the Row back into the deck, each card into the lowest deck
// slot of its face, and uses up a pass.
class CompactPosition {
public:
    // What taking a step back needs: the step, and for a click on the deck how many cards it
    // fed and whether it gathered the Row first.
    struct Record {
        Step step;
        std::int32_t fed = 0;
        bool gathered = false;
    };

    // The position of the state; the selection, the flash and the undo record are left out.
    explicit CompactPosition(const GameState& state);

    std::uint8_t topFace(PileRef pile) const { return stack(pile).topOrNone(); }
    std::int32_t size(PileRef pile) const { return stack(pile).size; }
    bool suitOnAFoundation(std::int32_t suit) const;
    bool deckHasCards() const { return fed_ < deckSize_; }
    std::int32_t passesLeft() const { return passesLeft_; }

    // Every card lies on the foundations.
    bool won() const { return offFoundations_ == 0; }
    // Equal for two positions exactly when positionKey is equal for the states they stand for
    // (up to the chance of a collision of 128-bit keys), though the two keys differ.
    const PositionKey& key() const { return key_; }
    // The cards the deck holds, in the order it will feed them.
    std::vector<Card> deckCards() const;

    // Takes the step, which must be legal (a move the rules allow, or a click on the deck).
    Record take(const Step& step);
    // Takes back the last step taken and not yet taken back, given its record.
    void stepBack(const Record& record);

    OpenDeckPosition openDeck(LastPassRow lastPass) const;

private:
    struct Gathered {
        std::array<FaceStack, kRowPiles> row;
        std::array<std::uint8_t, kDeckSize> deck;
        std::int32_t deckSize = 0;
        PositionKey key;
    };

    FaceStack& stack(PileRef pile) {
        return piles_[static_cast<std::size_t>(pile.group)][static_cast<std::size_t>(pile.pile)];
    }
    const FaceStack& stack(PileRef pile) const {
        return piles_[static_cast<std::size_t>(pile.group)][static_cast<std::size_t>(pile.pile)];
    }

    void push(PileRef pile, std::uint8_t face);
    std::uint8_t pop(PileRef pile);
    void setBuilt(std::int32_t suit, std::int32_t cards);
    void setPassesLeft(std::int32_t passes);
    void feed(Record& record);
    void gather();
    void toggle(std::uint64_t item);

    std::array<std::array<FaceStack, kPilesPerGroup>, kGroups> piles_;
    std::array<std::int32_t, kSuits> built_{};  // cards on each suit's foundation
    // The face each deck slot holds: fixed by the shuffle, whether the slot holds its card now
    // or not; and each face's two slots, lower first.
    std::array<std::uint8_t, kDeckSize> slotFaces_{};
    std::array<std::array<std::uint8_t, 2>, kFaces> faceSlots_{};
    // This pass's deck by slot, in the order of feeding; deck_[fed_..deckSize_) are still in it.
    std::array<std::uint8_t, kDeckSize> deck_{};
    std::int32_t deckSize_ = 0;
    std::int32_t fed_ = 0;
    std::int32_t passesLeft_ = 0;
    std::int32_t offFoundations_ = 0;
    PositionKey key_;
    std::vector<Gathered> gathered_;  // what each gather not yet taken back found
};

}  // namespace tarvel
