// SPDX-License-Identifier: GPL-3.0-or-later
// Moves, deck actions through the five passes, and the win.
#include <gtest/gtest.h>

#include "ModelFixtures.h"
#include "control/EventRecorder.h"
#include "model/Invariants.h"
#include "model/Play.h"

namespace tarvel {
namespace {

using test::deckSize;
using test::faces;
using test::lay;
using Events = std::vector<std::string>;

// Exercises the rules that change the table: deck actions, moves from the selected pile, and the
// check for a win. A deck action feeds as many Row piles as there are passes left, and once the
// deck is empty it first gathers the Row back into the deck, which costs a pass. Each operation
// changes a GameState and reports to a recorded window, so the tests check both the new state and
// the order of the events. The fixture starts each of its tests from the same seeded deal, with no
// selection and with the events of dealing discarded.
class DeckActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        seedRandom(99);
        newDeal(state, window);
        state.selection = kNoPile;
        window.events.clear();
    }

    std::vector<std::int32_t> rowSizes() const {
        std::vector<std::int32_t> sizes;
        for (std::int32_t k = 0; k < kRowPiles; ++k) {
            sizes.push_back(pileSize(state, Row, k));
        }
        return sizes;
    }

    GameState state;
    EventRecorder window;
};

TEST_F(DeckActionTest, FirstActionFeedsEveryRowPileFromTheTop) {
    // Copied before the action, because the fed cards are looked up by the slot they came from.
    const auto shuffled = state.deck.slots;
    EXPECT_TRUE(deckAction(state, window));
    EXPECT_EQ(window.events, (Events{"undo 1", "paint"}));
    EXPECT_EQ(deckSize(state), 55);
    EXPECT_EQ(rowSizes(), (std::vector<std::int32_t>{1, 1, 1, 1, 1}));
    for (std::int32_t k = 0; k < kRowPiles; ++k) {
        // The deal used the top 44 of the 104 slots, so the highest card left is in slot 59. Row 0
        // gets that one and Row 4 gets slot 55.
        EXPECT_EQ(topImageIndex(state, Row, k),
                  faceImage(shuffled[static_cast<std::size_t>(59 - k)]));
    }
    EXPECT_EQ(state.passesAtDeckAction, 5);
    EXPECT_EQ(state.lastRowDealt, 4);
    EXPECT_TRUE(state.lastActionWasDeck);
}

TEST_F(DeckActionTest, TheThirteenthActionGathersTheRowAndStartsTheSecondPass) {
    // Twelve actions of five cards use up the 60 cards left after the deal.
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(deckAction(state, window));
    }
    EXPECT_EQ(deckSize(state), 0);
    window.events.clear();
    EXPECT_TRUE(deckAction(state, window));
    EXPECT_EQ(window.events, (Events{"undo 1", "paint"}));
    EXPECT_EQ(state.rowCountsBeforeGather, (std::array<std::int32_t, 5>{12, 12, 12, 12, 12}));
    EXPECT_EQ(state.passesLeft, 4);
    // This keeps the number of passes from before the action, so it still reads 5 although the
    // gather has lowered passesLeft to 4. The same action then feeds four piles, which leaves 60 -
    // 4 = 56 cards in the deck.
    EXPECT_EQ(state.passesAtDeckAction, 5);
    EXPECT_EQ(rowSizes(), (std::vector<std::int32_t>{1, 1, 1, 1, 0}));
    EXPECT_EQ(deckSize(state), 56);
    EXPECT_EQ(findInconsistency(state), "");
}

TEST_F(DeckActionTest, ShortDeckFeedsOnlyThePilesItCan) {
    while (deckSize(state) > 3) {
        state.deck.takeTop(window);  // the cards leave play; only the deck's count matters here
    }
    window.events.clear();
    EXPECT_TRUE(deckAction(state, window));
    EXPECT_EQ(rowSizes(), (std::vector<std::int32_t>{1, 1, 1, 0, 0}));
    // The index of the last pile fed, not a count: three cards reach piles 0, 1 and 2.
    EXPECT_EQ(state.lastRowDealt, 2);
    EXPECT_EQ(window.events, (Events{"undo 1", "paint"}));
}

