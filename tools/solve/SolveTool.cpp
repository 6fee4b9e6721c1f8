// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of tarvel-solve, its two modes and the script of a winning line.
#include "tools/solve/SolveTool.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <fstream>
#include <iomanip>
#include <limits>
#include <mutex>
#include <optional>
#include <ostream>
#include <sstream>
#include <thread>

#include "control/EventRecorder.h"
#include "control/TableController.h"
#include "control/TableLayout.h"
#include "solve/Greedy.h"
#include "solve/Solver.h"
#include "tools/replay/Replay.h"
#include "tools/solve/Statistics.h"

namespace tarvel {

namespace {

constexpr const char* kUsage =
    "usage: tarvel-solve --seed N [--budget-ms M] [--line FILE]\n"
    "       tarvel-solve --seeds A-B [--budget-ms M] [--retry-ms M] [--jobs J] [--check-lines]\n"
    "  N, A, B   seeds from 0 to 4294967295, dealt as the game deals when its clock reads them\n"
    "  M         CPU milliseconds for one deal (default 1000)\n"
    "  FILE      where to write the winning line, as a tarvel-replay script\n"
    "  J         deals solved side by side (default 1)\n"
    "  --retry-ms     solve the deals left undecided once more with this budget\n"
    "  --check-lines  replay every winning line through tarvel-replay's code\n";

constexpr unsigned kMaxJobs = 64;
// Well inside the picture: the picture's edges do not all count as hits.
constexpr Point kPictureMiddle{kCardWidth / 2, kCardHeight / 2};
// On the table, but on no pile and not on the deck.
constexpr Point kBareTable{650, 100};

// The random source is the game's one global: dealing and replaying take turns.
std::mutex gRandomSourceTurn;

struct Options {
    bool range = false;
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    std::chrono::milliseconds budget{1000};
    std::optional<std::chrono::milliseconds> retry;
    unsigned jobs = 1;
    std::optional<std::string> linePath;
    bool checkLines = false;
};

struct BadArguments {
    std::string what;
};

std::uint64_t parseNumber(const std::string& text, std::uint64_t low, std::uint64_t high,
                          const std::string& name) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        throw BadArguments{name + " must be a number from " + std::to_string(low) + " to " +
                           std::to_string(high) + ", not: " + text};
    }
    return value;
}

std::uint32_t parseSeed(const std::string& text) {
    return static_cast<std::uint32_t>(
        parseNumber(text, 0, std::numeric_limits<std::uint32_t>::max(), "a seed"));
}

std::chrono::milliseconds parseMilliseconds(const std::string& text, const std::string& name) {
    constexpr std::uint64_t kDay = 24 * 3600 * 1000;
    return std::chrono::milliseconds(parseNumber(text, 1, kDay, name));
}

Options parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    bool seedGiven = false;
    bool jobsGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--check-lines") {
            options.checkLines = true;
            continue;
        }
        if (i + 1 == arguments.size()) {
            throw BadArguments{name.starts_with("--") ? name + " needs a value"
                                                      : "unknown argument: " + name};
        }
        const std::string& value = arguments[++i];
        if (name == "--seed" || name == "--seeds") {
            if (seedGiven) {
                throw BadArguments{"give one --seed or one --seeds"};
            }
            seedGiven = true;
            options.range = name == "--seeds";
            if (!options.range) {
                options.first = options.last = parseSeed(value);
                continue;
            }
            const std::size_t dash = value.find('-');
            if (dash == std::string::npos) {
                throw BadArguments{"--seeds wants a range A-B, not: " + value};
            }
            options.first = parseSeed(value.substr(0, dash));
            options.last = parseSeed(value.substr(dash + 1));
            if (options.first > options.last) {
                throw BadArguments{"the range " + value + " is empty"};
            }
        } else if (name == "--budget-ms") {
            options.budget = parseMilliseconds(value, name);
        } else if (name == "--retry-ms") {
            options.retry = parseMilliseconds(value, name);
        } else if (name == "--jobs") {
            options.jobs = static_cast<unsigned>(parseNumber(value, 1, kMaxJobs, name));
            jobsGiven = true;
        } else if (name == "--line") {
            options.linePath = value;
        } else {
            throw BadArguments{"unknown argument: " + name};
        }
    }
    if (!seedGiven) {
        throw BadArguments{"give --seed N or --seeds A-B"};
    }
    if (options.range && options.linePath) {
        throw BadArguments{"--line goes with --seed"};
    }
    if (!options.range && (options.retry || jobsGiven || options.checkLines)) {
        throw BadArguments{"--retry-ms, --jobs and --check-lines go with --seeds"};
    }
    return options;
}

