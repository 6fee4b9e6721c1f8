// SPDX-License-Identifier: GPL-3.0-or-later
// The compact position's steps, its deck and its key.
#include "solve/CompactPosition.h"

#include <algorithm>

namespace tarvel {

namespace {

// The key is the exclusive or of one random-looking 128-bit value per item of the position:
// a card at a depth of a pile, a suit's count on the foundations, a deck slot still holding
// its card, the passes left. A step changes a few items, and the key follows by toggling
// those. The items are numbered so that no two items of any position share a number.
enum ItemKind : std::uint64_t {
    kPileCard = 1,
    kFoundationCount = 2,
    kDeckSlot = 3,
    kPasses = 4,
};

constexpr std::uint64_t item(ItemKind kind, std::uint64_t value) {
    return kind << 40 | value;
}

constexpr std::uint64_t pileCardItem(PileRef pile, std::int32_t depth, std::uint8_t face) {
    return item(kPileCard, static_cast<std::uint64_t>(pile.group) << 32 |
                               static_cast<std::uint64_t>(pile.pile) << 24 |
                               static_cast<std::uint64_t>(depth) << 8 | face);
}

PositionKey itemKey(std::uint64_t value) {
    return {mixBits(value * 0x9E3779B97F4A7C15ULL + 0x243F6A8885A308D3ULL),
            mixBits(value * 0xC2B2AE3D27D4EB4FULL + 0x13198A2E03707344ULL)};
}

}  // namespace

// Called for every card a step moves: inline, as the steps are the search's inner loop.
inline void CompactPosition::toggle(std::uint64_t value) {
    const PositionKey change = itemKey(value);
    key_.high ^= change.high;
    key_.low ^= change.low;
}

// Starts from the empty table, whose key holds a count of 0 for each suit and 0 passes left,
// and lays out the state's cards with the same operations as the steps.
CompactPosition::CompactPosition(const GameState& state) {
    for (std::int32_t suit = 0; suit < kSuits; ++suit) {
        toggle(item(kFoundationCount, static_cast<std::uint64_t>(suit) << 8));
    }
    toggle(item(kPasses, 0));
    setPassesLeft(state.passesLeft);
    for (std::int32_t group = 0; group < kGroups; ++group) {
        for (std::int32_t pile = 0; pile < kPilesPerGroup; ++pile) {
            // The present slots of a pile run unbroken from slot 0 (Table.h).
            for (const Card& slot : pileOf(state, group, pile)) {
                if (!slot.present) {
                    break;
                }
                ++offFoundations_;
                push({group, pile}, faceOf(slot));
            }
        }
    }
    std::array<std::int32_t, kFaces> slotsSeen{};
    for (std::size_t slot = 0; slot < kDeckSize; ++slot) {
        const std::uint8_t face = faceOf(state.deck.slots[slot]);
        slotFaces_[slot] = face;
        std::int32_t& seen = slotsSeen[face];
        if (seen < 2) {
            faceSlots_[face][static_cast<std::size_t>(seen++)] = static_cast<std::uint8_t>(slot);
        }
    }
    for (std::size_t slot = kDeckSize; slot-- > 0;) {
        if (state.deck.slots[slot].present) {
            deck_[static_cast<std::size_t>(deckSize_++)] = static_cast<std::uint8_t>(slot);
            toggle(item(kDeckSlot, slot));
            ++offFoundations_;
        }
    }
}

bool CompactPosition::suitOnAFoundation(std::int32_t suit) const {
    return built_[static_cast<std::size_t>(suit)] > 0;
}

std::vector<Card> CompactPosition::deckCards() const {
    std::vector<Card> cards;
    for (std::int32_t i = fed_; i < deckSize_; ++i) {
        cards.push_back(cardOf(slotFaces_[deck_[static_cast<std::size_t>(i)]]));
    }
    return cards;
}

CompactPosition::Record CompactPosition::take(const Step& step) {
    Record record{step};
    if (step.kind == Step::Kind::Move) {
        push(step.to, pop(step.from));
        return record;
    }
    if (!deckHasCards()) {
        gather();
        record.gathered = true;
    }
    if (passesLeft_ > 0) {
        feed(record);
    }
    return record;
}

void CompactPosition::stepBack(const Record& record) {
    if (record.step.kind == Step::Kind::Move) {
        push(record.step.from, pop(record.step.to));
        return;
    }
    for (std::int32_t pile = record.fed; pile-- > 0;) {
        pop({Row, pile});
        --fed_;
        toggle(item(kDeckSlot, deck_[static_cast<std::size_t>(fed_)]));
    }
    if (!record.gathered) {
        return;
    }
    const Gathered& before = gathered_.back();
    std::copy(before.row.begin(), before.row.end(), piles_[Row].begin());
    deck_ = before.deck;
    deckSize_ = fed_ = before.deckSize;
    ++passesLeft_;
    key_ = before.key;
    gathered_.pop_back();
}

void CompactPosition::push(PileRef pile, std::uint8_t face) {
    FaceStack& cards = stack(pile);
    cards.push(face);
    if (pile.group == Foundation) {
        --offFoundations_;
        setBuilt(suitOf(face), cards.size);
    } else {
        toggle(pileCardItem(pile, cards.size - 1, face));
    }
}

std::uint8_t CompactPosition::pop(PileRef pile) {
    FaceStack& cards = stack(pile);
    const std::uint8_t face = cards.pop();
    if (pile.group == Foundation) {
        ++offFoundations_;
        setBuilt(suitOf(face), cards.size);
    } else {
        toggle(pileCardItem(pile, cards.size, face));
    }
    return face;
}

// A foundation holds one suit, built in the one order the rules allow: the count of a suit's
// cards on it says which. Counted by suit, the corners are interchangeable, as in positionKey.
void CompactPosition::setBuilt(std::int32_t suit, std::int32_t cards) {
    const auto index = static_cast<std::size_t>(suit);
    const auto suitBits = static_cast<std::uint64_t>(suit) << 8;
    toggle(item(kFoundationCount, suitBits | static_cast<std::uint64_t>(built_[index])));
    built_[index] = cards;
    toggle(item(kFoundationCount, suitBits | static_cast<std::uint64_t>(cards)));
}

void CompactPosition::feed(Record& record) {
    const std::int32_t piles = std::min(passesLeft_, kRowPiles);
    for (std::int32_t pile = 0; pile < piles && deckHasCards(); ++pile) {
        const std::uint8_t slot = deck_[static_cast<std::size_t>(fed_++)];
        toggle(item(kDeckSlot, slot));
        push({Row, pile}, slotFaces_[slot]);
        ++record.fed;
    }
}

// The deck is empty, so every slot is free: the first copy of a face on the Row goes into
// its face's lower slot, the second into the other.
void CompactPosition::gather() {
    gathered_.push_back({{}, deck_, deckSize_, key_});
    std::array<bool, kDeckSize> filled{};
    std::array<std::uint8_t, kFaces> copies{};
    for (std::int32_t pile = 0; pile < kRowPiles; ++pile) {
        FaceStack& cards = stack({Row, pile});
        gathered_.back().row[static_cast<std::size_t>(pile)] = cards;
        while (!cards.empty()) {
            const std::uint8_t face = pop({Row, pile});
            std::uint8_t& copy = copies[face];
            if (copy < 2) {
                filled[faceSlots_[face][copy++]] = true;
            }
        }
    }
    deckSize_ = fed_ = 0;
    for (std::size_t slot = kDeckSize; slot-- > 0;) {
        if (filled[slot]) {
            deck_[static_cast<std::size_t>(deckSize_++)] = static_cast<std::uint8_t>(slot);
            toggle(item(kDeckSlot, slot));
        }
    }
    setPassesLeft(passesLeft_ - 1);
}

void CompactPosition::setPassesLeft(std::int32_t passes) {
    toggle(item(kPasses, static_cast<std::uint32_t>(passesLeft_)));
    passesLeft_ = passes;
    toggle(item(kPasses, static_cast<std::uint32_t>(passesLeft_)));
}

OpenDeckPosition CompactPosition::openDeck(LastPassRow lastPass) const {
    OpenDeckPosition position;
    const bool rowOnItsPiles = rowStaysOnItsPiles(passesLeft_, lastPass);
    for (std::int32_t place = 0; place < kOpenDeckPlaces; ++place) {
        const PileRef pile = pileOfOpenDeckPlace(place);
        if (pile.group != Row || rowOnItsPiles) {
            position.piles[static_cast<std::size_t>(place)] = stack(pile);
        }
    }
    position.built = built_;
    for (std::int32_t i = fed_; i < deckSize_; ++i) {
        ++position.open[slotFaces_[deck_[static_cast<std::size_t>(i)]]];
    }
    for (std::int32_t pile = 0; !rowOnItsPiles && pile < kRowPiles; ++pile) {
        const FaceStack& cards = stack({Row, pile});
        for (std::int32_t i = 0; i < cards.size; ++i) {
            ++position.open[cards.faces[static_cast<std::size_t>(i)]];
        }
    }
    return position;
}

}  // namespace tarvel
