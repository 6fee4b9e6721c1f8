// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks, the frame flash, New game and Undo as the window sees them.
#include <gtest/gtest.h>

#include "ModelFixtures.h"
#include "control/EventRecorder.h"
#include "control/TableController.h"
#include "control/TableLayout.h"
#include "model/Invariants.h"

namespace tarvel {
namespace {

using test::lay;
using Events = std::vector<std::string>;

// The recorder writes a message as this prefix followed by its text, so the win can be compared
// like the other events.
const std::string kWinMessage = std::string("message ") + kTextWin;

// Tests send pointer releases and timer ticks to the controller and compare the strings that
// surface has recorded since the last take(), which also empties the list. A frame event gives the
// pile's group, its index and the kind of frame: 0 erases, 1 is yellow, for a selection or an
// accepted move, and 2 is red, for a refusal. Lists are compared in full, so the order of the
// events is part of what is tested.
class ControllerTest : public ::testing::Test {
protected:
    // A hand-laid table: Row 0 holds an Ace that the empty Store takes, Row 1 a card that
    // nothing takes, the deck a few cards.
    void layOutSmallTable() {
        GameState state = test::emptyTable();
        lay(state, Row, 0, {"AD"});
        lay(state, Row, 1, {"9C"});
        lay(state, Outer, 2, {"5S"});
        lay(state, Inner, 2, {"KH", "6S"});
        test::stock(state, {"2D", "3D", "4D"});
        // This replaces the deal the controller was built with; tests that don't call
        // layOutSmallTable play on that deal.
        controller.loadPosition(state);
    }

    // The pile must have a place on the table, because the result of pileOrigin is dereferenced
    // unchecked; kNoPile can't be passed. The offset moves the point from the pile's corner onto
    // its card.
    void click(PileRef pile, MouseButton button = MouseButton::Left) {
        const Point origin = *pileOrigin(pile);
        controller.pointerReleased(button, origin.x + 35, origin.y + 48);
    }
    void clickDeck() { controller.pointerReleased(MouseButton::Left, 50, 50); }
    void ticks(int count) {
        for (int i = 0; i < count; ++i) {
            controller.flashTick();
        }
    }

