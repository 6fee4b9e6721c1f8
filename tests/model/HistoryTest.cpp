// SPDX-License-Identifier: GPL-3.0-or-later
// Undo without limit and redo by random play against the model: every step taken back gives
// the position before it, back to the deal, and every step taken again the position it left.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "ModelFixtures.h"
#include "control/EventRecorder.h"
#include "model/Deal.h"
#include "model/History.h"
#include "model/Invariants.h"
#include "model/Rules.h"

namespace tarvel {
namespace {

using test::Position;
using test::positionOf;

constexpr PileRef kSources[] = {{Inner, 0}, {Inner, 1}, {Inner, 2}, {Inner, 3}, {Outer, 0},
                                {Outer, 1}, {Outer, 2}, {Outer, 3}, {Store, 0}, {Row, 0},
                                {Row, 1},   {Row, 2},   {Row, 3},   {Row, 4}};
constexpr PileRef kTargets[] = {{Foundation, 0}, {Foundation, 1}, {Foundation, 2},
                                {Foundation, 3}, {Outer, 0},      {Outer, 1},
                                {Outer, 2},      {Outer, 3},      {Store, 0}};

// Plays random steps on a deal: a legal move most of the time, when there is one, otherwise a
// click on the deck, which takes the game through its gathers to the loss and past it.
class RandomGame {
public:
    explicit RandomGame(std::uint32_t seed) : random_(seed) { layDeal(state, seed, window); }

    void takeStep() {
        std::vector<std::pair<PileRef, PileRef>> moves;
        for (const PileRef source : kSources) {
            state.selection = source;
            for (const PileRef target : kTargets) {
                if (target != source && isLegalMove(state, target.group, target.pile)) {
                    moves.emplace_back(source, target);
                }
            }
        }
        state.selection = kNoPile;
        if (!moves.empty() && pick(0, 3) != 0) {
            const auto [source, target] =
                moves[static_cast<std::size_t>(pick(0, static_cast<int>(moves.size()) - 1))];
            state.selection = source;
            performMove(state, target.group, target.pile, window);
            state.selection = kNoPile;
        } else {
            gathers += state.deck.hasCards() ? 0 : 1;
            deckAction(state, window);
        }
        history.stepTaken(state);
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // Only the game's own messages; never an internal error.
    bool onlyTheLoss() const {
        for (const std::string& text : window.messages()) {
            if (text != kTextLoss) {
                return false;
            }
        }
        return true;
    }

    GameState state;
    History history;
    EventRecorder window;
    int gathers = 0;

private:
    std::mt19937 random_;
};

TEST(History, UndoesEveryStepBackToTheDealAndRedoesThemAll) {
    int gathers = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        RandomGame game(seed);
        std::vector<Position> line{positionOf(game.state)};
        for (int step = 0; step < 150; ++step) {
            game.takeStep();
            line.push_back(positionOf(game.state));
        }
        for (std::size_t back = line.size() - 1; back-- > 0;) {
            ASSERT_TRUE(game.history.canUndo());
            game.history.undo(game.state, game.window);
            ASSERT_EQ(positionOf(game.state), line[back]) << "undoing step " << back + 1;
            ASSERT_EQ(findInconsistency(game.state), "");
        }
        EXPECT_FALSE(game.history.canUndo());
        for (std::size_t forward = 1; forward < line.size(); ++forward) {
            ASSERT_TRUE(game.history.canRedo());
            game.history.redo(game.state, game.window);
            ASSERT_EQ(positionOf(game.state), line[forward]) << "redoing step " << forward;
        }
        EXPECT_FALSE(game.history.canRedo());
        EXPECT_TRUE(game.onlyTheLoss());
        gathers += game.gathers;
    }
    EXPECT_GT(gathers, 60) << "the walk must reach the gathers";
}

// Steps, undos and redos mixed at random: each undo and redo must give the position of its
// place on the line of steps, and a new step cuts the line there.
TEST(History, ANewStepForgetsWhatWasUndoneAndTheRestStaysRight) {
    int stepsForgotten = 0;
    for (std::uint32_t seed = 101; seed <= 120; ++seed) {
        SCOPED_TRACE(seed);
        RandomGame game(seed);
        std::vector<Position> line{positionOf(game.state)};
        std::size_t done = 0;
        for (int action = 0; action < 600; ++action) {
            const int kind = game.pick(0, 9);
            if (kind < 3 && game.history.canUndo()) {
                game.history.undo(game.state, game.window);
                ASSERT_EQ(positionOf(game.state), line[--done]) << "action " << action;
            } else if (kind < 5 && game.history.canRedo()) {
                game.history.redo(game.state, game.window);
                ASSERT_EQ(positionOf(game.state), line[++done]) << "action " << action;
            } else {
                stepsForgotten += static_cast<int>(line.size() - 1 - done);
                game.takeStep();
                line.resize(++done);
                line.push_back(positionOf(game.state));
                EXPECT_FALSE(game.history.canRedo());
            }
            ASSERT_EQ(game.history.canUndo(), done > 0);
            ASSERT_EQ(game.history.canRedo(), done + 1 < line.size());
        }
        EXPECT_TRUE(game.onlyTheLoss());
    }
    EXPECT_GT(stepsForgotten, 100);
}

}  // namespace
}  // namespace tarvel
