// SPDX-License-Identifier: GPL-3.0-or-later
// What the statistics know of a game: how far the game in play has come, and how a game ended.
#pragma once

#include <cstdint>

namespace tarvel {

// The game in play, for the statistics: a game counts once it has had a step.
struct GameProgress {
    bool started = false;   // it has had a step
    bool recorded = false;  // its end is counted already (a win, or the loss text)
    bool chosenByNumber = false;
    std::int64_t seconds = 0;  // of play before this run of the program
    // It had a hint, the computer's solution or a return to a position that can still be won;
    // asking for help does not start a game, and a new deal starts without it.
    bool assisted = false;
};

// How one game ended: with the win, or otherwise with the loss text, New game, another deal,
// the deal laid out again, or leaving the program.
struct GameResult {
    bool chosenByNumber = false;
    bool won = false;
    std::int64_t seconds = 0;  // from the game's first step to its end
    bool assisted = false;
};

}  // namespace tarvel
