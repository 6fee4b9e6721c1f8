// SPDX-License-Identifier: GPL-3.0-or-later
// The Luby sequence of the restarts.
#include "solve/Restarts.h"

namespace tarvel {

namespace {

constexpr std::uint64_t kRunUnit = 300;

// Needs i of at least 1: zero would never leave the loop.
std::uint64_t luby(std::uint64_t i) {
    for (;;) {
        std::uint64_t k = 1;
        while ((std::uint64_t{1} << k) - 1 < i) {
            ++k;
        }
        if (i == (std::uint64_t{1} << k) - 1) {
            return std::uint64_t{1} << (k - 1);
        }
        // Past the last complete block the sequence repeats from its start: 6 becomes 3, which
        // ends a block and gives 2.
        i -= (std::uint64_t{1} << (k - 1)) - 1;
    }
}

}  // namespace

std::uint64_t runPositions(std::uint64_t run) {
    return luby(run) * kRunUnit;
}

}  // namespace tarvel
