// SPDX-License-Identifier: GPL-3.0-or-later
// The order in which the search tries the steps of a position, and the random draws of it.
#pragma once

#include <cstdint>
#include <vector>

#include "model/Table.h"
#include "solve/Steps.h"

namespace tarvel {

// The first run of a solve tries a position's steps in the order of a weight that guesses
// which is likeliest to win; later runs draw the order at random, heavier steps likelier
// first, so that each run walks the positions in another order.
class StepOrder {
public:
    // Run `run` of a solve, counted from 1. Its draws start from the run's number, so that a
    // solve is the same every time it is given the same budget in positions, and it touches
    // no random source outside the solver.
    void startRun(std::uint64_t run);

    // Appends the steps of the position to `ordered`, in the order to try them.
    template <PositionView P>
    void arrange(const P& position, const std::vector<Step>& steps, std::vector<Step>& ordered) {
        keyed_.clear();
        for (const Step& step : steps) {
            const std::int32_t sourceSize =
                step.kind == Step::Kind::Move ? position.size(step.from) : 0;
            keyed_.push_back({keyOf(weightOf(step, sourceSize)), step});
        }
        sortInto(ordered);
    }

private:
    // How promising a step looks; a move's source holds sourceSize cards.
    static double weightOf(const Step& step, std::int32_t sourceSize);
    // The sort key of a step of that weight, drawn in the later runs.
    double keyOf(double weight);
    // Appends the steps in keyed_ to `ordered`, largest key first.
    void sortInto(std::vector<Step>& ordered);

    struct Keyed {
        double key;
        Step step;
    };

    // xorshift64: uniform in (0, 1].
    double uniform();

    std::uint64_t draws_ = 0;
    bool random_ = false;
    std::vector<Keyed> keyed_;
};

}  // namespace tarvel
