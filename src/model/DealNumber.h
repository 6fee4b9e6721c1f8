// SPDX-License-Identifier: GPL-3.0-or-later
// A deal's number, "N/k": the seed N the random source started from and the count k of New
// games since, "N" alone for the seed's first deal; and the reading of one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvel {

struct DealNumber {
    std::uint32_t seed = 0;
    // New games since the seed, a win's deal among them: the deal is the seed's shuffle k + 1.
    std::uint32_t newGames = 0;

    // A seed alone names the first deal it gives.
    constexpr DealNumber(std::uint32_t seed = 0, std::uint32_t newGames = 0)
        : seed(seed), newGames(newGames) {}

    friend bool operator==(const DealNumber&, const DealNumber&) = default;
};

// The most New games a number may give. Playing on from a deal counts past it, but such a deal
// cannot be asked for again by its number.
inline constexpr std::uint32_t kMostNewGames = 2147483647;

enum class DealNumberError {
    None,
    NotANumber,       // anything but N or N/k in the digits 0 to 9
    SeedTooLarge,     // N beyond 4294967295
    TooManyNewGames,  // k beyond kMostNewGames
};

struct DealNumberReading {
    std::optional<DealNumber> number;  // none when the text names no deal
    DealNumberError error = DealNumberError::None;
};

// The text exactly, without blanks, signs or other digits than 0 to 9.
DealNumberReading readDealNumber(std::string_view text);
// "N/k", or "N" for k = 0.
std::string dealNumberText(DealNumber number);
// What is wrong, in English, for the command lines of the game and its tools: "N goes up to
// 4294967295".
std::string dealNumberErrorText(DealNumberError error);

}  // namespace tarvel
