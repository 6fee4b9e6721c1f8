// SPDX-License-Identifier: GPL-3.0-or-later
// Long random play over the whole client area: clicks with all three buttons, timer ticks,
// New game, Undo and, without a limit to undo, Redo, with the game's invariants checked after
// every step.
#include <gtest/gtest.h>

#include <algorithm>

#include "ModelFixtures.h"
#include "PositionLine.h"
#include "RandomPlayer.h"
#include "control/EventRecorder.h"
#include "control/TableController.h"
#include "model/Invariants.h"

namespace tarvel {
namespace {

constexpr int kSeeds = 40;
constexpr int kStepsPerSeed = 4000;

bool contains(const std::vector<std::string>& events, const std::string& event) {
    return std::find(events.begin(), events.end(), event) != events.end();
}

TEST(RandomPlay, InvariantsHoldAndUndoRestoresThePosition) {
    int undosChecked = 0;
    int gathersSeen = 0;
    int lossesSeen = 0;
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        EventRecorder surface;
        TableController controller(surface, seed * 7919U);
        test::RandomPlayer player(seed);
        for (int step = 0; step < kStepsPerSeed; ++step) {
            const test::Position before = test::positionOf(controller.state());
            const int passesBefore = controller.state().passesLeft;
            const int action = player.pick(0, 999);
            if (action < 800) {
                player.click(controller);
            } else if (action < 940) {
                if (controller.timerActive()) {
                    controller.flashTick();
                }
            } else if (action < 941) {
                controller.newGame();
            } else {
                controller.undo();
            }
            const std::vector<std::string> events = surface.take();
            for (const std::string& event : events) {
                if (event.starts_with("message ")) {
                    ASSERT_TRUE(event == std::string("message ") + kTextLoss)
                        << "step " << step << ": " << event;
                    ++lossesSeen;
                }
            }
            ASSERT_EQ(findInconsistency(controller.state()), "") << "step " << step;
            gathersSeen += controller.state().passesLeft < passesBefore ? 1 : 0;

            // Right after a move or a deck action, sometimes take it back and compare.
            if (action < 800 && contains(events, "undo 1") && player.pick(0, 2) == 0) {
                controller.undo();
                const test::Position after = test::positionOf(controller.state());
                EXPECT_EQ(after.piles, before.piles) << "step " << step;
                EXPECT_EQ(after.counts, before.counts) << "step " << step;
                EXPECT_EQ(after.passesLeft, before.passesLeft) << "step " << step;
                // A card given back to the deck takes the lower free slot of its face, which
                // may be its twin's: the deck holds the same cards, not always in the same slots.
                EXPECT_EQ(test::deckCards(after), test::deckCards(before)) << "step " << step;
                ASSERT_EQ(findInconsistency(controller.state()), "") << "step " << step;
                EXPECT_FALSE(controller.undoAvailable());
                surface.take();
                ++undosChecked;
            }
        }
    }
    // The walk must reach the parts of the game it is meant to cover.
    EXPECT_GT(undosChecked, 1000);
    EXPECT_GT(gathersSeen, 100);
    EXPECT_GT(lossesSeen, 10);
}

// Undo without limit: every undo and redo gives back the position of its place on the line
// of steps, and Undo and Redo are available exactly while there is a step to take back or
// again.
TEST(RandomPlay, UnlimitedUndoAndRedoWalkTheLineOfSteps) {
    std::int64_t undos = 0;
    std::int64_t redos = 0;
    std::size_t deepest = 0;
    for (std::uint32_t seed = 1; seed <= kSeeds / 2; ++seed) {
        SCOPED_TRACE(seed);
        EventRecorder surface;
        TableController controller(surface, seed * 104729U);
        controller.setUnlimitedUndo(true);
        test::PositionLine line(controller);
        controller.setObserver(&line);
        test::RandomPlayer player(seed);
        for (int step = 0; step < kStepsPerSeed; ++step) {
            const int action = player.pick(0, 999);
            if (action < 800) {
                player.click(controller);
            } else if (action < 900) {
                if (controller.timerActive()) {
                    controller.flashTick();
                }
            } else if (action < 901) {
                controller.newGame();
            } else if (action < 960) {
                controller.undo();
            } else {
                controller.redo();
            }
            for (const std::string& event : surface.take()) {
                ASSERT_TRUE(!event.starts_with("message ") ||
                            event == std::string("message ") + kTextLoss)
                    << "step " << step << ": " << event;
            }
            ASSERT_EQ(line.fault(), "") << "step " << step;
            ASSERT_EQ(findInconsistency(controller.state()), "") << "step " << step;
            ASSERT_EQ(controller.undoAvailable(), line.stepsDone() > 0) << "step " << step;
            ASSERT_EQ(controller.redoAvailable(), line.stepsUndone() > 0) << "step " << step;
            deepest = std::max(deepest, line.stepsDone());
        }
        undos += line.undosCompared;
        redos += line.redosCompared;
    }
    EXPECT_GT(undos, 3000);
    EXPECT_GT(redos, 500);
    EXPECT_GT(deepest, 100U) << "the walk must go far from the deal";
}

}  // namespace
}  // namespace tarvel
