// SPDX-License-Identifier: GPL-3.0-or-later
// What the statistics count of the games played through the real controller: which games
// count, how each ends, which deals were chosen by number, and the time from the first step.
#include <gtest/gtest.h>

#include <limits>

#include "ModelFixtures.h"
#include "control/EventRecorder.h"
#include "control/GameRecorder.h"
#include "control/TableLayout.h"

namespace tarvel {
namespace {

using Results = std::vector<std::tuple<bool, bool, std::int64_t>>;  // chosen, won, seconds

// Plays through the real controller with the recorder as its observer. The clock is the variable
// now, which moves only when a test adds to it, so the seconds are exact. Each finished game adds
// one entry to results and one to helped.
class GameRecorderTest : public ::testing::Test {
protected:
    GameRecorderTest() { game.setObserver(&recorder); }

    void clickDeck() {
        game.pointerReleased(MouseButton::Left, placeCentre(kDeckPlace).x,
                             placeCentre(kDeckPlace).y);
    }
    void click(PileRef pile) {
        const Point centre = placeCentre(placeOf(pile));
        game.pointerReleased(MouseButton::Left, centre.x, centre.y);
    }
    // Emptied by each call, so a check sees only the games ended since the last one. The list of
    // help is emptied separately.
    Results take() { return std::exchange(results, {}); }
    std::vector<bool> takeHelped() { return std::exchange(helped, {}); }

    EventRecorder surface;
    TableController game{surface, 7};
    std::int64_t now = 1000;
    Results results;
    std::vector<bool> helped;  // of each game in `results`, whether it had help
    GameRecorder recorder{game, [this] { return now; },
                          [this](const GameResult& r) {
                              results.emplace_back(r.chosenByNumber, r.won, r.seconds);
                              helped.push_back(r.assisted);
                          }};
};

TEST_F(GameRecorderTest, AGameCountsFromItsFirstStepToItsEnd) {
    game.newGame();
    EXPECT_EQ(take(), Results{}) << "a deal without a step is no game";
    // Time between the deal and the first step is not counted: the game below lasts 40 seconds,
    // not 45.
    now += 5;
    clickDeck();
    now += 40;
    game.newGame();
    EXPECT_EQ(take(), (Results{{false, false, 40}})) << "New game ends it, lost";
    now += 7;
    clickDeck();
    now += 3;
    game.restart();
    EXPECT_EQ(take(), (Results{{false, false, 3}})) << "so does the deal laid out again";
    clickDeck();
    now += 2;
    recorder.leave();
    recorder.leave();
    EXPECT_EQ(take(), (Results{{false, false, 2}})) << "leaving ends it, once";
}

TEST_F(GameRecorderTest, TheLastCardHomeIsTheWinAndTheLossTextTheLoss) {
    GameState state = test::foundationsShort({0, 0, 0, 1});
    test::lay(state, Row, 0, {"AS"});
    game.loadPosition(state);
    click({Row, 0});
    // The first step, from which the 12 seconds run; selecting the Row pile before it is not yet a
    // step.
    click({Store, 0});
    now += 12;
    click({Store, 0});
    click({Foundation, 3});
    EXPECT_EQ(take(), (Results{{false, true, 12}})) << "from the first step to the last";
    // This click brings the win message and the new deal, and is not itself a step of that deal.
    clickDeck();
    EXPECT_EQ(surface.messages(), std::vector<std::string>{kTextWin});
    EXPECT_EQ(take(), Results{}) << "the win's new deal counts nothing more";

    // The win message is already there, so the second message is awaited; the bound keeps a
    // missing one from looping forever.
    for (int i = 0; i < 500 && surface.messages().size() < 2; ++i) {
        clickDeck();
    }
    ASSERT_EQ(surface.messages().back(), kTextLoss);
    EXPECT_EQ(take().size(), 1u) << "the loss text ends the game";
    clickDeck();
    game.newGame();
    EXPECT_EQ(take(), Results{}) << "counted once";
}

TEST_F(GameRecorderTest, ADealChosenByNumberCountsApartAndStaysChosenWhenLaidAgain) {
    recorder.nextDealChosen(true);
    DealShuffle shuffle(DealNumber{42, 3});
    // The largest budget lets the shuffle finish in this one call.
    shuffle.run(std::numeric_limits<std::uint64_t>::max());
    game.chooseDeal(shuffle);
    clickDeck();
    // Said again before the restart, as it speaks for the next deal only: the New game further
    // down, without it, counts as not chosen.
    recorder.nextDealChosen(true);
    game.restart();
    clickDeck();
    game.newGame();
    clickDeck();
    recorder.leave();
    // In order, the games ended by the restart, by New game and by leaving. The clock never moved,
    // hence 0 seconds.
    EXPECT_EQ(take(), (Results{{true, false, 0}, {true, false, 0}, {false, false, 0}}));
}

TEST_F(GameRecorderTest, HelpMarksTheGameInPlayUntilTheNextDeal) {
    recorder.helped();
    EXPECT_FALSE(recorder.progress().started) << "help alone starts no game";
    game.newGame();
    EXPECT_EQ(take(), Results{});
    clickDeck();
    game.newGame();
    EXPECT_EQ(take().size(), 1u);
    // The help was asked for before New game, so it belonged to the deal that was never played.
    EXPECT_EQ(takeHelped(), std::vector<bool>{false}) << "the new deal came without the help";

    clickDeck();
    recorder.helped();
    clickDeck();
    recorder.helped();
    now += 9;
    game.restart();
    EXPECT_EQ(take(), (Results{{false, false, 9}})) << "help ends no game";
    EXPECT_EQ(takeHelped(), std::vector<bool>{true});

    // Help asked for before the first step marks the game that step starts.
    recorder.helped();
    clickDeck();
    recorder.leave();
    // A step in a game already ended by leaving must not start it again, or New game would count
    // it twice.
    clickDeck();
    game.newGame();
    EXPECT_EQ(take().size(), 1u) << "once ended, a game stays counted";
    EXPECT_EQ(takeHelped(), std::vector<bool>{true});
}

// Kept between runs, a game goes on counting its time from where it was.
TEST_F(GameRecorderTest, AKeptGameGoesOnWhereItWas) {
    clickDeck();
    recorder.helped();
    now += 30;
    const GameProgress kept = recorder.progress();
    EXPECT_EQ(kept.seconds, 30);
    EXPECT_TRUE(kept.started);
    EXPECT_TRUE(kept.assisted);

    EventRecorder otherSurface;
    TableController next{otherSurface, 7};
    Results later;
    // The second run's clock has nothing to do with the first one's, which stands at 1030. Only
    // the 30 seconds played are carried over, and 15 more make 45.
    std::int64_t laterNow = 50;
    bool laterHelped = false;
    GameRecorder resumed{next, [&] { return laterNow; },
                         [&](const GameResult& r) {
                             later.emplace_back(r.chosenByNumber, r.won, r.seconds);
                             laterHelped = r.assisted;
                         }};
    // Needs no step in the new run: the kept progress says the game has started, so leaving it
    // counts.
    resumed.resume(kept);
    laterNow += 15;
    resumed.leave();
    EXPECT_EQ(later, (Results{{false, false, 45}}));
    EXPECT_TRUE(laterHelped) << "with the help it had";
}

}  // namespace
}  // namespace tarvel
