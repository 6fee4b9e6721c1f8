// SPDX-License-Identifier: GPL-3.0-or-later
// The solver as the assist layer runs it: within a budget in positions, cancellable, its
// memory held only while it searches.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stop_token>

#include "model/Table.h"
#include "solve/Solver.h"

namespace tarvel {

// Positions the solver remembers while the assist layer searches, and as many relaxed ones for
// its proofs: 2 × 8 MiB, room for a few times the hint's budget without forgetting much. Larger
// tables decide no more positions of real play and make a hint slower, each page a first fault
// and each look-up a miss of the cache (bench/README.md).
inline constexpr std::size_t kAssistRemembered = std::size_t{1} << 18;

// Relaxed positions for the proof, before the search, that the position is lost: a quarter of
// the solver's default, which on positions of real play decides two in three hundred fewer and
// keeps the proof from taking most of a second (bench/README.md).
inline constexpr std::uint64_t kAssistProofPositions = 100'000;

// Searches the position within `budget` positions (at least one), with no time limit, so that
// the answer is the same on any machine. Nothing when `stop` was asked to stop before the
// search ended, whatever the search had found. The solver's tables are made for the search
// and given back after it.
std::optional<SolveResult> searchWithin(const GameState& position, std::uint64_t budget,
                                        std::stop_token stop,
                                        std::size_t remembered = kAssistRemembered);

}  // namespace tarvel