TEST_F(DeckActionTest, PassesFeedFewerPilesUntilTheFifthGatherLoses) {
    const std::vector<std::int32_t> fedPerPass = {5, 4, 3, 2, 1};
    for (std::size_t pass = 0; pass < fedPerPass.size(); ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(state.passesLeft, 5 - static_cast<std::int32_t>(pass));
        // The deck runs out exactly in each pass, since 60 divides by 5, 4, 3, 2 and 1, so no
        // short feed disturbs the count of fed piles.
        while (state.deck.hasCards()) {
            ASSERT_TRUE(deckAction(state, window));
            std::int32_t fed = 0;
            for (std::int32_t k = 0; k < kRowPiles; ++k) {
                // Counting piles with cards is enough, because the gather empties the Row before
                // each new pass. A pile left out of the pass stays empty throughout.
                fed += hasCards(state, Row, k) ? 1 : 0;
            }
            EXPECT_EQ(fed, fedPerPass[pass]);
        }
        if (pass + 1 < fedPerPass.size()) {
            ASSERT_TRUE(
                deckAction(state, window));  // the gather, and the first feed of the next pass
        }
    }
    window.events.clear();
    // The fifth gather takes the last pass. The cards still go back to the deck, but with no
    // passes left nothing is fed and the action reports the loss.
    EXPECT_FALSE(deckAction(state, window));
    EXPECT_EQ(state.passesLeft, 0);
    EXPECT_EQ(rowSizes(), (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(deckSize(state), 60);
    EXPECT_EQ(window.events, (Events{"undo 1", "paint", std::string("message ") + kTextLoss}));

    // The gathered cards are back in the deck: the next action finds cards, feeds nothing
    // and shows the loss again.
    window.events.clear();
    EXPECT_FALSE(deckAction(state, window));
    EXPECT_EQ(state.passesAtDeckAction, 0);
    // The value for an action that fed no pile, distinct from 0, which would mean that the first
    // pile was fed.
    EXPECT_EQ(state.lastRowDealt, -1);
    EXPECT_EQ(deckSize(state), 60);
    EXPECT_EQ(window.events, (Events{"undo 1", "paint", std::string("message ") + kTextLoss}));
}

TEST(DeckAction, EmptyDeckAndRowStillUseUpAPass) {
    struct Case {
        std::int32_t passesLeft;
        bool fed;
        Events events;
    };
    const Case cases[] = {
        {3, true, {"undo 1", "paint"}},
        {1, false, {"undo 1", "paint", std::string("message ") + kTextLoss}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passesLeft);
        GameState state = test::emptyTable();
        EventRecorder window;
        state.passesLeft = c.passesLeft;
        // The result tells whether a pass is left to play, not whether a card moved: with 3 passes
        // it is true although there was nothing to gather or feed.
        EXPECT_EQ(deckAction(state, window), c.fed);
        EXPECT_EQ(state.passesLeft, c.passesLeft - 1);
        EXPECT_EQ(state.rowCountsBeforeGather, (std::array<std::int32_t, 5>{}));
        EXPECT_EQ(window.events, c.events);
    }
}

TEST(DeckAction, GatheredCardsReturnToTheLowerFreeSlotOfTheirFace) {
    GameState state = test::emptyTable();
    EventRecorder window;
    state.passesLeft = 1;  // the gather is the last one, so nothing is fed afterwards
    lay(state, Row, 4, {"AH", "5D"});
    lay(state, Row, 0, {"AH"});
    lay(state, Row, 2, {"5D"});
    EXPECT_FALSE(deckAction(state, window));
    // Collects slot numbers rather than faces, because the rule under test is which of the two
    // slots of a face gets filled. Four returned cards must fill both slots of both faces.
    std::vector<int> present;
    for (std::size_t slot = 0; slot < kDeckSize; ++slot) {
        if (state.deck.slots[slot].present) {
            present.push_back(static_cast<int>(slot));
        }
    }
    // The deck is in construction order: the hearts Ace lies in 26 and 78, the diamonds 5 in
    // 17 and 69.
    EXPECT_EQ(present, (std::vector<int>{17, 26, 69, 78}));
    // One entry for each Row pile by index, taken before the gather emptied them.
    EXPECT_EQ(state.rowCountsBeforeGather, (std::array<std::int32_t, 5>{1, 0, 1, 0, 2}));
}

TEST(DeckAction, DropsTheSelectionWithItsFrame) {
    GameState state = test::emptyTable();
    EventRecorder window;
    state.passesLeft = 1;
    lay(state, Row, 3, {"7C"});
    state.selection = {Row, 3};
    EXPECT_FALSE(deckAction(state, window));
    EXPECT_EQ(window.events,
              (Events{"undo 1", "frame 4 3 0", "paint", std::string("message ") + kTextLoss}));
    EXPECT_EQ(state.selection.group, kNone);
    EXPECT_EQ(state.selection.pile, 3) << "cancelling clears only the group";
}

TEST(DeckAction, LeavesTheMoveRecordAlone) {
    GameState state = test::emptyTable();
    EventRecorder window;
    test::stock(state, {"2C"});
    state.undoTo = {Inner, 1};
    state.undoFrom = {Outer, 1};
    deckAction(state, window);
    EXPECT_TRUE(state.lastActionWasDeck);
    // Only the flag marks the last action as the deck's. The pair still describes an earlier move,
    // so it must not be read as the last action without looking at the flag.
    EXPECT_EQ(state.undoTo, (PileRef{Inner, 1}));
    EXPECT_EQ(state.undoFrom, (PileRef{Outer, 1}));
}

// One move and the eight counters expected after it, Outer piles 0 to 3 first and then Inner piles
// 0 to 3.
struct MoveCase {
    PileRef source;
    PileRef target;
    std::array<std::int32_t, 8> countsAfter;
};

TEST(PerformMove, AdjustsTheCountersOfTheCrossPilesOnly) {
    const MoveCase cases[] = {
        {{Outer, 2}, {Outer, 0}, {1, 0, 0, 0, 0, 1, 0, 1}},
        {{Inner, 1}, {Foundation, 3}, {1, 0, 0, 0, 0, 0, 0, 1}},
        {{Row, 1}, {Store, 0}, {1, 0, 0, 0, 0, 0, 0, 1}},
        {{Inner, 3}, {Outer, 3}, {1, 0, 0, 1, 0, 0, 0, 0}},
    };
    GameState state = test::emptyTable();
    EventRecorder window;
    lay(state, Outer, 2, {"6H"});
    lay(state, Inner, 1, {"KC"});
    lay(state, Row, 1, {"AD"});
    lay(state, Inner, 3, {"2S"});
    // The consistency check below looks at the whole state, so the cards not laid out go into the
    // deck to complete the two packs.
    test::fillDeckWithTheRest(state);
    ASSERT_EQ(state.crossCounts, (std::array<std::int32_t, 8>{0, 0, 1, 0, 0, 1, 0, 1}));
    // The moves build on each other, so each expected row starts from the one before. Outer 2 to
    // Outer 0 lowers counter 2 and raises counter 0, Inner 1 to a foundation only lowers counter
    // 5, and Row to Store changes none.
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.source.group);
        state.selection = c.source;
        performMove(state, c.target.group, c.target.pile, window);
        EXPECT_EQ(state.crossCounts, c.countsAfter);
        EXPECT_EQ(findInconsistency(state), "");
    }
}

