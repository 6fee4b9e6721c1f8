// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of tarvel-solve: what it asks for, and the usage text for --help and bad
// arguments.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/DealNumber.h"
#include "solve/Solver.h"

namespace tarvel {

struct Options {
    bool help = false;        // --help: the usage, and nothing else
    bool range = false;       // --seeds rather than --seed
    DealNumber deal;          // --seed's
    std::uint32_t first = 0;  // --seeds'
    std::uint32_t last = 0;
    // For each deal: CPU time (--budget-ms), or positions without a time limit
    // (--budget-nodes), so that the verdict is the same on any machine.
    SolveLimits budget{std::chrono::milliseconds(1000), 0};
    std::optional<std::chrono::milliseconds> retry;
    unsigned jobs = 1;
    std::optional<std::string> linePath;
    bool checkLines = false;
};

// What is wrong with the arguments, in a sentence.
struct BadArguments {
    std::string what;
};

// The whole command line after the program's name. Throws BadArguments.
Options parseOptions(const std::vector<std::string>& arguments);

// The budget as the tool prints it: "1000 ms" or "200000 positions".
std::string budgetText(const SolveLimits& budget);

inline constexpr const char* kUsage =
    "usage: tarvel-solve --seed N [--budget-ms M | --budget-nodes P] [--line FILE]\n"
    "       tarvel-solve --seeds A-B [--budget-ms M | --budget-nodes P] [--retry-ms M]\n"
    "                    [--jobs J] [--check-lines]\n"
    "       tarvel-solve --help\n"
    "  N         a deal number, N or N/k: the deal of seed N, or the k-th New game after it\n"
    "            (N up to 4294967295, k up to 2147483647)\n"
    "  A, B      seeds from 0 to 4294967295, dealt as the game deals when its clock reads them\n"
    "  M         CPU milliseconds for one deal (default 1000)\n"
    "  P         positions for one deal, without a time limit: the same verdict on any machine\n"
    "  FILE      where to write the winning line, as a tarvel-replay script\n"
    "  J         deals solved side by side (default 1)\n"
    "  --retry-ms     solve the deals left undecided once more with this budget\n"
    "  --check-lines  replay every winning line through tarvel-replay's code\n";

}  // namespace tarvel
