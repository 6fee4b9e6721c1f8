// SPDX-License-Identifier: GPL-3.0-or-later
// The deal and the pile operations.
#include <gtest/gtest.h>

#include "ModelFixtures.h"
#include "control/EventRecorder.h"
#include "model/Invariants.h"
#include "model/Table.h"

namespace tarvel {
namespace {

using test::card;
using test::deckSize;
using test::emptyTable;
using test::faces;
using test::lay;

// Checks the opening deal and the functions that read, add, take and move single cards. DealTest
// deals afresh for each test and keeps the deck's order, from which its tests work out which card
// belongs in which pile. The PileOperations tests start from an empty table instead, set up a few
// cards and call the function under test. Where an EventRecorder is passed in, it must stay empty
// unless the test takes from an empty pile on purpose.
class DealTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Seeding has to come before the deal, which shuffles; it makes each run see the same
        // order.
        seedRandom(2024);
        state.passesLeft = 3;  // a deal must reset these whatever they were
        state.passesAtDeckAction = 1;
        newDeal(state, messages);
        shuffled = state.deck.slots;  // the deal only flips flags, so this is the shuffle's order
    }

    GameState state;
    EventRecorder messages;
    // Compare these cards by face only: the copy is made after the deal, when the dealt slots are
    // already marked as not present.
    std::array<Card, kDeckSize> shuffled;
};

TEST_F(DealTest, LaysOutTheCrossAndLeavesSixtyInTheDeck) {
    // Counts 0 to 3 belong to the Outer piles and 4 to 7 to the Inner ones. Four arms of 11 cards
    // use 44 of 104, which leaves 60.
    EXPECT_EQ(state.crossCounts, (std::array<std::int32_t, 8>{1, 1, 1, 1, 10, 10, 10, 10}));
    EXPECT_EQ(deckSize(state), 60);
    // Dealing takes from the high end of the deck, so the cards left are exactly slots 0 to 59.
    for (std::size_t slot = 0; slot < kDeckSize; ++slot) {
        EXPECT_EQ(state.deck.slots[slot].present, slot < 60) << slot;
    }
    EXPECT_EQ(state.passesLeft, 5);
    EXPECT_EQ(state.passesAtDeckAction, 5);
    for (const std::int32_t group : {Foundation, Store, Row}) {
        for (std::int32_t pile = 0; pile < kPilesPerGroup; ++pile) {
            EXPECT_FALSE(hasCards(state, group, pile)) << group << " " << pile;
        }
    }
    // The cross has four arms, so index 4 of these two groups must stay empty.
    EXPECT_FALSE(hasCards(state, Inner, 4));
    EXPECT_FALSE(hasCards(state, Outer, 4));
    EXPECT_EQ(findInconsistency(state), "");
    EXPECT_TRUE(messages.events.empty());
}

TEST_F(DealTest, DealsEachInnerArmElevenCardsFromTheTopDown) {
    // Inner pile k receives deck slots 103 - 11k down to 93 - 11k; its top card then moves
    // out to the Outer pile of the same arm.
    for (std::int32_t arm = 0; arm < kArms; ++arm) {
        SCOPED_TRACE(arm);
        // For arm 2 this is 81: slots 81 down to 72 stay in the Inner pile, bottom first, and slot
        // 71 ends up on the Outer pile.
        const std::size_t bottom = static_cast<std::size_t>(103 - 11 * arm);
        const std::vector<int> inner = faces(state, Inner, arm);
        ASSERT_EQ(inner.size(), 10U);
        for (std::size_t i = 0; i < inner.size(); ++i) {
            EXPECT_EQ(inner[i], faceImage(shuffled[bottom - i]));
        }
        EXPECT_EQ(faces(state, Outer, arm), std::vector<int>{faceImage(shuffled[bottom - 10])});
    }
    EXPECT_EQ(topImageIndex(state, Outer, 0), faceImage(shuffled[93]));
    EXPECT_EQ(topImageIndex(state, Inner, 0), faceImage(shuffled[94]));
    // The last arm ends at slot 60, so the next card off the deck is slot 59. This removes a card,
    // hence its place at the end.
    EXPECT_TRUE(state.deck.takeTop(messages).sameFace(shuffled[59]));
}

TEST_F(DealTest, AnotherDealOnTheSameStateLaysOutAWholeTableAgain) {
    // Hides the fixture's state, so that both deals compared here happen in the test itself; the
    // second starts from a table already laid out.
    GameState state;
    newDeal(state, messages);
    newDeal(state, messages);
    EXPECT_EQ(findInconsistency(state), "");
    EXPECT_TRUE(messages.events.empty());
}

