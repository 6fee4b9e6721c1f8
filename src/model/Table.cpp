// SPDX-License-Identifier: GPL-3.0-or-later
// The pile operations and the deal.
#include "model/Table.h"

namespace tarvel {

namespace {

constexpr std::int32_t kInnerDealSize = 11;

// Where the next card goes: the first slot from slot 0 that holds no card, kPileSlots when the
// pile is full. A pile's cards fill its slots from slot 0 without a gap, so this is also the
// number of its cards.
std::size_t lowestFreeIndex(const Pile& pile) {
    std::size_t index = 0;
    while (index < kPileSlots && pile[index].present) {
        ++index;
    }
    return index;
}

Card* lowestFreeSlot(Pile& pile) {
    const std::size_t index = lowestFreeIndex(pile);
    return index < kPileSlots ? &pile[index] : nullptr;
}

}  // namespace

Pile& pileOf(GameState& state, std::int32_t group, std::int32_t pile) {
    return state.table[static_cast<std::size_t>(group)][static_cast<std::size_t>(pile)];
}

const Pile& pileOf(const GameState& state, std::int32_t group, std::int32_t pile) {
    return state.table[static_cast<std::size_t>(group)][static_cast<std::size_t>(pile)];
}

bool hasCards(const GameState& state, std::int32_t group, std::int32_t pile) {
    for (const Card& slot : pileOf(state, group, pile)) {
        if (slot.present) {
            return true;
        }
    }
    return false;
}

std::int32_t pileSize(const GameState& state, std::int32_t group, std::int32_t pile) {
    std::int32_t size = 0;
    for (const Card& slot : pileOf(state, group, pile)) {
        size += slot.present ? 1 : 0;
    }
    return size;
}

Card topCard(GameState& state, std::int32_t group, std::int32_t pile, bool keep,
             MessageSink& messages) {
    Pile& cards = pileOf(state, group, pile);
    for (std::size_t i = kPileSlots; i-- > 0;) {
        if (cards[i].present) {
            if (!keep) {
                cards[i].present = false;
            }
            return cards[i];
        }
    }
    messages.showMessage(kTextTakeFromEmptyPile);
    return pileOf(state, Inner, 0)[0];
}

void pushCard(GameState& state, std::int32_t group, std::int32_t pile, Card card) {
    if (Card* slot = lowestFreeSlot(pileOf(state, group, pile))) {
        *slot = card;
        slot->present = true;
    }
}

void dealFromDeck(GameState& state, std::int32_t group, std::int32_t pile, MessageSink& messages) {
    if (!state.deck.hasCards()) {
        return;
    }
    Card* slot = lowestFreeSlot(pileOf(state, group, pile));
    if (slot == nullptr) {
        return;
    }
    *slot = state.deck.takeTop(messages);
    // Within a deck action that found cards, this counts the Row piles it feeds.
    if (state.passesAtDeckAction == state.passesLeft) {
        ++state.lastRowDealt;
    }
    slot->present = true;
}

void moveTop(GameState& state, std::int32_t fromGroup, std::int32_t fromPile, std::int32_t toGroup,
             std::int32_t toPile, MessageSink& messages) {
    const bool sourceHadCards = hasCards(state, fromGroup, fromPile);
    const Card card = topCard(state, fromGroup, fromPile, false, messages);
    // After the report of an empty source, the fallback card is not a card of the game:
    // pushing it would put a 105th card on the table.
    if (sourceHadCards) {
        pushCard(state, toGroup, toPile, card);
    }
}

// Every question about the rules reads tops, so this runs up from the bottom card: a pile's
// cards fill its slots from slot 0 without a gap (cards leave only from the top and arrive at
// the lowest free slot; findInconsistency checks it), so the card below the lowest free slot
// is the top card that topCard's scan down from slot 103 finds, after a few slots instead of a
// hundred.
const Card* peekTop(const GameState& state, std::int32_t group, std::int32_t pile) {
    const Pile& cards = pileOf(state, group, pile);
    const std::size_t free = lowestFreeIndex(cards);
    return free > 0 ? &cards[free - 1] : nullptr;
}

std::int32_t topImageIndex(const GameState& state, std::int32_t group, std::int32_t pile) {
    const Card* top = peekTop(state, group, pile);
    return top != nullptr ? faceImage(*top) : kEmptyPileImage;
}

void newDeal(GameState& state, MessageSink& messages, std::uint32_t skipped) {
    for (std::uint32_t deal = 0; deal <= skipped; ++deal) {
        state.deck.shuffle();
        ++state.deal.newGames;
    }
    dealAgain(state, messages);
}

void dealAgain(GameState& state, MessageSink& messages) {
    for (Card& card : state.deck.slots) {
        card.present = true;
    }
    state.passesLeft = kStartingPasses;
    state.passesAtDeckAction = kStartingPasses;
    for (auto& group : state.table) {
        for (Pile& pile : group) {
            for (Card& slot : pile) {
                slot.present = false;
            }
        }
    }
    for (std::int32_t arm = 0; arm < kArms; ++arm) {
        for (std::int32_t i = 0; i < kInnerDealSize; ++i) {
            dealFromDeck(state, Inner, arm, messages);
        }
    }
    for (std::int32_t arm = 0; arm < kArms; ++arm) {
        moveTop(state, Inner, arm, Outer, arm, messages);
        state.crossCounts[static_cast<std::size_t>(arm)] = 1;
    }
    for (std::int32_t arm = 0; arm < kArms; ++arm) {
        state.crossCounts[static_cast<std::size_t>(kArms + arm)] = kInnerDealSize - 1;
    }
}

std::int32_t crossCountIndex(std::int32_t group, std::int32_t pile) {
    if (pile < 0 || pile >= kArms) {
        return kNone;
    }
    if (group == Outer) {
        return pile;
    }
    if (group == Inner) {
        return kArms + pile;
    }
    return kNone;
}

void adjustCrossCount(GameState& state, PileRef pile, std::int32_t delta) {
    const std::int32_t index = crossCountIndex(pile.group, pile.pile);
    if (index != kNone) {
        state.crossCounts[static_cast<std::size_t>(index)] += delta;
    }
}

}  // namespace tarvel
