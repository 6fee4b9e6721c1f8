// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics and their text.
#include "records/Statistics.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

namespace tarvel {

namespace {

// Counts games into tallies and carries the three tallies to text and back. Writing puts out a
// header and one line for each tally; parsing splits the text into lines, the lines into words and
// the words into numbers, and a failure at any of these stages rejects the whole text. Writer and
// parser share these names and one order of fields, so both must change together.
constexpr std::string_view kHeader = "tarvel-statistics 2";
constexpr std::string_view kFirstHeader = "tarvel-statistics 1";
constexpr std::string_view kShuffled = "shuffled";
constexpr std::string_view kChosen = "chosen";
constexpr std::string_view kAssisted = "assisted";
constexpr std::string_view kNoWin = "-";
// Far beyond any count a player reaches, and far from overflowing when added to.
constexpr std::int64_t kLargest = (std::int64_t{1} << 62) - 1;

// A tally of 5 played, 3 won, 2 lost, streak 1, longest 2 and a fastest win of 84 seconds under
// "chosen" becomes "chosen 5 3 2 1 2 84".
std::string tallyLine(std::string_view name, const Tally& tally) {
    std::string line(name);
    for (const std::int64_t count :
         {tally.played, tally.won, tally.lost, tally.streak, tally.longest}) {
        line += ' ' + std::to_string(count);
    }
    line += ' ';
    line += tally.fastestWin ? std::to_string(*tally.fastestWin) : std::string(kNoWin);
    return line + '\n';
}

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> found;
    std::size_t start = 0;
    // Running up to and including the size keeps a trailing blank visible as an empty last word.
    // Doubled blanks give empty words too, so stray spacing fails the later checks.
    while (start <= line.size()) {
        const std::size_t blank = std::min(line.find(' ', start), line.size());
        found.push_back(line.substr(start, blank - start));
        start = blank + 1;
    }
    return found;
}

std::optional<std::int64_t> count(std::string_view word) {
    std::int64_t value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // from_chars takes a minus sign and leading zeros, so "-0" and "007" are refused here: each
    // count has one spelling.
    if (word.empty() || word.front() == '-' || error != std::errc{} || stop != end ||
        value > kLargest || (word.size() > 1 && word.front() == '0')) {
        return std::nullopt;
    }
    return value;
}

// Won and lost make up the games played; the streak is part of the longest, which is part of
// the wins; a fastest win exists exactly when a game was won.
bool consistent(const Tally& tally) {
    // Parsed counts are at most 2^62 - 1, so this sum cannot overflow.
    return tally.won + tally.lost == tally.played && tally.streak <= tally.longest &&
           tally.longest <= tally.won && tally.fastestWin.has_value() == (tally.won > 0);
}

std::optional<Tally> parseTally(std::string_view line, std::string_view name) {
    const std::vector<std::string_view> parts = words(line);
    if (parts.size() != 7 || parts[0] != name) {
        return std::nullopt;
    }
    std::array<std::int64_t, 5> counts{};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const std::optional<std::int64_t> value = count(parts[i + 1]);
        if (!value) {
            return std::nullopt;
        }
        counts[i] = *value;
    }
    Tally tally{counts[0], counts[1], counts[2], counts[3], counts[4], std::nullopt};
    if (parts[6] != kNoWin) {
        tally.fastestWin = count(parts[6]);
        if (!tally.fastestWin) {
            return std::nullopt;
        }
    }
    return consistent(tally) ? std::optional(tally) : std::nullopt;
}

}  // namespace

void Tally::add(const GameResult& game) {
    // A full tally ignores the whole game, so won plus lost still equals played.
    if (played >= kLargest) {
        return;
    }
    ++played;
    if (!game.won) {
        ++lost;
        streak = 0;
        return;
    }
    ++won;
    longest = std::max(longest, ++streak);
    // The clamp keeps the time within what count() accepts; a negative one would make the written
    // text unreadable.
    const std::int64_t seconds = std::clamp<std::int64_t>(game.seconds, 0, kLargest);
    fastestWin = fastestWin ? std::min(*fastestWin, seconds) : seconds;
}

std::optional<std::int64_t> Tally::percentWon() const {
    if (played == 0) {
        return std::nullopt;
    }
    // Multiplying first keeps the fraction: 2 of 3 gives 200 / 3 = 66.
    return won * 100 / played;
}

std::string statisticsText(const Statistics& statistics) {
    return std::string(kHeader) + '\n' + tallyLine(kShuffled, statistics.shuffled) +
           tallyLine(kChosen, statistics.chosen) + tallyLine(kAssisted, statistics.assisted);
}

std::optional<Statistics> parseStatistics(std::string_view text) {
    // The closing newline guarantees at least one line for lines[0] and lets every find below
    // succeed.
    if (!text.ends_with('\n')) {
        return std::nullopt;
    }
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    const bool first = lines[0] == kFirstHeader;
    if (lines.size() != (first ? 3 : 4) || (!first && lines[0] != kHeader)) {
        return std::nullopt;
    }
    const std::optional<Tally> shuffled = parseTally(lines[1], kShuffled);
    const std::optional<Tally> chosen = parseTally(lines[2], kChosen);
    // A first-version text has no lines[3], so it must not be looked at.
    const std::optional<Tally> assisted =
        first ? std::optional(Tally{}) : parseTally(lines[3], kAssisted);
    if (!shuffled || !chosen || !assisted) {
        return std::nullopt;
    }
    return Statistics{*shuffled, *chosen, *assisted};
}

}  // namespace tarvel