// Face numbers run by suit in the order clubs, diamonds, hearts, spades, 13 to each: QH is 26 + 11
// = 37 and KS is 39 + 12 = 51. The number after the last face, 52, stands for an empty place.
TEST(PileOperations, TopImageIndexShowsTheTopFaceOrTheEmptyPlace) {
    GameState state = emptyTable();
    EXPECT_EQ(topImageIndex(state, Row, 2), 52);
    lay(state, Row, 2, {"3C", "QH"});
    EXPECT_EQ(topImageIndex(state, Row, 2), 37);
    lay(state, Row, 2, {"KS"});
    EXPECT_EQ(topImageIndex(state, Row, 2), 51);
}

// The flag true only looks at the top card; false takes it off, and the returned copy is then
// marked as not present. The second removal yields 2D, which shows that the first one really
// uncovered it.
TEST(PileOperations, TopCardKeepsOrRemoves) {
    GameState state = emptyTable();
    EventRecorder messages;
    lay(state, Store, 0, {"AD", "2D", "3D"});
    const Card kept = topCard(state, Store, 0, true, messages);
    EXPECT_TRUE(kept.sameFace(card("3D")));
    EXPECT_TRUE(kept.present);
    EXPECT_EQ(pileSize(state, Store, 0), 3);
    const Card taken = topCard(state, Store, 0, false, messages);
    EXPECT_TRUE(taken.sameFace(card("3D")));
    EXPECT_FALSE(taken.present);
    EXPECT_TRUE(topCard(state, Store, 0, false, messages).sameFace(card("2D")));
    EXPECT_TRUE(messages.events.empty());
}

TEST(PileOperations, PushCardFillsTheLowestFreeSlot) {
    GameState state = emptyTable();
    pushCard(state, Row, 0, card("5H"));
    EXPECT_TRUE(state.table[Row][0][0].present);
    lay(state, Row, 1, {"AC", "2C", "3C"});
    pushCard(state, Row, 1, card("4C"));
    EXPECT_TRUE(state.table[Row][1][3].present);
    EXPECT_TRUE(state.table[Row][1][3].sameFace(card("4C")));
}

// The pushed card differs from the filling, so overwriting the last slot would show up as 8S.
TEST(PileOperations, PushCardOntoAFullPileTakesNothing) {
    GameState state = emptyTable();
    for (Card& slot : state.table[Row][0]) {
        slot = card("7S");
    }
    pushCard(state, Row, 0, card("8S"));
    EXPECT_EQ(pileSize(state, Row, 0), kPileSlots);
    EXPECT_TRUE(state.table[Row][0][kPileSlots - 1].sameFace(card("7S")));
}

TEST(PileOperations, TakingFromAnEmptyPileReportsAndRemovesNothing) {
    GameState state = emptyTable();
    EventRecorder messages;
    // Two cards tell the fallback apart from a normal take: slot 0 holds 9D, while the top is 4S.
    lay(state, Inner, 0, {"9D", "4S"});
    const Card fallback = topCard(state, Store, 0, false, messages);
    EXPECT_EQ(messages.messages(), std::vector<std::string>{kTextTakeFromEmptyPile});
    EXPECT_TRUE(fallback.sameFace(card("9D"))) << "the fallback is slot 0 of Inner pile 0";
    EXPECT_EQ(pileSize(state, Inner, 0), 2);
}

// topCard still returns a card when the pile is empty, so moveTop must not pass that fallback on;
// otherwise the 9D would lie on the Store as well as in Inner pile 0.
TEST(PileOperations, MovingFromAnEmptyPileReportsAndPutsNoCardOnTheTarget) {
    GameState state = emptyTable();
    EventRecorder messages;
    lay(state, Inner, 0, {"9D"});
    moveTop(state, Row, 3, Store, 0, messages);
    EXPECT_EQ(messages.messages(), std::vector<std::string>{kTextTakeFromEmptyPile});
    EXPECT_FALSE(hasCards(state, Store, 0));
    EXPECT_EQ(pileSize(state, Inner, 0), 1);
}

TEST(PileOperations, DealFromDeckCountsFedPilesOnlyWhilePassesAreUnchanged) {
    struct Case {
        std::int32_t passesAtDeckAction;
        bool deckHasCards;
        std::int32_t expectedLastRowDealt;
        std::int32_t expectedPileSize;
    };
    const Case cases[] = {
        {3, true, 0, 1},    // same pass: counted
        {4, true, -1, 1},   // after a gather the counting is off
        {3, false, -1, 0},  // an empty deck feeds and counts nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passesAtDeckAction);
        GameState state = emptyTable();
        EventRecorder messages;
        state.passesLeft = 3;
        state.passesAtDeckAction = c.passesAtDeckAction;
        // Starting from -1, meaning no pile fed, makes a counted feed of Row 0 visible as 0.
        state.lastRowDealt = -1;
        if (c.deckHasCards) {
            test::stock(state, {"JC"});
        }
        dealFromDeck(state, Row, 0, messages);
        EXPECT_EQ(state.lastRowDealt, c.expectedLastRowDealt);
        EXPECT_EQ(pileSize(state, Row, 0), c.expectedPileSize);
        EXPECT_TRUE(messages.events.empty());
    }
}

}  // namespace
}  // namespace tarvel
