// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of tarvel-solve: what it asks for, and the usage text for bad arguments.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvel {

struct Options {
    bool range = false;  // --seeds rather than --seed
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    std::chrono::milliseconds budget{1000};  // CPU time for each deal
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

inline constexpr const char* kUsage =
    "usage: tarvel-solve --seed N [--budget-ms M] [--line FILE]\n"
    "       tarvel-solve --seeds A-B [--budget-ms M] [--retry-ms M] [--jobs J] [--check-lines]\n"
    "  N, A, B   seeds from 0 to 4294967295, dealt as the game deals when its clock reads them\n"
    "  M         CPU milliseconds for one deal (default 1000)\n"
    "  FILE      where to write the winning line, as a tarvel-replay script\n"
    "  J         deals solved side by side (default 1)\n"
    "  --retry-ms     solve the deals left undecided once more with this budget\n"
    "  --check-lines  replay every winning line through tarvel-replay's code\n";

}  // namespace tarvel
