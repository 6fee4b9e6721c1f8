// SPDX-License-Identifier: GPL-3.0-or-later
// Making the position table and starting solves and runs on it.
#include "solve/PositionTable.h"

#include <algorithm>
#include <bit>

namespace tarvel {

PositionTable::PositionTable(std::size_t entries)
    : slots_(std::bit_floor(std::max(entries, kBucketSize))) {
    mask_ = slots_.size() / kBucketSize - 1;
}

void PositionTable::startSolve() {
    startRun();
    solveStart_ = run_;
}

void PositionTable::startRun() {
    // After 2^32 runs the numbers come round again: only then is the table cleared.
    if (++run_ == 0) {
        std::fill(slots_.begin(), slots_.end(), Slot{});
        run_ = solveStart_ = 1;
    }
}

}  // namespace tarvel
