// SPDX-License-Identifier: GPL-3.0-or-later
// The player's statistics: games played, won and lost, the winning streaks and the fastest
// win, kept apart for the deals the game shuffled, those a player chose by number and the games
// played with help; and their text form in the statistics file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/GameProgress.h"

namespace tarvel {

struct Tally {
    std::int64_t played = 0;
    std::int64_t won = 0;
    std::int64_t lost = 0;
    std::int64_t streak = 0;                 // wins in a row up to the last game
    std::int64_t longest = 0;                // the longest such run
    std::optional<std::int64_t> fastestWin;  // seconds

    void add(const GameResult& game);
    // The share of the games won, in percent rounded down; none before the first game.
    std::optional<std::int64_t> percentWon() const;

    friend bool operator==(const Tally&, const Tally&) = default;
};

struct Statistics {
    Tally shuffled;  // deals the game shuffled, played alone
    Tally chosen;    // deals a player chose by number, played alone
    // Games with a hint, the computer's solution or a return to a position that can still be
    // won, however their deal came: help says more of a win than the deal's choice does. So each
    // game counts in one tally only, and a game with help neither lengthens nor breaks the
    // streaks of the games played alone.
    Tally assisted;

    void add(const GameResult& game) {
        (game.assisted ? assisted : game.chosenByNumber ? chosen : shuffled).add(game);
    }

    friend bool operator==(const Statistics&, const Statistics&) = default;
};

// The file's text: a first line naming the format and its version, then one line for each
// tally. Every count is a number that fits in 62 bits, and the counts agree with one another.
std::string statisticsText(const Statistics& statistics);
// None for a text that is not of that form, or whose counts contradict one another. A text of
// the first version, written before games with help were counted apart, has no line for them:
// all its games were played alone.
std::optional<Statistics> parseStatistics(std::string_view text);

}  // namespace tarvel
