// SPDX-License-Identifier: GPL-3.0-or-later
// The two modes of tarvel-solve: one deal with its winning line, and a range of deals solved
// side by side.
#include "tools/solve/SolveTool.h"

#include <atomic>
#include <fstream>
#include <mutex>
#include <optional>
#include <ostream>
#include <thread>

#include "control/EventRecorder.h"
#include "control/TableController.h"
#include "solve/Greedy.h"
#include "solve/Solver.h"
#include "tools/solve/LineScript.h"
#include "tools/solve/Options.h"
#include "tools/solve/Report.h"

namespace tarvel {

namespace {

// The random source is the game's one global: dealing and replaying take turns.
std::mutex gRandomSourceTurn;

// Returns 0 whatever the verdict; only a failed write gives 1. It takes no turn at the random
// source, as no workers run in this mode.
int solveOne(const Options& options, std::ostream& out, std::ostream& err) {
    Solver solver;
    const SolveResult result = solver.solve(dealtGame(options.deal), options.budget);
    out << "seed " << dealNumberText(options.deal) << ": " << describe(result) << '\n';
    if (!options.linePath) {
        return 0;
    }
    // Returns before the file is opened, so an existing file at that path keeps its contents.
    if (result.verdict != Verdict::Winnable) {
        out << "no winning line to write\n";
        return 0;
    }
    std::ofstream file(*options.linePath);
    file << lineScript(options.deal, result.line);
    // Closing flushes the buffer, so the test after it also catches a write that fails only then.
    // A failed open shows up there as well.
    file.close();
    if (!file) {
        err << "cannot write " << *options.linePath << '\n';
        return 1;
    }
    out << "winning line of " << result.line.size() << " steps written to " << *options.linePath
        << '\n';
    return 0;
}

// Holds the random source only while dealing and while replaying. The long part, solving, runs
// outside the lock; otherwise the workers would wait for one another.
Outcome solveSeed(Solver& solver, const Options& options, std::uint32_t seed) {
    GameState game;
    {
        const std::lock_guard turn(gRandomSourceTurn);
        game = dealtGame(seed);
    }
    Outcome outcome;
    outcome.first = solver.solve(game, options.budget);
    if (outcome.first.verdict == Verdict::Undecided && options.retry) {
        // Solves again from the same dealt position, with the retry time in place of the first
        // budget, not added to it.
        outcome.retried = solver.solve(game, {*options.retry});
    }
    outcome.greedyWon = greedyWins(game);
    // The same choice as Outcome::verdict, so a line found only by the retry is checked too.
    const SolveResult& final = outcome.retried ? *outcome.retried : outcome.first;
    if (options.checkLines && final.verdict == Verdict::Winnable) {
        const std::string script = lineScript(seed, final.line);
        const std::lock_guard turn(gRandomSourceTurn);
        outcome.lineWins = scriptEndsInWin(script);
    }
    return outcome;
}

int solveRange(const Options& options, std::ostream& out) {
    // Widened before the sum: the range 0-4294967295 has 4294967296 deals, which would wrap to 0
    // in 32 bits.
    const std::uint64_t total = std::uint64_t{options.last} - options.first + 1;
    std::vector<std::optional<Outcome>> outcomes(total);
    std::atomic<std::uint64_t> nextSeed{0};
    std::mutex printing;
    std::uint64_t nextToPrint = 0;
    auto work = [&] {
        // One for each worker, so no solver is shared between threads.
        Solver solver;
        // The atomic increment hands out each index once, and a worker held up by a hard deal does
        // not stop the others from taking the next ones.
        for (std::uint64_t i = nextSeed++; i < total; i = nextSeed++) {
            const auto seed = static_cast<std::uint32_t>(options.first + i);
            Outcome outcome = solveSeed(solver, options, seed);
            // Guards outcomes, nextToPrint and out together. If seed 11 of 10-12 finishes first,
            // it is stored and nothing is printed; the worker that brings seed 10 then prints
            // both.
            const std::lock_guard lock(printing);
            outcomes[i] = std::move(outcome);
            // Lines come out in the order of the seeds, each as soon as those before it are done.
            for (; nextToPrint < total && outcomes[nextToPrint]; ++nextToPrint) {
                printOutcome(static_cast<std::uint32_t>(options.first + nextToPrint),
                             *outcomes[nextToPrint], options, out);
            }
            out.flush();
        }
    };
    std::vector<std::thread> workers;
    // Counts from 1 because the calling thread works as well; with one job no thread is started.
    for (unsigned j = 1; j < options.jobs; ++j) {
        workers.emplace_back(work);
    }
    work();
    // Once all are joined, outcomes can be read without the lock, and every entry is filled
    // because each index below total was handed out and stored.
    for (std::thread& worker : workers) {
        worker.join();
    }
    std::vector<Outcome> done;
    for (std::optional<Outcome>& outcome : outcomes) {
        done.push_back(std::move(*outcome));
    }
    printSummary(done, options, out);
    return 0;
}

}  // namespace

// The recorder is declared first so that it outlives the controller using it. The state is
// returned by value and so outlives both.
GameState dealtGame(DealNumber deal) {
    EventRecorder window;
    const TableController game(window, deal);
    return game.state();
}

int runSolveTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    Options options;
    try {
        options = parseOptions(arguments);
    } catch (const BadArguments& bad) {
        err << "tarvel-solve: " << bad.what << '\n' << kUsage;
        return 2;
    }
    if (options.help) {
        out << kUsage;
        return 0;
    }
    return options.range ? solveRange(options, out) : solveOne(options, out, err);
}

}  // namespace tarvel
