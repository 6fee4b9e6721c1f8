// SPDX-License-Identifier: GPL-3.0-or-later
// The course of the game in play.
#include "control/GameCourse.h"

namespace tarvel {

void GameCourse::startHere() {
    steps_.clear();
    position_ = game_.state();
}

void GameCourse::backTo(std::size_t index) {
    if (index < steps_.size()) {
        position_ = steps_[index].before;
        steps_.resize(index);
    }
}

void GameCourse::undone(const StepUndo&) {
    if (!steps_.empty()) {
        steps_.pop_back();
    }
    position_ = game_.state();
}

void GameCourse::redone(const StepUndo& step, bool) {
    stepTaken(step.kind == StepUndo::Kind::Move ? Step::move(step.movedFrom, step.movedTo)
                                                : Step::deck());
}

void GameCourse::stepTaken(const Step& step) {
    steps_.push_back({position_, step});
    position_ = game_.state();
}

}  // namespace tarvel
