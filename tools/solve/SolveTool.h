// SPDX-License-Identifier: GPL-3.0-or-later
// tarvel-solve: solving one deal or a range of deals, and the deals as the game deals them.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "model/Table.h"

namespace tarvel {

// The game as the program deals it at start-up when the clock reads the deal's seed, as
// tarvel-replay's `start SEED` does, after the deal's New games. The random source is global:
// callers on several threads take turns.
GameState dealtGame(DealNumber deal);

// The whole command line after the program's name; writes the results, or the usage asked for
// by --help, to out, and an error with the usage to err. Returns the exit status: 0, 1 when the
// line cannot be written, or 2 for bad arguments.
int runSolveTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace tarvel
