// SPDX-License-Identifier: GPL-3.0-or-later
// The random source, the deck's order, taking and returning cards, and the shuffle.
#include <gtest/gtest.h>

#include <vector>

#include "ModelFixtures.h"
#include "control/EventRecorder.h"
#include "model/Cardunit.h"

namespace tarvel {
namespace {

using test::card;

// Covers the random source and the deck built on it, from construction order through taking and
// returning cards to the shuffle. The random source has one shared state that seedRandom sets and
// nextRandom advances, so a test that depends on the numbers seeds it first. A deck slot keeps its
// face for as long as the order stands, and only its present flag tells whether the card is in the
// deck. Failed operations report through the message recorder passed in and still return normally.
struct RandomCase {
    std::uint32_t seed;
    std::uint64_t seededState;
    std::vector<std::int32_t> numbers;
};

TEST(RandomSource, KnownSeedsGiveKnownNumbers) {
    // The seeded state is seed * 22695477 + 1, so seed 0 gives 1 and seed 1 gives 22695478. For
    // the largest seed the product wraps to 4272271820. That last case lists no numbers, so only
    // its state is checked.
    const RandomCase cases[] = {
        {0, 1, {346, 13854878}},
        {1, 22695478, {1410184549, 672584604}},
        // The seed arithmetic wraps at 32 bits and leaves the upper half zero.
        {0xFFFFFFFFU, static_cast<std::uint32_t>(0xFFFFFFFFU * 22695477U + 1U), {}},
    };
    for (const RandomCase& c : cases) {
        SCOPED_TRACE(c.seed);
        seedRandom(c.seed);
        EXPECT_EQ(randomState(), c.seededState);
        for (const std::int32_t expected : c.numbers) {
            EXPECT_EQ(nextRandom(), expected);
        }
    }
}

TEST(RandomSource, NumbersStayWithin31Bits) {
    seedRandom(12345);
    for (int i = 0; i < 10000; ++i) {
        const std::int32_t r = nextRandom();
        ASSERT_GE(r, 0);
    }
}

TEST(Deck, ConstructionLaysTwoPacksInOrder) {
    Deck deck;
    for (std::int32_t slot = 0; slot < kDeckSize; ++slot) {
        const Card& c = deck.slots[static_cast<std::size_t>(slot)];
        EXPECT_TRUE(c.present);
        // Slot 78, for example, gives 78 % 52 = 26 and 26 / 13 = 2, hearts, with rank 78 % 13 = 0,
        // the Ace.
        EXPECT_EQ(c.suit, (slot % kFaces) / kRanks) << slot;
        EXPECT_EQ(c.rank, slot % kRanks) << slot;
    }
    EXPECT_TRUE(deck.slots[0].sameFace(card("AC")));
    EXPECT_TRUE(deck.slots[13].sameFace(card("AD")));
    EXPECT_TRUE(deck.slots[52].sameFace(card("AC")));
    EXPECT_TRUE(deck.slots[103].sameFace(card("KS")));
}

TEST(Deck, TakeTopTakesFromTheHighestPresentSlot) {
    Deck deck;
    EventRecorder messages;
    const Card first = deck.takeTop(messages);
    const Card second = deck.takeTop(messages);
    EXPECT_TRUE(first.sameFace(card("KS")));
    EXPECT_TRUE(second.sameFace(card("QS")));
    // The card handed out is already marked absent, so whoever places it has to treat it as a face
    // and not as a card in the deck.
    EXPECT_FALSE(first.present);
    EXPECT_FALSE(deck.slots[103].present);
    EXPECT_TRUE(deck.slots[103].sameFace(card("KS"))) << "taking leaves the face in the slot";
    EXPECT_TRUE(messages.events.empty());
}

TEST(Deck, ReturnedCardsFillTheLowerSlotOfTheirFaceFirst) {
    Deck deck;
    EventRecorder messages;
    // The hearts Ace lies in slots 26 and 78.
    deck.slots[26].present = false;
    deck.slots[78].present = false;
    deck.returnCard(card("AH"), messages);
    EXPECT_TRUE(deck.slots[26].present);
    EXPECT_FALSE(deck.slots[78].present);
    deck.returnCard(card("AH"), messages);
    EXPECT_TRUE(deck.slots[78].present);
    EXPECT_TRUE(messages.events.empty());
}

TEST(Deck, ReturningAFaceWithoutAFreeSlotReportsAndChangesNothing) {
    Deck deck;
    EventRecorder messages;
    deck.slots[5].present = false;  // clubs 6: free, but not the face being returned
    // A copy, since the loop below has to compare the flags with their values before the failed
    // return.
    const auto before = deck.slots;
    deck.returnCard(card("AH"), messages);
    EXPECT_EQ(messages.messages(), std::vector<std::string>{kTextReturnFailed});
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(deck.slots[i].present, before[i].present) << i;
    }
}

TEST(Deck, TakeTopOfAnEmptyDeckReportsAndReturnsSlotZero) {
    Deck deck;
    EventRecorder messages;
    for (Card& slot : deck.slots) {
        slot.present = false;
    }
    const Card fallback = deck.takeTop(messages);
    EXPECT_EQ(messages.messages(), std::vector<std::string>{kTextEmptyDeckTake});
    // With nothing present the fallback is the face in slot 0, here the Ace of clubs of an
    // unshuffled deck, still marked absent.
    EXPECT_TRUE(fallback.sameFace(card("AC")));
    EXPECT_FALSE(fallback.present);
    EXPECT_FALSE(deck.hasCards());
}

TEST(Deck, HasCardsSeesAnySinglePresentSlot) {
    Deck deck;
    for (Card& slot : deck.slots) {
        slot.present = false;
    }
    EXPECT_FALSE(deck.hasCards());
    // The first slot, one in the second pack and the last, to catch a search that stops short at
    // either end.
    for (const std::size_t only : {0UL, 57UL, 103UL}) {
        SCOPED_TRACE(only);
        deck.slots[only].present = true;
        EXPECT_TRUE(deck.hasCards());
        deck.slots[only].present = false;
    }
}

TEST(Deck, ShuffleRestoresAllCardsAndUsesTwoThousandNumbers) {
    Deck deck;
    EventRecorder messages;
    for (int i = 0; i < 30; ++i) {
        deck.takeTop(messages);
    }
    seedRandom(7);
    deck.shuffle();
    for (const Card& slot : deck.slots) {
        EXPECT_TRUE(slot.present);
    }
    const std::uint64_t afterShuffle = randomState();
    // Replays the same seed and draws 2000 numbers by hand. Equal states afterwards show that the
    // shuffle used that many, which matters because whatever is drawn next continues from there.
    seedRandom(7);
    for (int i = 0; i < 2000; ++i) {
        nextRandom();
    }
    EXPECT_EQ(randomState(), afterShuffle);
}

TEST(Deck, ShuffleForSeedZeroIsPinned) {
    // The order every game dealt from seed 0 depends on; a change here changes every deal.
    const std::vector<int> expected = {
#include "seed0-shuffle.inc"
    };
    seedRandom(0);
    Deck deck;
    deck.shuffle();
    std::vector<int> order;
    for (const Card& slot : deck.slots) {
        // The image number tells suit and rank but not the pack, so the two copies of a face look
        // alike in this list.
        order.push_back(faceImage(slot));
    }
    EXPECT_EQ(order, expected);
}

}  // namespace
}  // namespace tarvel
