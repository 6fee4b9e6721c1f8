// SPDX-License-Identifier: GPL-3.0-or-later
// tarvel-solve: solving one deal or a range of deals, the winning line as a replay script,
// and the summary of a range.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "model/Table.h"
#include "solve/Steps.h"

namespace tarvel {

// The game as the program deals it at start-up when the clock reads `seed`, as tarvel-replay's
// `start SEED` does. The random source is global: callers on several threads take turns.
GameState dealtGame(std::uint32_t seed);

// The line as a tarvel-replay script: `start SEED`, two clicks at the middle of the source's
// and the target's pictures for each move, a click at the middle of the deck for each deck
// step, and a last click on the bare table, at which the game announces the win.
std::string lineScript(std::uint32_t seed, const Line& line);

// Runs the script through tarvel-replay's own code. True when it runs to its end and the
// game's only message is the win text, shown at the last click.
bool scriptEndsInWin(const std::string& script);

// The whole command line after the program's name; writes the results to out and the usage
// or an error to err. Returns the exit status: 0, or 2 for bad arguments.
int runSolveTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace tarvel
