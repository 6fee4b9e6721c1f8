// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of a range of solves: shares with their confidence intervals, and time quantiles.
#pragma once

#include <cstdint>
#include <vector>

namespace tarvel {

struct Interval {
    double low = 0;
    double high = 0;
};

// The Wilson score interval at 95 % for a share of `count` in `total` (total > 0). Unlike
// p ± 1.96 σ it stays inside [0, 1] and keeps its width at shares near 0, such as the share
// of deals left undecided.
Interval wilsonInterval(std::uint64_t count, std::uint64_t total);

// The q-quantile (0 < q <= 1) by the nearest rank: the smallest value that at least q of the
// values do not exceed. The values need not be sorted; there must be at least one.
double quantile(std::vector<double> values, double q);

}  // namespace tarvel
