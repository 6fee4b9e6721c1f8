// SPDX-License-Identifier: GPL-3.0-or-later
// The restarts of the search: how many positions each run from the start may enter.
#pragma once

#include <cstdint>

namespace tarvel {

// The search runs many times from the start, run `run` (counted from 1) entering at most this
// many positions: a unit times the Luby sequence 1, 1, 2, 1, 1, 2, 4, 1, 1, 2, ... Mostly
// short runs, each trying the steps in another order, with ever longer ones among them: short
// runs in different orders find the many wins that one fixed order walks past, and the longer
// ones give a win that lies deep the room to be found.
std::uint64_t runPositions(std::uint64_t run);

}  // namespace tarvel
