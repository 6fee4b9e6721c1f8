// SPDX-License-Identifier: GPL-3.0-or-later
// Positions of real play as a line of text each: a deal's seed and the steps taken from it;
// and random legal play, which makes them.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "model/Table.h"
#include "solve/Steps.h"

namespace tarvel {

// A game as played from a deal: the deal's seed (dealtGame) and the steps taken, in order.
struct PlayedGame {
    std::uint32_t seed = 0;
    Line steps;
};

// "SEED STEP STEP ...": a click on the deck is `d`, a move `GP-GP`, the group and the pile of
// its source, then those of its target ("02-13": inner arm 2 onto foundation 3).
std::string playedGameLine(const PlayedGame& game);

// The position each line of the text leads to, in order; blank lines and lines starting with
// `#` are skipped. Every step must be one the game allows where it is taken: otherwise the
// error, "line N: ...", and no positions.
struct PlayedPositions {
    std::vector<GameState> positions;
    std::optional<std::string> error;
};
PlayedPositions readPlayedPositions(std::istream& text);

// The steps a player may take in the position: every move the rules allow, between any two
// piles, then the click on the deck unless it can only use up a pass or end the game.
Line legalSteps(const GameState& state);

// Plays up to `steps` steps from the deal, each drawn evenly from those the game allows.
PlayedGame playAtRandom(std::uint32_t seed, int steps, std::mt19937& random);

}  // namespace tarvel
