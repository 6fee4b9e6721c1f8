// SPDX-License-Identifier: GPL-3.0-or-later
// The solver: whether a dealt game can be won, with a winning line when it can.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "model/Table.h"
#include "solve/FreeDeckProver.h"
#include "solve/Steps.h"

namespace tarvel {

enum class Verdict {
    Winnable,     // a line that wins was found
    NotWinnable,  // the search went through every position the game can reach
    Undecided,    // a budget ran out first
};

struct SolveLimits {
    // CPU time of the calling thread.
    std::chrono::milliseconds time{1000};
    // Positions to expand; 0 for no limit.
    std::uint64_t nodes = 0;
    // Relaxed positions (FreeDeckProver.h) for the proof, before the search, that the game is
    // lost, and for the check of each new position for a dead end; 0 leaves either out. They
    // are not counted among the positions expanded.
    std::uint64_t proofPositions = 400'000;
    std::uint64_t deadEndPositions = 100;
    // The Row kept on its piles on the last pass makes each check dearer: on dealt games, whose
    // search spends most of its positions before the last pass, it wins no more deals for it.
    LastPassRow lastPassRow = LastPassRow::Open;
    // Set from another thread, the search stops as when a budget runs out. It is read as
    // often as the clock: every 1,024 positions, and as often during the proofs.
    const std::atomic<bool>* cancel = nullptr;
};

struct SolveResult {
    Verdict verdict = Verdict::Undecided;
    // For a winnable game: the steps from the given position until every card lies on the
    // foundations. The game announces the win at the click after the last step.
    Line line;
    // For an undecided game: the line to the position with the most cards on the foundations
    // that the search kept (dead ends left out), the first one found of those with as many;
    // the line the search was on when it stopped, if it kept no position past the start.
    Line promising;
    std::uint64_t nodes = 0;         // positions expanded
    std::uint64_t relaxedNodes = 0;  // relaxed positions entered by the proofs of losses
    double seconds = 0;              // CPU time of the calling thread
};

// How the search keeps its positions: as compact positions (CompactPosition.h), or as the
// model's own state played through the model's own functions, several times slower, kept as
// the reference the compact walk is checked against. Both make the same search, position for
// position.
enum class Positions { Compact, Model };

class PositionTable;

// One solver serves any number of solves in turn, reusing its memory. Solvers on different
// threads may run side by side: a solve touches nothing outside its solver and its arguments,
// not even the random source.
class Solver {
public:
    // The solver remembers up to `remembered` positions (rounded down to a power of two, at
    // least 4), 32 bytes each, and as many relaxed positions for its proofs of losses; when
    // either is full, it forgets some to make room.
    explicit Solver(std::size_t remembered = kDefaultRemembered,
                    Positions positions = Positions::Compact);
    ~Solver();
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    // Searches from the position as it stands; the selection is ignored.
    SolveResult solve(const GameState& start, const SolveLimits& limits = {});

    static constexpr std::size_t kDefaultRemembered = std::size_t{1} << 21;

private:
    std::unique_ptr<PositionTable> table_;
    std::unique_ptr<FreeDeckProver> prover_;
    Positions positions_;
};

}  // namespace tarvel
