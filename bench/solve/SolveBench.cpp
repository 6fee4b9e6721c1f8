// SPDX-License-Identifier: GPL-3.0-or-later
// What solving costs: positions searched per second on a deal the solver cannot settle
// quickly, and the time to a winning line on deals it wins at once.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "solve/Solver.h"
#include "tools/solve/SolveTool.h"

namespace tarvel {
namespace {

// Seed 1 stays undecided after ten seconds, so a budget in positions always runs out: every
// iteration searches exactly that many. The search alone, over either way of keeping the
// positions (the same search, position for position), and then with the check of every new
// position for a dead end that the solver makes (the proof before the search left out: on
// this deal it runs to its budget of relaxed positions and would be most of the time).
constexpr SolveLimits kSearchAlone{std::chrono::minutes(1), 50000, 0, 0};
constexpr SolveLimits kWithDeadEnds{std::chrono::minutes(1), 50000, 0, 100};

void BM_SearchRate(benchmark::State& bench, Positions positions, const SolveLimits& limits) {
    const GameState start = dealtGame(1);
    Solver solver(Solver::kDefaultRemembered, positions);
    std::uint64_t nodes = 0;
    for (auto _ : bench) {
        const SolveResult result = solver.solve(start, limits);
        nodes += result.nodes;
        benchmark::DoNotOptimize(result.verdict);
    }
    bench.counters["positions/s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_SearchRate, model, Positions::Model, kSearchAlone)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchRate, compact, Positions::Compact, kSearchAlone)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchRate, compact_with_dead_ends, Positions::Compact, kWithDeadEnds)
    ->Unit(benchmark::kMillisecond);

void BM_WinningLine(benchmark::State& bench) {
    const GameState start = dealtGame(static_cast<std::uint32_t>(bench.range(0)));
    Solver solver;
    for (auto _ : bench) {
        const SolveResult result = solver.solve(start);
        if (result.verdict != Verdict::Winnable) {
            bench.SkipWithError("the deal was not won");
            break;
        }
        benchmark::DoNotOptimize(result.line.data());
    }
}
BENCHMARK(BM_WinningLine)->Arg(8)->Arg(16)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvel

BENCHMARK_MAIN();