    // Must stay declared above controller: members are built in the order of declaration, and the
    // controller is given surface when it is built.
    EventRecorder surface;
    // The fixed number makes the first deal and those after it the same in every run. It is also
    // the deal's own number, which the restart test checks.
    TableController controller{surface, 314159};
};

TEST_F(ControllerTest, ANewWindowIsDealtAndQuiet) {
    const GameState& state = controller.state();
    // The controller deals while it is being built, and does so without sending an event.
    EXPECT_TRUE(surface.events.empty());
    EXPECT_EQ(state.selection.group, kNone);
    EXPECT_EQ(state.undoTo, kNoPile);
    EXPECT_EQ(state.undoFrom, kNoPile);
    EXPECT_EQ(state.flashTarget, kNoPile);
    // Phase 1 is the resting phase, to which a flash comes back when it ends.
    EXPECT_EQ(state.flashPhase, 1);
    EXPECT_EQ(state.frameKind, FrameKind::Erase);
    EXPECT_FALSE(controller.undoAvailable());
    EXPECT_FALSE(controller.timerActive());
    EXPECT_EQ(findInconsistency(state), "");
}

TEST_F(ControllerTest, SelectingAndDeselecting) {
    layOutSmallTable();
    struct Step {
        const char* what;
        PileRef pile;  // kNoPile: the right button anywhere
        MouseButton button;
        Events events;
        std::int32_t selectedGroupAfter;
    };
    // The steps share one controller, and each starts from the selection the one before it left.
    // The second step drops what the first selected, and the right button cancels what the middle
    // button selected, so they can't be reordered.
    const Step steps[] = {
        {"select Row 1", {Row, 1}, MouseButton::Left, {"frame 4 1 1"}, Row},
        {"the same pile again drops it",
         {Row, 1},
         MouseButton::Left,
         {"frame 4 1 0", "paint"},
         kNone},
        {"a foundation is never selected", {Foundation, 0}, MouseButton::Left, {"paint"}, kNone},
        {"nor an empty pile", {Outer, 0}, MouseButton::Left, {"paint"}, kNone},
        {"the middle button selects too", {Inner, 2}, MouseButton::Middle, {"frame 0 2 1"}, Inner},
        {"the right button cancels", kNoPile, MouseButton::Right, {"paint", "frame 0 2 0"}, kNone},
        {"the right button without a selection", kNoPile, MouseButton::Right, {"paint"}, kNone},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.pile == kNoPile) {
            controller.pointerReleased(step.button, 700, 500);
        } else {
            click(step.pile, step.button);
        }
        EXPECT_EQ(surface.take(), step.events);
        EXPECT_EQ(controller.state().selection.group, step.selectedGroupAfter);
    }
    // Selecting and dropping piles are not steps, so Undo stays off.
    EXPECT_FALSE(controller.undoAvailable());
}

TEST_F(ControllerTest, AClickBetweenPilesKeepsTheSelection) {
    layOutSmallTable();
    click({Row, 1});
    surface.take();
    // This point hits neither the deck nor a pile. The next one misses the deck narrowly, at x =
    // 24, where clickDeck hits it at x = 50.
    controller.pointerReleased(MouseButton::Left, 600, 20);
    controller.pointerReleased(MouseButton::Left, 24, 50);  // the deck's left column is outside it
    EXPECT_TRUE(surface.events.empty());
    EXPECT_EQ(controller.state().selection, (PileRef{Row, 1}));
}

TEST_F(ControllerTest, ARefusedMoveFlashesRedAndChangesNothing) {
    layOutSmallTable();
    const test::Position before = test::positionOf(controller.state());
    click({Row, 1});
    click({Store, 0});
    // The first event is the selection; the other five come from the click on the store: the
    // selection's frame goes, the red frame appears, the timer starts, then the old frame is
    // erased once more and the table painted.
    EXPECT_EQ(surface.take(), (Events{"frame 4 1 1", "frame 4 1 0", "frame 3 0 2", "timer on",
                                      "frame 4 1 0", "paint"}));
    // A flash shows its frame twice, once at the click and again at the second tick. The first and
    // third ticks erase it, and the third also stops the timer.
    ticks(3);
    EXPECT_EQ(surface.take(), (Events{"frame 3 0 0", "frame 3 0 2", "frame 3 0 0", "timer off"}));
    EXPECT_EQ(test::positionOf(controller.state()), before);
    EXPECT_FALSE(controller.undoAvailable());
    EXPECT_EQ(controller.state().selection.group, kNone);
}

TEST_F(ControllerTest, AnAcceptedMoveRepaintsTwiceAndFlashesYellow) {
    layOutSmallTable();
    click({Row, 0});
    surface.take();
    click({Store, 0});
    // Undo becomes available before the first paint. The pile the card left then has its frame
    // drawn and erased before the second paint.
    EXPECT_EQ(surface.take(), (Events{"frame 4 0 0", "frame 3 0 1", "timer on", "undo 1", "paint",
                                      "frame 4 0 1", "frame 4 0 0", "paint"}));
    EXPECT_EQ(test::faces(controller.state(), Store, 0), std::vector<int>{13});
    ticks(3);
    EXPECT_EQ(surface.take(), (Events{"frame 3 0 0", "frame 3 0 1", "frame 3 0 0", "timer off"}));
}

TEST_F(ControllerTest, SelectingDuringARefusalFlashTurnsItsSecondStepYellow) {
    layOutSmallTable();
    click({Row, 1});
    click({Store, 0});
    ticks(1);
    // The first tick has erased the red frame. Selecting Row 0 now draws a yellow one, and the
    // second tick repeats the store's frame in that kind: the colour is not fixed when the flash
    // starts.
    click({Row, 0});
    surface.take();
    ticks(2);
    EXPECT_EQ(surface.take(), (Events{"frame 3 0 1", "frame 3 0 0", "timer off"}));
}

TEST_F(ControllerTest, ASecondMoveDuringAFlashDoesNotRestartIt) {
    layOutSmallTable();
    // The small table is loaded again with a 2D added, so that the store can take a second card
    // after the Ace.
    GameState withTwo = controller.state();
    lay(withTwo, Row, 3, {"2D"});
    controller.loadPosition(withTwo);
    click({Row, 0});
    click({Store, 0});
    ticks(1);
    click({Row, 3});
    surface.take();
    click({Store, 0});
    const Events second = surface.take();
    // The timer is already running and is not started again. One tick has passed, so the two that
    // remain finish the flash.
    EXPECT_EQ(std::count(second.begin(), second.end(), "timer on"), 0);
    ticks(2);
    EXPECT_EQ(surface.take(), (Events{"frame 3 0 1", "frame 3 0 0", "timer off"}));
}

TEST_F(ControllerTest, DeckClicksDropTheSelectionAndMakeUndoAvailable) {
    click({Outer, 0});
    surface.take();
    clickDeck();
    // The order differs from a move's: Undo is announced first, and only then is the frame of the
    // dropped selection erased.
    EXPECT_EQ(surface.take(), (Events{"undo 1", "frame 2 0 0", "paint"}));
    EXPECT_EQ(controller.state().selection.group, kNone);
    EXPECT_TRUE(controller.undoAvailable());
    // Row 4 is the last of the five rows and was empty in the new deal, so a card here shows that
    // the deck click reached it.
    EXPECT_TRUE(hasCards(controller.state(), Row, 4));
}

TEST_F(ControllerTest, NewGameClearsSelectionAndUndo) {
    clickDeck();
    click({Row, 2});
    surface.take();
    controller.newGame();
    // The selection's frame is erased after the new table is painted, not before.
    EXPECT_EQ(surface.take(), (Events{"undo 0", "paint", "frame 4 2 0"}));
    const GameState& state = controller.state();
    EXPECT_EQ(state.selection, kNoPile);
    EXPECT_EQ(state.undoFrom, kNoPile);
    EXPECT_EQ(state.flashTarget, kNoPile);
    // Four piles of 1 and four of 10 make 44 cards, which leaves 60 of the 104 for the deck.
    EXPECT_EQ(state.crossCounts, (std::array<std::int32_t, 8>{1, 1, 1, 1, 10, 10, 10, 10}));
    EXPECT_FALSE(hasCards(state, Row, 0));
    controller.undo();
    EXPECT_TRUE(surface.events.empty()) << "Undo is unavailable after New game";
}

TEST_F(ControllerTest, NewGameDuringAFlashLetsTheCycleRunOutOnNoPile) {
    layOutSmallTable();
    click({Row, 0});
    click({Store, 0});
    ticks(1);
    controller.newGame();
    surface.take();
    ticks(2);
    // New game clears the flash's target but leaves the timer running. The two ticks left erase a
    // frame on pile -1 -1, so a surface has to accept that pair, and the last one stops the timer
    // and returns the phase to 1.
    EXPECT_EQ(surface.take(), (Events{"frame -1 -1 0", "frame -1 -1 0", "timer off"}));
    EXPECT_EQ(controller.state().flashPhase, 1);
}

TEST_F(ControllerTest, UndoRunsOnceAndRedrawsTheSelection) {
    EXPECT_FALSE(controller.undoAvailable());
    controller.undo();
    EXPECT_TRUE(surface.take().empty()) << "nothing to undo at start";
    // Two deck clicks put two cards on Row 3. Undo takes one back, so the selected pile is not
    // empty and keeps its selection, whose frame is drawn again after the paint.
    clickDeck();
    clickDeck();
    click({Row, 3});
    surface.take();
    controller.undo();
    EXPECT_EQ(surface.take(), (Events{"paint", "frame 4 3 1", "undo 0"}));
    EXPECT_EQ(controller.state().selection, (PileRef{Row, 3}));
    EXPECT_EQ(pileSize(controller.state(), Row, 3), 1);
    controller.undo();
    EXPECT_TRUE(surface.take().empty()) << "only one step can be undone";
}

TEST_F(ControllerTest, UndoThatEmptiesTheSelectedPileEndsTheSelection) {
    // One click gives Row 4 a single card. Undo takes it away, and a selection can't stay on an
    // empty pile, so its frame is erased before the paint.
    clickDeck();
    click({Row, 4});
    surface.take();
    controller.undo();
    EXPECT_EQ(surface.take(), (Events{"frame 4 4 0", "paint", "undo 0"}));
    EXPECT_EQ(controller.state().selection.group, kNone);
    click({Store, 0});
    EXPECT_EQ(surface.take(), (Events{"paint"})) << "no move from the emptied pile";
}

TEST_F(ControllerTest, TheWinIsAnnouncedAtTheNextClickWhichThenPlaysOn) {
    // Loading a finished table announces nothing by itself; the win waits for the next click.
    controller.loadPosition(test::allOnFoundations());
    click({Inner, 1});
    EXPECT_EQ(surface.take(), (Events{kWinMessage, "undo 0", "paint", "frame 0 1 1"}))
        << "the click selects Inner 1 of the new deal";
    EXPECT_EQ(controller.state().selection, (PileRef{Inner, 1}));
    EXPECT_EQ(test::deckSize(controller.state()), 60);
}

TEST_F(ControllerTest, TheWinFollowedByADeckClickRunsTheDeckActionOnTheNewDeal) {
    controller.loadPosition(test::allOnFoundations());
    clickDeck();
    EXPECT_EQ(surface.take(), (Events{kWinMessage, "undo 0", "paint", "undo 1", "paint"}));
    // The new deal's 60 cards less one for each of the five rows.
    EXPECT_EQ(test::deckSize(controller.state()), 55);
}

// Undo without limit: the small table's move of the Ace onto the store, then a deck click.
class UnlimitedUndoTest : public ControllerTest {
protected:
    void SetUp() override {
        // The mode is set before the steps are played, since switching it on later keeps no more
        // than the last step.
        controller.setUnlimitedUndo(true);
        layOutSmallTable();
        atStart = test::positionOf(controller.state());
        click({Row, 0});
        click({Store, 0});
        afterMove = test::positionOf(controller.state());
        clickDeck();
        afterDeck = test::positionOf(controller.state());
        // Runs the store's flash to its end. A move made during a flash sends no "timer on", and
        // the redo test expects one.
        ticks(3);
        surface.take();
    }

