// SPDX-License-Identifier: GPL-3.0-or-later
// The weights of the steps, and the order by weight, fixed or drawn.
#include "solve/StepOrder.h"

#include <cmath>

#include "solve/SmallSort.h"

namespace tarvel {

void StepOrder::startRun(std::uint64_t run) {
    draws_ = run * 0x9E3779B97F4A7C15ULL + 1;
    random_ = run > 1;
}

// How promising a step looks, from play: cards onto the foundations first, then cards off
// the Row before the next feed covers them and cards off the inner arms, which uncover
// others; then the other moves, the deck, and last a card passed between two outer arms
// without emptying one, which leaves both arms showing the cards they showed.
double StepOrder::weightOf(const Step& step, std::int32_t sourceSize) {
    if (step.kind == Step::Kind::Deck) {
        return 0.5;
    }
    if (step.to.group == Foundation) {
        return 30;
    }
    if (step.from.group == Row || step.from.group == Inner) {
        return 10;
    }
    if (step.from.group == Outer && step.to.group == Outer && sourceSize > 1) {
        return 0.3;
    }
    return 3;
}

// A drawn order gives each step the key u^(1 / weight) for a uniform u and sorts the keys,
// largest first: the order of drawing the steps one by one without putting them back, each
// with a chance in proportion to its weight. The log of the key sorts the same.
double StepOrder::keyOf(double weight) {
    return random_ ? std::log(uniform()) / weight : weight;
}

void StepOrder::sortInto(std::vector<Step>& ordered) {
    sortSmall(keyed_.begin(), keyed_.end(),
              [](const Keyed& a, const Keyed& b) { return a.key > b.key; });
    for (const Keyed& candidate : keyed_) {
        ordered.push_back(candidate.step);
    }
}

double StepOrder::uniform() {
    draws_ ^= draws_ << 13;
    draws_ ^= draws_ >> 7;
    draws_ ^= draws_ << 17;
    return static_cast<double>((draws_ >> 11) + 1) * 0x1.0p-53;
}

}  // namespace tarvel
