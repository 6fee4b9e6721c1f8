// SPDX-License-Identifier: GPL-3.0-or-later
// Cards, the two-pack deck and the program's random source.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/MessageSink.h"

namespace tarvel {

inline constexpr std::int32_t kSuits = 4;
inline constexpr std::int32_t kRanks = 13;
inline constexpr std::int32_t kFaces = kSuits * kRanks;
inline constexpr std::int32_t kDeckSize = 2 * kFaces;

inline constexpr std::int32_t kAce = 0;
inline constexpr std::int32_t kKing = 12;

// A card value together with the occupancy mark of the slot that holds it: taking a card
// out of a slot only clears `present`, so the suit and rank stay readable there.
struct Card {
    std::int32_t suit = 0;  // 0 clubs, 1 diamonds, 2 hearts, 3 spades
    std::int32_t rank = 0;  // 0 Ace .. 12 King
    bool present = false;

    Card() = default;
    Card(std::int32_t suit, std::int32_t rank) : suit(suit), rank(rank), present(true) {}

    // The two packs are indistinguishable: cards compare by face only.
    bool sameFace(const Card& other) const { return suit == other.suit && rank == other.rank; }
};

// Picture number of a face: suit * 13 + rank.
inline std::int32_t faceImage(const Card& card) {
    return card.suit * kRanks + card.rank;
}

// The game's random sequence: a 64-bit linear congruential generator seeded from 32 bits.
class RandomSource {
public:
    void seed(std::uint32_t seed);
    // The next number, 0 to 2^31 - 1.
    std::int32_t next();
    std::uint64_t state() const { return state_; }

private:
    std::uint64_t state_ = 0;
};

// 104 slots holding a permutation of two packs. Only the shuffle moves values between
// slots; taking and returning cards flip `present` flags.
struct Deck {
    std::array<Card, kDeckSize> slots;

    Deck();  // two packs in order, all present

    // With the game's random source, or with another that leaves it as it is.
    void shuffle();
    void shuffle(RandomSource& random);
    Card takeTop(MessageSink& messages);
    void returnCard(Card card, MessageSink& messages);
    bool hasCards() const;
    // How many cards it holds.
    std::int32_t size() const;
};

// Whether two decks hold the same faces slot by slot, whichever cards are taken out of them:
// the same shuffle.
bool sameOrder(const Deck& a, const Deck& b);

inline const std::string kTextEmptyDeckTake =
    internalErrorText("Запрошена карта из пустой колоды!");
inline const std::string kTextReturnFailed = internalErrorText("Не удалось добавить карту!");

// The game's one random source, shared by every shuffle of a run; a deal laid by its number
// sets it to go on from there.
RandomSource& gameRandom();
void seedRandom(std::uint32_t seed);
std::int32_t nextRandom();
// The generator's full state, for tests.
std::uint64_t randomState();

}  // namespace tarvel