    test::Position atStart;
    test::Position afterMove;
    test::Position afterDeck;
};

TEST_F(UnlimitedUndoTest, UndoGoesBackStepByStepAndRedoForwardWithTheirEvents) {
    EXPECT_FALSE(controller.redoAvailable());
    controller.undo();
    // One step is still left to undo, so "undo 1" is sent again, while "redo 1" appears because
    // Redo has just become possible.
    EXPECT_EQ(surface.take(), (Events{"paint", "undo 1", "redo 1"}));
    EXPECT_EQ(test::positionOf(controller.state()), afterMove);
    controller.undo();
    EXPECT_EQ(surface.take(), (Events{"paint", "undo 0"})) << "Redo was available already";
    EXPECT_EQ(test::positionOf(controller.state()), atStart);
    controller.undo();
    EXPECT_TRUE(surface.take().empty()) << "nothing is left before the deal";

    controller.redo();
    EXPECT_EQ(surface.take(), (Events{"frame 4 0 0", "frame 3 0 1", "timer on", "undo 1", "paint",
                                      "frame 4 0 1", "frame 4 0 0", "paint"}))
        << "the move as a move by clicks shows it";
    EXPECT_EQ(test::positionOf(controller.state()), afterMove);
    controller.redo();
    // The last step is taken again, so Redo goes off.
    EXPECT_EQ(surface.take(), (Events{"undo 1", "paint", "redo 0"}));
    EXPECT_EQ(test::positionOf(controller.state()), afterDeck);
    controller.redo();
    EXPECT_TRUE(surface.take().empty()) << "nothing is left to take again";
}

TEST_F(UnlimitedUndoTest, ANewStepForgetsWhatWasUndone) {
    controller.undo();
    controller.undo();
    surface.take();
    click({Row, 1});
    click({Outer, 2});  // refused: no step
    // The refused move changed nothing on the table, so the undone steps can still be taken again.
    EXPECT_TRUE(controller.redoAvailable());
    clickDeck();
    EXPECT_EQ(surface.take().back(), "redo 0");
    EXPECT_FALSE(controller.redoAvailable());
    controller.redo();
    EXPECT_TRUE(surface.take().empty());
    // Both earlier steps were undone before the deck click, which is now the only step in the
    // history. One undo therefore reaches the start.
    controller.undo();
    EXPECT_EQ(test::positionOf(controller.state()), atStart);
    EXPECT_FALSE(controller.undoAvailable());
}

TEST_F(UnlimitedUndoTest, RedoDropsTheSelectionAsTheStepWouldHave) {
    controller.undo();
    controller.undo();
    click({Row, 1});
    surface.take();
    controller.redo();
    const Events events = surface.take();
    ASSERT_FALSE(events.empty());
    // The selection's frame is erased before the step's own events, as the click that made the
    // step would have done.
    EXPECT_EQ(events.front(), "frame 4 1 0");
    EXPECT_EQ(controller.state().selection.group, kNone);
    EXPECT_EQ(test::positionOf(controller.state()), afterMove);
}

TEST_F(UnlimitedUndoTest, EveryNewDealForgetsTheHistory) {
    controller.undo();
    surface.take();
    controller.newGame();
    // One step was done and one undone, so both buttons were on and both go off.
    EXPECT_EQ(surface.take(), (Events{"undo 0", "redo 0", "paint"}));
    controller.undo();
    controller.redo();
    EXPECT_TRUE(surface.take().empty());

    // The fourth foundation lacks one card, the AS on Row 0, so the move below completes the game
    // as a recorded step.
    GameState lastCardOut = test::foundationsShort({0, 0, 0, 1});
    lay(lastCardOut, Row, 0, {"AS"});
    controller.loadPosition(lastCardOut);
    click({Row, 0});
    click({Foundation, 3});
    surface.take();
    clickDeck();  // the win, whose new deal the click then plays on
    EXPECT_EQ(surface.take(), (Events{kWinMessage, "undo 0", "paint", "undo 1", "paint"}));
    // The first undo takes back the deck click. The second finds nothing, because the winning move
    // belongs to the old deal.
    controller.undo();
    controller.undo();
    EXPECT_EQ(test::deckSize(controller.state()), 60) << "back to the new deal, no further";
    EXPECT_FALSE(controller.undoAvailable());
}

// Switching the mode keeps what the mode switched to can take back soundly.
TEST_F(ControllerTest, SwitchingTheUndoModeMidGame) {
    layOutSmallTable();
    click({Row, 0});
    click({Store, 0});
    const test::Position afterMove = test::positionOf(controller.state());
    clickDeck();
    surface.take();

    // The last step carries over into the history, so Undo stays on and there is no event to send.
    controller.setUnlimitedUndo(true);
    EXPECT_TRUE(surface.take().empty());
    controller.undo();
    EXPECT_EQ(test::positionOf(controller.state()), afterMove) << "one-step undo's step";
    EXPECT_FALSE(controller.undoAvailable()) << "the steps before it were not kept";
    EXPECT_TRUE(controller.redoAvailable());

    controller.setUnlimitedUndo(false);
    // The first three events come from the undo above, whose events had not been taken yet. The
    // switch itself sends only "redo 0".
    EXPECT_EQ(surface.take(), (Events{"paint", "undo 0", "redo 1", "redo 0"}));
    controller.redo();
    EXPECT_TRUE(surface.take().empty()) << "no Redo with one step";

    controller.setUnlimitedUndo(true);
    clickDeck();
    // Selecting Row 1 and dropping it again adds no step. The undo and redo that follow leave the
    // deck click as the last step done, which one-step undo can take over.
    click({Row, 1});
    click({Row, 1});
    controller.undo();
    controller.redo();
    surface.take();
    controller.setUnlimitedUndo(false);
    EXPECT_TRUE(surface.take().empty()) << "nothing taken back: the last step stays undoable";
    controller.undo();
    EXPECT_EQ(test::positionOf(controller.state()), afterMove);

    controller.setUnlimitedUndo(true);
    clickDeck();
    clickDeck();
    controller.undo();
    surface.take();
    controller.setUnlimitedUndo(false);
    // The first of the two deck clicks is still done, yet Undo goes off as well: one-step undo has
    // no record that fits the table now shown.
    EXPECT_EQ(surface.take(), (Events{"redo 0", "undo 0"}))
        << "after an undo the state's own record is that of the step taken back";
    controller.undo();
    EXPECT_TRUE(surface.take().empty());
}

// A fresh window of the same seed, to compare the deals that follow.
class TwinController {
public:
    explicit TwinController(DealNumber deal) : controller(surface, deal) {}
    // Declared above controller for the same reason as in the fixture: it must exist when the
    // controller is built.
    EventRecorder surface;
    TableController controller;
};

TEST_F(ControllerTest, RestartLaysTheDealAgainAndLeavesTheLaterDealsAsTheyWere) {
    const test::Position dealt = test::positionOf(controller.state());
    clickDeck();
    click({Row, 2});
    controller.pointerReleased(MouseButton::Left, 50, 50);
    surface.take();
    controller.restart();
    // No frame is erased here, because the second deck click had already dropped the selection of
    // Row 2.
    EXPECT_EQ(surface.take(), (Events{"undo 0", "paint"}));
    EXPECT_EQ(test::positionOf(controller.state()), dealt);
    EXPECT_EQ(controller.state().selection, kNoPile);
    EXPECT_EQ(controller.state().flashTarget, kNoPile);
    EXPECT_EQ(controller.state().deal, DealNumber(314159));

    controller.newGame();
    const test::Position next = test::positionOf(controller.state());
    // The twin never restarts, so equal tables show that restarting did not use up or skip a deal.
    // The second part of a deal's number counts the New games since the first.
    TwinController twin(314159);
    twin.controller.newGame();
    EXPECT_EQ(next, test::positionOf(twin.controller.state()));
    EXPECT_EQ(controller.state().deal, DealNumber(314159, 1));
}

TEST_F(ControllerTest, AChosenDealIsLaidAndNewGamesGoOnFromIt) {
    controller.setUnlimitedUndo(true);
    clickDeck();
    // Leaves a step undone, so that Redo is on and the chosen deal has to turn it off.
    controller.undo();
    surface.take();
    DealShuffle shuffle(DealNumber(27, 2));
    shuffle.run(3);
    controller.chooseDeal(shuffle);
    // "undo 0" is sent although Undo was off already; "redo 0" is sent because Redo was on.
    EXPECT_EQ(surface.take(), (Events{"undo 0", "redo 0", "paint"}));
    EXPECT_EQ(controller.state().deal, DealNumber(27, 2));
    const test::Position chosen = test::positionOf(controller.state());
    controller.newGame();
    const test::Position next = test::positionOf(controller.state());
    EXPECT_EQ(controller.state().deal, DealNumber(27, 3));

    // Deal (27, 2) is the one reached from seed 27 after two New games, and the one after it is
    // (27, 3). The twin gets there by playing through them, which checks both the chosen table and
    // the deal that follows.
    TwinController twin(27);
    twin.controller.newGame();
    twin.controller.newGame();
    EXPECT_EQ(chosen, test::positionOf(twin.controller.state()));
    twin.controller.newGame();
    EXPECT_EQ(next, test::positionOf(twin.controller.state()));
}

}  // namespace
}  // namespace tarvel
