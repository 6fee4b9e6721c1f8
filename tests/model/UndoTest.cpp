// SPDX-License-Identifier: GPL-3.0-or-later
// Undo of a move, of a deck action that fed the Row, and of one that gathered it; and stepping
// back through several steps from the records kept of them.
#include <gtest/gtest.h>

#include <functional>

#include "ModelFixtures.h"
#include "control/EventRecorder.h"
#include "model/Invariants.h"
#include "model/Play.h"
#include "model/Undo.h"

namespace tarvel {
namespace {

using test::faces;
using test::lay;
using test::Position;
using test::positionOf;

struct MoveUndoCase {
    const char* what;
    PileRef source;
    PileRef target;
    std::array<std::int32_t, 8> undoChangesCountsBy;
};

// Every undo case starts from a table where each source holds one card that its target takes.
TEST(UndoMove, PutsTheCardBackAndTheCountersWithIt) {
    const MoveUndoCase cases[] = {
        {"Inner onto its empty Outer", {Inner, 2}, {Outer, 2}, {0, 0, -1, 0, 0, 0, 1, 0}},
        {"Inner onto a foundation", {Inner, 1}, {Foundation, 0}, {0, 0, 0, 0, 0, 1, 0, 0}},
        {"Row onto an Outer pile", {Row, 3}, {Outer, 1}, {0, -1, 0, 0, 0, 0, 0, 0}},
        {"Store onto a foundation", {Store, 0}, {Foundation, 2}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"Outer onto another Outer", {Outer, 0}, {Outer, 3}, {1, 0, 0, -1, 0, 0, 0, 0}},
    };
    for (const MoveUndoCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameState state = test::emptyTable();
        EventRecorder window;
        lay(state, Inner, 2, {"3D", "9C"});
        lay(state, Inner, 1, {"KH"});
        lay(state, Row, 3, {"6S"});
        lay(state, Outer, 1, {"5S"});
        lay(state, Store, 0, {"KC"});
        lay(state, Outer, 0, {"JD"});
        lay(state, Outer, 3, {"10D"});
        const Position before = positionOf(state);
        state.selection = c.source;
        performMove(state, c.target.group, c.target.pile, window);
        ASSERT_NE(positionOf(state), before);
        const std::array<std::int32_t, 8> countsAfterMove = state.crossCounts;
        undoLast(state, window);
        EXPECT_EQ(positionOf(state), before);
        for (std::size_t i = 0; i < countsAfterMove.size(); ++i) {
            EXPECT_EQ(state.crossCounts[i] - countsAfterMove[i], c.undoChangesCountsBy[i]) << i;
        }
        EXPECT_TRUE(window.messages().empty());
    }
}

class UndoDeckActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        seedRandom(5);
        newDeal(state, window);
    }

    void deckActionAndUndo() {
        const Position before = positionOf(state);
        deckAction(state, window);
        undoLast(state, window);
        EXPECT_EQ(positionOf(state), before);
        EXPECT_EQ(findInconsistency(state), "");
        EXPECT_TRUE(window.messages().empty() ||
                    window.messages() == std::vector<std::string>{kTextLoss});
    }

    void emptyTheDeck() {
        while (state.deck.hasCards()) {
            deckAction(state, window);
        }
    }

    GameState state;
    EventRecorder window;
};

TEST_F(UndoDeckActionTest, UndoingAFeedTakesTheFedCardsBack) {
    deckActionAndUndo();
    EXPECT_EQ(test::deckSize(state), 60);
}

TEST_F(UndoDeckActionTest, UndoingAGatherLaysTheRowOutAgain) {
    emptyTheDeck();
    deckActionAndUndo();
    EXPECT_EQ(state.passesLeft, 5);
    EXPECT_EQ(test::deckSize(state), 0);
}

TEST_F(UndoDeckActionTest, UndoingTheLastGatherGivesBackTheLastPass) {
    for (int gathers = 0; gathers < 4; ++gathers) {
        emptyTheDeck();
        deckAction(state, window);
    }
    emptyTheDeck();
    ASSERT_EQ(state.passesLeft, 1);
    deckActionAndUndo();
    EXPECT_EQ(state.passesLeft, 1);
    EXPECT_TRUE(hasCards(state, Row, 0));
}

