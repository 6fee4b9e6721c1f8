// SPDX-License-Identifier: GPL-3.0-or-later
// What tarvel-solve prints: a solve in a line, each deal of a range, and the range's summary.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "solve/Solver.h"
#include "tools/solve/Options.h"

namespace tarvel {

// What a range learnt of one deal.
struct Outcome {
    SolveResult first;
    std::optional<SolveResult> retried;  // with --retry-ms, for a deal left undecided
    bool greedyWon = false;
    std::optional<bool> lineWins;  // with --check-lines, for a deal won

    Verdict verdict() const { return retried ? retried->verdict : first.verdict; }
};

// "winnable, 153 nodes, 0.001 s".
std::string describe(const SolveResult& result);

// The deal's line of a range: "seed S: " and its solves, the greedy player's result and the
// check of its line.
void printOutcome(std::uint32_t seed, const Outcome& outcome, const Options& options,
                  std::ostream& out);

// The shares of the verdicts with their 95 % intervals, before and after the retry, the
// greedy player's share, and the solve times.
void printSummary(const std::vector<Outcome>& outcomes, const Options& options, std::ostream& out);

}  // namespace tarvel
