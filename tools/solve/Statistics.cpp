// SPDX-License-Identifier: GPL-3.0-or-later
// Wilson intervals and nearest-rank quantiles.
#include "tools/solve/Statistics.h"

#include <algorithm>
#include <cmath>

namespace tarvel {

namespace {

// Works out the intervals and quantiles of the summary from plain numbers, keeping nothing between
// calls.
constexpr double kZ95 = 1.959963984540054;

}  // namespace

Interval wilsonInterval(std::uint64_t count, std::uint64_t total) {
    const double n = static_cast<double>(total);
    const double p = static_cast<double>(count) / n;
    const double z2 = kZ95 * kZ95;
    const double denominator = 1 + z2 / n;
    const double centre = (p + z2 / (2 * n)) / denominator;
    const double half = kZ95 / denominator * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
    // For a count of 0 centre and half are equal on paper, so rounding could leave the low end
    // just below 0; the clamps prevent that.
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

double quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(values.size())));
    // Ranks count from 1: ten values at 0.5 give rank 5, index 4.
    return values[std::max<std::size_t>(rank, 1) - 1];
}

}  // namespace tarvel