TEST(UndoGather, RestoresEachRowPileInItsFormerOrder) {
    struct Case {
        const char* what;
        std::vector<std::vector<std::string_view>> row;
        std::int32_t passesLeft;
    };
    const Case cases[] = {
        {"uneven piles, one of them empty",
         {{"3C", "9H", "QS"}, {}, {"AD"}, {"7S", "7S"}, {"KH"}},
         5},
        {"the feed gives a card to a pile that was empty", {{}, {"2D"}, {}, {}, {}}, 4},
        {"an empty Row", {{}, {}, {}, {}, {}}, 3},
        {"the gather that ends the game", {{"5C"}, {"6C"}, {}, {}, {}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState state = test::emptyTable();
        EventRecorder window;
        state.passesLeft = c.passesLeft;
        for (std::size_t k = 0; k < c.row.size(); ++k) {
            lay(state, Row, static_cast<std::int32_t>(k), c.row[k]);
        }
        const Position before = positionOf(state);
        deckAction(state, window);
        undoLast(state, window);
        EXPECT_EQ(positionOf(state), before);
        EXPECT_EQ(state.passesLeft, c.passesLeft);
    }
}

TEST(UndoGather, TwoGathersInARowUndoToThePassBetween) {
    GameState state = test::emptyTable();
    EventRecorder window;
    state.passesLeft = 4;
    lay(state, Row, 0, {"8D"});
    deckAction(state, window);  // gathers the 8 and feeds it straight back to Row 0
    ASSERT_EQ(state.passesLeft, 3);
    ASSERT_FALSE(state.deck.hasCards());
    deckAction(state, window);  // finds the deck empty again: a second gather
    ASSERT_EQ(state.passesLeft, 2);
    undoLast(state, window);
    EXPECT_EQ(state.passesLeft, 3);
    EXPECT_EQ(faces(state, Row, 0), std::vector<int>{20});
    EXPECT_FALSE(state.deck.hasCards());
}

TEST(UndoFeed, AShortFeedIsTakenBackOnlyFromThePilesItFed) {
    GameState state = test::emptyTable();
    EventRecorder window;
    lay(state, Row, 0, {"2H"});
    lay(state, Row, 3, {"JC"});
    lay(state, Row, 4, {"QC", "4D"});
    test::stock(state, {"6C", "6D", "8S"});
    const Position before = positionOf(state);
    deckAction(state, window);
    ASSERT_EQ(state.lastRowDealt, 2);
    undoLast(state, window);
    EXPECT_EQ(positionOf(state), before);
}

TEST(UndoFeed, ADeckActionThatFedNothingUndoesToNothing) {
    GameState state = test::emptyTable();
    EventRecorder window;
    state.passesLeft = 0;
    test::stock(state, {"4H", "9S"});
    const Position before = positionOf(state);
    EXPECT_FALSE(deckAction(state, window));
    EXPECT_EQ(state.lastRowDealt, -1);
    undoLast(state, window);
    EXPECT_EQ(positionOf(state), before);
}

TEST(UndoFeed, AFedCardWhoseTwinLeftFromALowerSlotComesBackThere) {
    // The hearts 5 lies in slots 30 and 82 of an unshuffled deck. With the twin in slot 30
    // already on the table, the card fed from slot 82 is given back to slot 30: the deck
    // holds the same cards, in another slot.
    GameState state = test::emptyTable();
    EventRecorder window;
    state.deck.slots[82].present = true;
    state.deck.slots[10].present = true;
    lay(state, Outer, 0, {"5H"});
    deckAction(state, window);
    ASSERT_EQ(faces(state, Row, 0), std::vector<int>{30});
    undoLast(state, window);
    EXPECT_TRUE(state.deck.slots[30].present);
    EXPECT_FALSE(state.deck.slots[82].present);
    EXPECT_TRUE(state.deck.slots[10].present);
    EXPECT_FALSE(hasCards(state, Row, 0));
    EXPECT_FALSE(hasCards(state, Row, 1));
}

// Each step's record is kept as it is taken, then the steps are taken back, last first. Every
// step back finds the state's own undo record written by a later step (a deck action where a
// move is taken back, a feed where a gather is, another gather's Row), so only the kept
// record can bring back the position before the step.
TEST(UndoStep, StepsBackThroughMovesFeedsAndGathersFromTheRecordsKept) {
    using Kind = StepUndo::Kind;
    struct Taken {
        const char* what;
        Kind kind;
        std::function<void(GameState&, EventRecorder&)> take;
    };
    auto move = [](PileRef from, PileRef to) {
        return [from, to](GameState& state, EventRecorder& window) {
            state.selection = from;
            performMove(state, to.group, to.pile, window);
        };
    };
    auto clickDeck = [](GameState& state, EventRecorder& window) { deckAction(state, window); };
    const Taken steps[] = {
        {"a move from an inner arm to its outer arm", Kind::Move, move({Inner, 2}, {Outer, 2})},
        {"a feed that runs the deck dry", Kind::Feed, clickDeck},
        {"a move off the Row", Kind::Move, move({Row, 1}, {Store, 0})},
        {"a gather", Kind::Gather, clickDeck},
        {"a gather straight after it", Kind::Gather, clickDeck},
        {"a feed of the one card left", Kind::Feed, clickDeck},
        {"a move onto a foundation", Kind::Move, move({Inner, 2}, {Foundation, 0})},
    };

    GameState state = test::emptyTable();
    EventRecorder window;
    lay(state, Inner, 2, {"3D", "9C"});
    lay(state, Row, 0, {"2H"});
    lay(state, Row, 3, {"JC"});
    test::stock(state, {"6C", "6D", "8S"});
    std::vector<Position> before;
    std::vector<StepUndo> records;
    std::vector<RowPiles> rows;
    for (const Taken& step : steps) {
        before.push_back(positionOf(state));
        step.take(state, window);
        records.push_back(lastStepUndo(state));
        rows.push_back(state.rowBeforeGather);
        ASSERT_EQ(records.back().kind, step.kind) << step.what << ": the case is not what it says";
    }
    ASSERT_EQ(state.passesLeft, 3);

    for (std::size_t i = std::size(steps); i-- > 0;) {
        SCOPED_TRACE(steps[i].what);
        undoStep(state, records[i], &rows[i], window);
        EXPECT_EQ(positionOf(state), before[i]);
    }
    EXPECT_TRUE(window.messages().empty());
}

}  // namespace
}  // namespace tarvel
