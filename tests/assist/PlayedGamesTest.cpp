// SPDX-License-Identifier: GPL-3.0-or-later
// Positions of real play as text: written and read back, and the errors of a bad line.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "ModelFixtures.h"
#include "tools/solve/PlayedGames.h"
#include "tools/solve/SolveTool.h"

namespace tarvel {
namespace {

// Plays two games at random, writes each as a line, and compares the position read from that line
// with the one reached by replaying the recorded steps on a fresh deal. The comment line and the
// blank line at the top must yield no position, or the counts would differ. Seed 4000000000 lies
// above the signed 32-bit maximum of 2147483647, so it also has to survive as an unsigned number.
TEST(PlayedGames, ReadBackToThePositionsPlayed) {
    std::mt19937 random(7);
    std::string text = "# positions\n\n";
    std::vector<GameState> played;
    for (const std::uint32_t seed : {3U, 4000000000U}) {
        const PlayedGame game = playAtRandom(seed, 150, random);
        // A game that stopped after a few steps would make the comparison worth little.
        ASSERT_GT(game.steps.size(), 100U);
        text += playedGameLine(game) + '\n';
        GameState position = dealtGame(seed);
        SilentFeedback window;
        for (const Step& step : game.steps) {
            takeStep(position, step, window);
        }
        played.push_back(position);
    }
    std::istringstream in(text);
    const PlayedPositions read = readPlayedPositions(in);
    ASSERT_EQ(read.error, std::nullopt);
    ASSERT_EQ(read.positions.size(), played.size());
    for (std::size_t i = 0; i < played.size(); ++i) {
        EXPECT_EQ(test::positionOf(read.positions[i]), test::positionOf(played[i]));
    }
}

TEST(PlayedGames, WriteMovesAsPilesAndTheDeckAsD) {
    const PlayedGame game{
        17,
        {Step::deck(), Step::move({Row, 4}, {Store, 0}), Step::move({Inner, 0}, {Foundation, 3})}};
    // A pile is its group's digit and then its index: Row 4 is 44, Store 0 is 30, Inner 0 is 00
    // and Foundation 3 is 13.
    EXPECT_EQ(playedGameLine(game), "17 d 44-30 00-13");
}

TEST(PlayedGames, ABadLineIsNamedAndGivesNoPositions) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Seed 0 deals the spades Ace on inner arm 0, and nothing yet onto a foundation.
    const Case cases[] = {
        {"0 d\nx d\n", "line 2: the seed is not a number from 0 to 4294967295: x"},
        {"4294967296\n", "line 1: the seed is not a number from 0 to 4294967295: 4294967296"},
        {"0 d 00-1\n", "step 2 is neither d nor GP-GP: 00-1"},
        {"0 00-55\n", "step 1 is neither d nor GP-GP: 00-55"},
        {"0 00+30\n", "step 1 is neither d nor GP-GP: 00+30"},
        {"0 00-30 00-30\n", "step 2 is not allowed: 00-30"},
        {"0 10-30\n", "step 1 is not allowed: 10-30"},
        {"0 00-00\n", "step 1 is not allowed: 00-00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::istringstream in(c.text);
        const PlayedPositions read = readPlayedPositions(in);
        ASSERT_TRUE(read.error);
        // Only the end is compared, so text in front of the part listed is allowed.
        EXPECT_TRUE(read.error->ends_with(c.error)) << *read.error;
        // The first case has a good line before the bad one, and even that line gives no position.
        EXPECT_TRUE(read.positions.empty());
    }
}

}  // namespace
}  // namespace tarvel
