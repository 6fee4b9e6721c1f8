// SPDX-License-Identifier: GPL-3.0-or-later
// A winning line as a tarvel-replay script, and the check that the script wins the game.
#pragma once

#include <cstdint>
#include <string>

#include "model/DealNumber.h"
#include "solve/Steps.h"

namespace tarvel {

// The line as a tarvel-replay script: `start N` and a `new` for each of the deal's k New
// games, two clicks at the middle of the source's and the target's pictures for each move, a
// click at the middle of the deck for each deck step, and a last click on the bare table, at
// which the game announces the win.
std::string lineScript(DealNumber deal, const Line& line);

// Runs the script through tarvel-replay's own code. True when it runs to its end and the
// game's only message is the win text, shown at the last click.
bool scriptEndsInWin(const std::string& script);

}  // namespace tarvel