const char* verdictText(Verdict verdict) {
    switch (verdict) {
        case Verdict::Winnable:
            return "winnable";
        case Verdict::NotWinnable:
            return "not winnable";
        case Verdict::Undecided:
            break;
    }
    return "undecided";
}

std::string describe(const SolveResult& result) {
    std::ostringstream text;
    text << verdictText(result.verdict) << ", " << result.nodes << " nodes, " << std::fixed
         << std::setprecision(3) << result.seconds << " s";
    return text.str();
}

void clickAt(std::ostream& script, Point origin, Point offset) {
    script << "click " << origin.x + offset.x << ' ' << origin.y + offset.y << " left\n";
}

int solveOne(const Options& options, std::ostream& out, std::ostream& err) {
    Solver solver;
    const SolveResult result = solver.solve(dealtGame(options.first), {options.budget});
    out << "seed " << options.first << ": " << describe(result) << '\n';
    if (!options.linePath) {
        return 0;
    }
    if (result.verdict != Verdict::Winnable) {
        out << "no winning line to write\n";
        return 0;
    }
    std::ofstream file(*options.linePath);
    file << lineScript(options.first, result.line);
    file.close();
    if (!file) {
        err << "cannot write " << *options.linePath << '\n';
        return 1;
    }
    out << "winning line of " << result.line.size() << " steps written to " << *options.linePath
        << '\n';
    return 0;
}

struct Outcome {
    SolveResult first;
    std::optional<SolveResult> retried;
    bool greedyWon = false;
    std::optional<bool> lineWins;

    Verdict verdict() const { return retried ? retried->verdict : first.verdict; }
};

Outcome solveSeed(Solver& solver, const Options& options, std::uint32_t seed) {
    GameState game;
    {
        const std::lock_guard turn(gRandomSourceTurn);
        game = dealtGame(seed);
    }
    Outcome outcome;
    outcome.first = solver.solve(game, {options.budget});
    if (outcome.first.verdict == Verdict::Undecided && options.retry) {
        outcome.retried = solver.solve(game, {*options.retry});
    }
    outcome.greedyWon = greedyWins(game);
    const SolveResult& final = outcome.retried ? *outcome.retried : outcome.first;
    if (options.checkLines && final.verdict == Verdict::Winnable) {
        const std::string script = lineScript(seed, final.line);
        const std::lock_guard turn(gRandomSourceTurn);
        outcome.lineWins = scriptEndsInWin(script);
    }
    return outcome;
}

void printOutcome(std::uint32_t seed, const Outcome& outcome, const Options& options,
                  std::ostream& out) {
    out << "seed " << seed << ": " << describe(outcome.first);
    if (outcome.retried) {
        out << "; at " << options.retry->count() << " ms: " << describe(*outcome.retried);
    }
    out << "; greedy " << (outcome.greedyWon ? "won" : "lost");
    if (outcome.lineWins) {
        out << "; line " << (*outcome.lineWins ? "wins" : "FAILS");
    }
    out << '\n';
}

void printShare(const char* what, std::uint64_t count, std::uint64_t total, std::ostream& out) {
    const Interval interval = wilsonInterval(count, total);
    out << "  " << std::left << std::setw(14) << what << std::right << std::setw(7) << count
        << std::fixed << std::setprecision(2) << std::setw(8) << 100.0 * count / total
        << " %   95 % CI " << 100 * interval.low << " - " << 100 * interval.high << " %\n";
}

void printVerdictShares(const std::vector<Verdict>& verdicts, std::ostream& out) {
    const std::uint64_t total = verdicts.size();
    for (const Verdict verdict : {Verdict::Winnable, Verdict::NotWinnable, Verdict::Undecided}) {
        printShare(
            verdictText(verdict),
            static_cast<std::uint64_t>(std::count(verdicts.begin(), verdicts.end(), verdict)),
            total, out);
    }
}

