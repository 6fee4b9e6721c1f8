// SPDX-License-Identifier: GPL-3.0-or-later
// Deal numbers read and written.
#include "model/DealNumber.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace tarvel {

namespace {

// Empty text fails too, which is how "/3" and "5/" come to be refused.
bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits as a number up to `most`; none beyond it, however many digits there are.
std::optional<std::uint32_t> boundedNumber(std::string_view digits, std::uint32_t most) {
    std::uint64_t value = 0;
    // A value past 64 bits comes back as an error. A smaller one is compared with `most` while
    // still 64 bits wide, so 4294967296 is refused rather than narrowed to 0.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || value > most) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace

DealNumberReading readDealNumber(std::string_view text) {
    // Only the first slash splits: "1/2/3" leaves "2/3" as the count, which fails the digit check.
    // Without a slash, substr takes the whole text as the seed and the count reads as 0.
    const std::size_t slash = text.find('/');
    const std::string_view seedDigits = text.substr(0, slash);
    const std::string_view countDigits =
        slash == std::string_view::npos ? std::string_view("0") : text.substr(slash + 1);
    // Checked before the bounds, so that an empty result from boundedNumber can only mean a number
    // too large.
    if (!allDigits(seedDigits) || !allDigits(countDigits)) {
        return {std::nullopt, DealNumberError::NotANumber};
    }
    const std::optional<std::uint32_t> seed =
        boundedNumber(seedDigits, std::numeric_limits<std::uint32_t>::max());
    // The seed is judged first, so text with both numbers too large reports the seed.
    if (!seed) {
        return {std::nullopt, DealNumberError::SeedTooLarge};
    }
    const std::optional<std::uint32_t> newGames = boundedNumber(countDigits, kMostNewGames);
    if (!newGames) {
        return {std::nullopt, DealNumberError::TooManyNewGames};
    }
    return {DealNumber(*seed, *newGames), DealNumberError::None};
}

std::string dealNumberText(DealNumber number) {
    std::string text = std::to_string(number.seed);
    // "5/0" and "5" read as the same deal, and both are written back as "5".
    if (number.newGames != 0) {
        text += '/' + std::to_string(number.newGames);
    }
    return text;
}

std::string dealNumberErrorText(DealNumberError error) {
    switch (error) {
        case DealNumberError::None:
            break;
        case DealNumberError::NotANumber:
            return "a deal number is N or N/k, in the digits 0 to 9";
        case DealNumberError::SeedTooLarge:
            return "N goes up to " + std::to_string(std::numeric_limits<std::uint32_t>::max());
        case DealNumberError::TooManyNewGames:
            return "k goes up to " + std::to_string(kMostNewGames);
    }
    // Reached for None, which gives an empty text.
    return {};
}

}  // namespace tarvel
