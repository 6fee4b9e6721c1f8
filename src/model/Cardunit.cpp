// SPDX-License-Identifier: GPL-3.0-or-later
// Cards, the two-pack deck and the program's random source.
#include "model/Cardunit.h"

#include <utility>

namespace tarvel {

namespace {

// The one piece of global mutable state the game has: shuffles continue one sequence
// for the whole run.
RandomSource gRandom;

constexpr std::uint64_t kStepMultiplier = 0x15A00004E35ULL;
constexpr std::uint32_t kSeedMultiplier = 22695477U;
// Each shuffle draws exactly this many numbers from its source. Another count would change the
// deal a seed gives and every deal after it.
constexpr int kShuffleSwaps = 2000;

}  // namespace

void RandomSource::seed(std::uint32_t seed) {
    // The product wraps at 32 bits, so the upper half of the state starts at zero; seed 0 gives
    // state 1.
    state_ = static_cast<std::uint32_t>(seed * kSeedMultiplier + 1U);
}

std::int32_t RandomSource::next() {
    state_ = state_ * kStepMultiplier + 1U;
    // Takes bits 32 to 62, so the result is never negative and can be used with % for an index.
    // From state 1 the first number is 0x15A, or 346.
    return static_cast<std::int32_t>((state_ >> 32) & 0x7FFFFFFFU);
}

RandomSource& gameRandom() {
    return gRandom;
}

void seedRandom(std::uint32_t seed) {
    gRandom.seed(seed);
}

std::int32_t nextRandom() {
    return gRandom.next();
}

std::uint64_t randomState() {
    return gRandom.state();
}

Deck::Deck() {
    std::size_t slot = 0;
    for (int pack = 0; pack < 2; ++pack) {
        for (std::int32_t suit = 0; suit < kSuits; ++suit) {
            for (std::int32_t rank = 0; rank < kRanks; ++rank) {
                slots[slot++] = Card(suit, rank);
            }
        }
    }
}

void Deck::shuffle() {
    shuffle(gRandom);
}

void Deck::shuffle(RandomSource& random) {
    // Cards dealt earlier count as in the deck again, but the slots keep the order the last
    // shuffle left, so a deal depends on the shuffles before it.
    for (Card& card : slots) {
        card.present = true;
    }
    for (int i = 0; i < kShuffleSwaps; ++i) {
        const auto j = static_cast<std::size_t>(random.next() % kDeckSize);
        std::swap(slots[kDeckSize - 1], slots[j]);
    }
}

Card Deck::takeTop(MessageSink& messages) {
    for (std::size_t i = kDeckSize; i-- > 0;) {
        if (slots[i].present) {
            // Cleared before the copy is made, so the card handed out is marked as not present
            // too. The slot keeps its face, which returnCard looks for.
            slots[i].present = false;
            return slots[i];
        }
    }
    messages.showMessage(kTextEmptyDeckTake);
    // With the deck empty the caller still gets a card, the face of slot 0, after the message.
    return slots[0];
}

void Deck::returnCard(Card card, MessageSink& messages) {
    for (Card& slot : slots) {
        // Both packs hold each face, so a card may go back into its twin's slot if that one comes
        // first and is empty.
        if (!slot.present && slot.sameFace(card)) {
            slot.present = true;
            return;
        }
    }
    messages.showMessage(kTextReturnFailed);
}

bool Deck::hasCards() const {
    for (const Card& slot : slots) {
        if (slot.present) {
            return true;
        }
    }
    return false;
}

bool sameOrder(const Deck& a, const Deck& b) {
    for (std::size_t slot = 0; slot < kDeckSize; ++slot) {
        // Only faces are compared, so a deck partly dealt equals a full one in the same order.
        if (!a.slots[slot].sameFace(b.slots[slot])) {
            return false;
        }
    }
    return true;
}

std::int32_t Deck::size() const {
    std::int32_t count = 0;
    for (const Card& slot : slots) {
        count += slot.present ? 1 : 0;
    }
    return count;
}

}  // namespace tarvel