void printSummary(const std::vector<Outcome>& outcomes, const Options& options, std::ostream& out) {
    const std::uint64_t total = outcomes.size();
    out << "\nseeds " << options.first << "-" << options.last << ": " << total << " deals, "
        << options.budget.count() << " ms each, " << options.jobs
        << (options.jobs == 1 ? " job" : " jobs") << '\n';
    std::vector<Verdict> verdicts;
    std::vector<double> seconds;
    std::uint64_t greedyWon = 0;
    std::uint64_t retried = 0;
    std::uint64_t linesChecked = 0;
    std::uint64_t linesWon = 0;
    for (const Outcome& outcome : outcomes) {
        verdicts.push_back(outcome.first.verdict);
        seconds.push_back(outcome.first.seconds);
        greedyWon += outcome.greedyWon ? 1 : 0;
        retried += outcome.retried ? 1 : 0;
        linesChecked += outcome.lineWins ? 1 : 0;
        linesWon += outcome.lineWins.value_or(false) ? 1 : 0;
    }
    out << "at " << options.budget.count() << " ms:\n";
    printVerdictShares(verdicts, out);
    if (options.retry) {
        std::vector<Verdict> final;
        for (const Outcome& outcome : outcomes) {
            final.push_back(outcome.verdict());
        }
        out << "after solving the " << retried << " undecided again at " << options.retry->count()
            << " ms:\n";
        printVerdictShares(final, out);
    }
    out << "greedy player:\n";
    printShare("won", greedyWon, total, out);
    out << std::setprecision(4) << "time at " << options.budget.count() << " ms: median "
        << quantile(seconds, 0.5) << " s, 99th percentile " << quantile(seconds, 0.99)
        << " s, most " << quantile(seconds, 1.0) << " s\n";
    std::vector<double> decided;
    for (const Outcome& outcome : outcomes) {
        if (outcome.first.verdict != Verdict::Undecided) {
            decided.push_back(outcome.first.seconds);
        }
    }
    if (!decided.empty()) {
        out << "deals decided at " << options.budget.count() << " ms: " << decided.size()
            << ", their time: median " << quantile(decided, 0.5) << " s, 99th percentile "
            << quantile(decided, 0.99) << " s\n";
    }
    const double bounds[] = {0.001, 0.01, 0.1, 1.0, 10.0};
    out << "time distribution at " << options.budget.count() << " ms:";
    double below = 0;
    for (const double bound : bounds) {
        out << "  " << below << "-" << bound
            << " s: " << std::count_if(seconds.begin(), seconds.end(), [&](double s) {
                   return s >= below && s < bound;
               });
        below = bound;
    }
    out << "  over " << below << " s: "
        << std::count_if(seconds.begin(), seconds.end(), [&](double s) { return s >= below; })
        << '\n';
    if (options.checkLines) {
        out << "winning lines replayed: " << linesWon << " of " << linesChecked
            << " end in the win\n";
    }
}

int solveRange(const Options& options, std::ostream& out) {
    const std::uint64_t total = std::uint64_t{options.last} - options.first + 1;
    std::vector<std::optional<Outcome>> outcomes(total);
    std::atomic<std::uint64_t> nextSeed{0};
    std::mutex printing;
    std::uint64_t nextToPrint = 0;
    auto work = [&] {
        Solver solver;
        for (std::uint64_t i = nextSeed++; i < total; i = nextSeed++) {
            const auto seed = static_cast<std::uint32_t>(options.first + i);
            Outcome outcome = solveSeed(solver, options, seed);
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
    for (unsigned j = 1; j < options.jobs; ++j) {
        workers.emplace_back(work);
    }
    work();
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

GameState dealtGame(std::uint32_t seed) {
    EventRecorder window;
    const TableController game(window, seed);
    return game.state();
}

std::string lineScript(std::uint32_t seed, const Line& line) {
    std::ostringstream script;
    script << "# A winning line found by tarvel-solve: " << line.size() << " steps.\n";
    script << "start " << seed << '\n';
    for (const Step& step : line) {
        if (step.kind == Step::Kind::Deck) {
            clickAt(script, kDeckOrigin, kPictureMiddle);
        } else {
            clickAt(script, *pileOrigin(step.from), kPictureMiddle);
            clickAt(script, *pileOrigin(step.to), kPictureMiddle);
        }
    }
    script << "# Every card lies on the foundations: the next click announces the win.\n";
    clickAt(script, kBareTable, {});
    return script.str();
}

bool scriptEndsInWin(const std::string& script) {
    // A dump before the last click marks where that click's output begins.
    const std::size_t lastLine = script.rfind('\n', script.size() - 2) + 1;
    std::istringstream in(script.substr(0, lastLine) + "dump\n" + script.substr(lastLine));
    std::ostringstream out;
    std::ostringstream err;
    if (runReplay(in, out, err) != 0) {
        return false;
    }
    const std::string printed = out.str();
    const std::string endOfDump = "\nend\n";
    const std::size_t dumpEnd = printed.rfind(endOfDump);
    if (dumpEnd == std::string::npos) {
        return false;
    }
    const std::size_t lastClick = dumpEnd + endOfDump.size();
    const std::string win = std::string("message ") + kTextWin + '\n';
    return printed.find("message ") == lastClick &&
           printed.compare(lastClick, win.size(), win) == 0 &&
           printed.find("message ", lastClick + 1) == std::string::npos;
}

int runSolveTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    Options options;
    try {
        options = parseOptions(arguments);
    } catch (const BadArguments& bad) {
        err << "tarvel-solve: " << bad.what << '\n' << kUsage;
        return 2;
    }
    return options.range ? solveRange(options, out) : solveOne(options, out, err);
}

}  // namespace tarvel
