// SPDX-License-Identifier: GPL-3.0-or-later
// A search within a budget in positions that another thread can stop.
#include "assist/Search.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace tarvel {

std::optional<SolveResult> searchWithin(const GameState& position, std::uint64_t budget,
                                        std::stop_token stop, std::size_t remembered) {
    std::atomic<bool> cancel{false};
    const std::stop_callback onStop(stop, [&cancel] { cancel = true; });
    SolveLimits limits;
    limits.time = std::chrono::milliseconds::max();
    // No budget at all would be no limit to the solver.
    limits.nodes = std::max<std::uint64_t>(budget, 1);
    limits.proofPositions = kAssistProofPositions;
    limits.lastPassRow = LastPassRow::OnPiles;
    limits.cancel = &cancel;
    SolveResult result = Solver(remembered).solve(position, limits);
    if (cancel) {
        return std::nullopt;
    }
    return result;
}

}  // namespace tarvel
