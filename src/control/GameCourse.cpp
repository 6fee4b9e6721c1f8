// SPDX-License-Identifier: GPL-3.0-or-later
// The course of the game in play.
#include "control/GameCourse.h"

namespace tarvel {

GameState GameCourse::positionBefore(std::size_t index) const {
    return positionAfter(start_, steps().first(std::min(index, steps_.size())));
}

void GameCourse::startHere() {
    steps_.clear();
    start_ = game_.state();
}

void GameCourse::backTo(std::size_t index) {
    if (index < steps_.size()) {
        steps_.resize(index);
    }
}

// Undo that goes back past the course's start (a kept game's, say) leaves it empty: the course
// starts again where undo leaves the game.
void GameCourse::undone(const StepUndo&) {
    if (steps_.empty()) {
        startHere();
        return;
    }
    steps_.pop_back();
}

void GameCourse::redone(const StepUndo& step, bool) {
    steps_.push_back(step.kind == StepUndo::Kind::Move ? Step::move(step.movedFrom, step.movedTo)
                                                       : Step::deck());
}

}  // namespace tarvel
