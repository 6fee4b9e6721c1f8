// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the positions a search has entered, kept apart from the search as a chess
// engine keeps its transposition table. The solver keeps the game's positions in one, the
// free-deck prover its relaxed positions in another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "solve/PositionKey.h"

namespace tarvel {

// What the search knows of the positions it has entered, in buckets of four. A position is
// either on the current run's stack (on the current line, or left but not yet known to be
// lost: it can reach a position further up the line) with the number the run gave it, or
// known to be lost for good. Entries carry the number of the run that wrote them: a run
// ignores another run's stack, and a solve ignores everything an earlier solve wrote, so
// that neither has to clear the table. A full bucket forgets first what is ignored, then a
// lost position, and only last a position on the stack. Forgetting only costs work: a
// forgotten position is entered again.
class PositionTable {
public:
    enum class Mark { New, Lost, OnStack };

    // Room for `entries` positions, rounded down to a power of two, at least one bucket.
    explicit PositionTable(std::size_t entries);

    // Everything written so far is ignored from now on.
    void startSolve();
    // The stack of the run before is ignored from now on; what it found lost is kept.
    void startRun();

    // What is known of the position. A new one is put on the stack with the given number;
    // for one on the stack, `number` becomes the number it was given.
    Mark enter(const PositionKey& key, std::uint32_t& number) {
        Slot* bucket = bucketOf(key);
        Slot* victim = &bucket[0];
        for (std::size_t i = 0; i < kBucketSize; ++i) {
            Slot& slot = bucket[i];
            if (worth(slot) > 0 && slot.high == key.high && slot.low == key.low) {
                if ((slot.flags & kLost) != 0) {
                    return Mark::Lost;
                }
                number = slot.number;
                return Mark::OnStack;
            }
            if (worth(slot) < worth(*victim)) {
                victim = &slot;
            }
        }
        *victim = Slot{key.high, key.low, run_, number, kOnStack};
        return Mark::New;
    }

    void markLost(const PositionKey& key) {
        Slot* bucket = bucketOf(key);
        for (std::size_t i = 0; i < kBucketSize; ++i) {
            Slot& slot = bucket[i];
            if (worth(slot) > 0 && slot.high == key.high && slot.low == key.low) {
                slot.flags = kLost;
                return;
            }
        }
    }

private:
    // Four slots side by side: a look-up reads one stretch of 128 bytes, and a full bucket
    // has a choice of what to forget.
    static constexpr std::size_t kBucketSize = 4;
    static constexpr std::uint16_t kOnStack = 1;
    static constexpr std::uint16_t kLost = 2;

    // The whole 128-bit key is kept, not a part of it with the rest implied by the bucket:
    // two different positions are then taken for one only when their keys are equal, a
    // chance of 2^-128 per pair, far below anything worth counting over every position any
    // number of solves can meet. The run number is what lets runs and solves start without
    // clearing the table; the position's number on the run's stack is what the search
    // compares to learn which positions are lost. 32 bytes, so that the default table of
    // 2^21 entries takes 64 MiB.
    struct Slot {
        std::uint64_t high = 0;
        std::uint64_t low = 0;
        std::uint32_t run = 0;
        std::uint32_t number = 0;
        std::uint16_t flags = 0;
    };
    static_assert(sizeof(Slot) == 32);

    // 0: to be ignored; 1: lost; 2: on this run's stack.
    int worth(const Slot& slot) const {
        if (slot.run < solveStart_ || slot.flags == 0) {
            return 0;
        }
        if ((slot.flags & kLost) != 0) {
            return 1;
        }
        return slot.run == run_ ? 2 : 0;
    }

    Slot* bucketOf(const PositionKey& key) { return &slots_[(key.high & mask_) * kBucketSize]; }

    struct Free {
        void operator()(Slot* slots) const { std::free(slots); }
    };

    // From calloc, whose large blocks are the system's pages, zero until first written: a
    // table costs nothing to make, and a search pays only for the pages it uses.
    std::unique_ptr<Slot[], Free> slots_;
    std::size_t size_ = 0;
    std::uint64_t mask_ = 0;
    std::uint32_t run_ = 0;
    std::uint32_t solveStart_ = 0;
};

}  // namespace tarvel
