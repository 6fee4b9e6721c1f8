// SPDX-License-Identifier: GPL-3.0-or-later
// The hint's latency on positions of real play (played-positions.txt): every position asked
// once, each with a fresh assistant as the game's Hint command asks it, at a few budgets; the
// median, the 95th percentile and the slowest, and the share decided within the budget.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <vector>

#include "assist/Assistant.h"
#include "tools/solve/PlayedGames.h"

namespace tarvel {
namespace {

const std::vector<GameState>& playedPositions() {
    static const std::vector<GameState> positions = [] {
        std::ifstream text(TARVEL_PLAYED_POSITIONS);
        PlayedPositions read = readPlayedPositions(text);
        return read.error || read.positions.empty() ? std::vector<GameState>{}
                                                    : std::move(read.positions);
    }();
    return positions;
}

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[index];
}

// Milliseconds of CPU time of the asking thread (what a shared machine leaves steady) and of
// the wall clock, per position.
void BM_HintOnPlayedPositions(benchmark::State& bench) {
    const std::vector<GameState>& positions = playedPositions();
    if (positions.empty()) {
        bench.SkipWithError("cannot read " TARVEL_PLAYED_POSITIONS);
        return;
    }
    const auto budget = static_cast<std::uint64_t>(bench.range(0));
    std::vector<double> cpu;
    std::vector<double> wall;
    int winnable = 0;
    int lost = 0;
    for (auto _ : bench) {
        cpu.clear();
        wall.clear();
        winnable = lost = 0;
        for (const GameState& position : positions) {
            const double cpuStart = threadSeconds();
            const auto wallStart = std::chrono::steady_clock::now();
            const std::optional<Hint> hint = Assistant().hint(position, budget);
            wall.push_back(std::chrono::duration<double, std::milli>(
                               std::chrono::steady_clock::now() - wallStart)
                               .count());
            cpu.push_back((threadSeconds() - cpuStart) * 1e3);
            winnable += hint->verdict == Verdict::Winnable ? 1 : 0;
            lost += hint->verdict == Verdict::NotWinnable ? 1 : 0;
        }
    }
    const auto count = static_cast<double>(positions.size());
    bench.counters["positions"] = count;
    bench.counters["winnable_%"] = 100.0 * winnable / count;
    bench.counters["lost_%"] = 100.0 * lost / count;
    bench.counters["decided_%"] = 100.0 * (winnable + lost) / count;
    bench.counters["cpu_median_ms"] = percentile(cpu, 0.5);
    bench.counters["cpu_p95_ms"] = percentile(cpu, 0.95);
    bench.counters["cpu_max_ms"] = percentile(cpu, 1.0);
    bench.counters["wall_median_ms"] = percentile(wall, 0.5);
    bench.counters["wall_p95_ms"] = percentile(wall, 0.95);
}
BENCHMARK(BM_HintOnPlayedPositions)
    ->Arg(50'000)
    ->Arg(60'000)
    ->Arg(75'000)
    ->Arg(100'000)
    ->Arg(150'000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tarvel

BENCHMARK_MAIN();
