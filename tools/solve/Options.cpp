// SPDX-License-Identifier: GPL-3.0-or-later
// Reading tarvel-solve's command line.
#include "tools/solve/Options.h"

#include <charconv>
#include <limits>

namespace tarvel {

namespace {

// Turns the words of the command line into an Options in one left-to-right pass, then checks which
// of them may stand together. Each value goes through a small reader that returns it in its final
// type or throws BadArguments with a full sentence, so nothing half-read reaches the caller.
// Checks on combinations wait until the pass is over, since the options may come in any order.
constexpr unsigned kMaxJobs = 64;

// Reads the whole text as a decimal number within low and high, both included. from_chars takes no
// leading space or plus sign and reports overflow as an error, and the test on end refuses
// trailing characters such as the x of "12x".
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

// Accepts 1 to 86400000, a whole day; zero is refused.
std::chrono::milliseconds parseMilliseconds(const std::string& text, const std::string& name) {
    constexpr std::uint64_t kDay = 24 * 3600 * 1000;
    return std::chrono::milliseconds(parseNumber(text, 1, kDay, name));
}

// Goes through readDealNumber rather than parseNumber because a deal may also be written N/k.
DealNumber parseDeal(const std::string& text) {
    const DealNumberReading reading = readDealNumber(text);
    if (!reading.number) {
        throw BadArguments{"--seed wants a deal number, not: " + text + " (" +
                           dealNumberErrorText(reading.error) + ")"};
    }
    return *reading.number;
}

void parseSeeds(const std::string& name, const std::string& value, Options& options) {
    options.range = name == "--seeds";
    if (!options.range) {
        options.deal = parseDeal(value);
        return;
    }
    // Splits at the first dash: "5-9" gives 5 and 9. In "-5" the first half is empty and in
    // "1-2-3" the second is "2-3", and parseSeed refuses both.
    const std::size_t dash = value.find('-');
    if (dash == std::string::npos) {
        throw BadArguments{"--seeds wants a range A-B, not: " + value};
    }
    options.first = parseSeed(value.substr(0, dash));
    options.last = parseSeed(value.substr(dash + 1));
    // Equal ends pass, as a range of one deal. solveRange subtracts first from last unsigned and
    // relies on this order.
    if (options.first > options.last) {
        throw BadArguments{"the range " + value + " is empty"};
    }
}

}  // namespace

Options parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    bool seedGiven = false;
    bool jobsGiven = false;
    std::optional<std::string> budgetGiven;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Returns before the checks below, so --help needs no seed, but a bad argument ahead of it
        // still throws first.
        if (name == "--help") {
            options.help = true;
            return options;
        }
        if (name == "--check-lines") {
            options.checkLines = true;
            continue;
        }
        // Options without a value must be handled above this point; from here on the next word is
        // taken as the value.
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
            parseSeeds(name, value, options);
        } else if (name == "--budget-ms" || name == "--budget-nodes") {
            // Repeating the same budget option is allowed and the last one counts. Mixing the two
            // is refused, as each overwrites the whole budget.
            if (budgetGiven && *budgetGiven != name) {
                throw BadArguments{"give --budget-ms or --budget-nodes, not both"};
            }
            budgetGiven = name;
            if (name == "--budget-ms") {
                options.budget = {parseMilliseconds(value, name), 0};
            } else {
                // The largest duration leaves the count of positions as the limit. The count
                // starts at 1 because budgetText reads 0 as a budget in time.
                options.budget = {
                    std::chrono::milliseconds::max(),
                    parseNumber(value, 1, std::numeric_limits<std::uint64_t>::max(), name)};
            }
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
    // jobsGiven is needed because jobs is 1 by default, so `--jobs 1` would otherwise go unnoticed
    // beside --seed.
    if (!options.range && (options.retry || jobsGiven || options.checkLines)) {
        throw BadArguments{"--retry-ms, --jobs and --check-lines go with --seeds"};
    }
    return options;
}

std::string budgetText(const SolveLimits& budget) {
    if (budget.nodes != 0) {
        return std::to_string(budget.nodes) + " positions";
    }
    return std::to_string(budget.time.count()) + " ms";
}

}  // namespace tarvel
