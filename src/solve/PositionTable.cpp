// SPDX-License-Identifier: GPL-3.0-or-later
// Making the position table and starting solves and runs on it.
#include "solve/PositionTable.h"

#include <algorithm>
#include <bit>
#include <new>

namespace tarvel {

PositionTable::PositionTable(std::size_t entries)
    : size_(std::bit_floor(std::max(entries, kBucketSize))) {
    slots_.reset(static_cast<Slot*>(std::calloc(size_, sizeof(Slot))));
    if (!slots_) {
        throw std::bad_alloc();
    }
    mask_ = size_ / kBucketSize - 1;
}

void PositionTable::startSolve() {
    startRun();
    solveStart_ = run_;
}

void PositionTable::startRun() {
    // After 2^32 runs the numbers come round again: only then is the table cleared.
    if (++run_ == 0) {
        std::fill(slots_.get(), slots_.get() + size_, Slot{});
        run_ = solveStart_ = 1;
    }
}

}  // namespace tarvel