TEST(PerformMove, RecordsTheMoveAndAsksForTheFlash) {
    GameState state = test::emptyTable();
    EventRecorder window;
    lay(state, Row, 2, {"AS"});
    state.selection = {Row, 2};
    // Set beforehand so that the check below proves the move clears it.
    state.lastActionWasDeck = true;
    performMove(state, Store, 0, window);
    EXPECT_EQ(faces(state, Store, 0), std::vector<int>{39});
    EXPECT_EQ(window.events, (Events{"frame 4 2 0", "frame 3 0 1", "flash", "undo 1", "paint"}));
    EXPECT_EQ(state.frameKind, FrameKind::Chosen);
    // The names are seen from the undo: undoTo is the pile the card came from and would go back
    // to, undoFrom the pile it now lies on.
    EXPECT_EQ(state.undoTo, (PileRef{Row, 2}));
    EXPECT_EQ(state.undoFrom, (PileRef{Store, 0}));
    EXPECT_EQ(state.flashTarget, (PileRef{Store, 0}));
    EXPECT_FALSE(state.lastActionWasDeck);
    EXPECT_EQ(state.selection, (PileRef{Row, 2})) << "the caller drops the selection";
}

TEST(CheckForWin, OnlyAnEmptyDeckAndEmptyPilesWin) {
    struct Case {
        const char* what;
        PileRef extraCardOn;  // (-1, -1): every card on the foundations
        bool deckHasCards;
        bool won;
    };
    const Case cases[] = {
        {"all on the foundations", kNoPile, false, true},
        {"a card left on an Outer pile", {Outer, 1}, false, false},
        {"a card left on an Inner pile", {Inner, 2}, false, false},
        {"a card left in the Store", {Store, 0}, false, false},
        {"a card left on a Row pile", {Row, 4}, false, false},
        {"a card left in the deck", kNoPile, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState state = test::allOnFoundations();
        EventRecorder window;
        if (c.extraCardOn.group != kNone) {
            topCard(state, Foundation, 0, false, window);
            // The extra card is the Ace of clubs, suit 0. A single card outside the foundations is
            // enough to deny the win.
            pushCard(state, c.extraCardOn.group, c.extraCardOn.pile, Card(0, kAce));
        }
        if (c.deckHasCards) {
            topCard(state, Foundation, 0, false, window);
            test::stock(state, {"AC"});
        }
        // Has to be asked before checkForWin, which on a win replaces the finished position with a
        // new deal.
        EXPECT_EQ(allCardsOnFoundations(state), c.won);
        EXPECT_TRUE(window.events.empty()) << "the question alone announces nothing";
        EXPECT_EQ(checkForWin(state, window), c.won);
        if (c.won) {
            EXPECT_EQ(window.events,
                      (Events{std::string("message ") + kTextWin, "undo 0", "paint"}));
            // The new deal puts 4 cards on the Outer piles and 40 on the Inner ones, and 104 - 44
            // = 60.
            EXPECT_EQ(deckSize(state), 60) << "a new game is dealt";
            EXPECT_EQ(state.crossCounts, (std::array<std::int32_t, 8>{1, 1, 1, 1, 10, 10, 10, 10}));
        } else {
            EXPECT_TRUE(window.events.empty());
        }
    }
}

}  // namespace
}  // namespace tarvel
