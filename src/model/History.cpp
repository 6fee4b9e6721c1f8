// SPDX-License-Identifier: GPL-3.0-or-later
// Undo without limit and redo.
#include "model/History.h"

namespace tarvel {

void History::stepTaken(const GameState& state) {
    remember(state);
    undone_.clear();
}

void History::remember(const GameState& state) {
    const StepUndo step = lastStepUndo(state);
    done_.push_back(step);
    if (step.kind == StepUndo::Kind::Gather) {
        gatheredRows_.push_back(state.rowBeforeGather);
    }
}

StepUndo History::undo(GameState& state, MessageSink& messages) {
    const StepUndo step = done_.back();
    done_.pop_back();
    if (step.kind == StepUndo::Kind::Gather) {
        undoStep(state, step, &gatheredRows_.back(), messages);
        gatheredRows_.pop_back();
    } else {
        undoStep(state, step, nullptr, messages);
    }
    undone_.push_back(step);
    return step;
}

// The state is as the step found it, so running it again leaves what it left the first time,
// its record in the state included.
StepUndo History::redo(GameState& state, PlayFeedback& window) {
    const StepUndo step = undone_.back();
    undone_.pop_back();
    if (step.kind == StepUndo::Kind::Move) {
        state.selection = step.movedFrom;
        performMove(state, step.movedTo.group, step.movedTo.pile, window);
    } else {
        deckAction(state, window);
    }
    remember(state);
    return done_.back();
}

void History::clear() {
    done_.clear();
    gatheredRows_.clear();
    undone_.clear();
}

}  // namespace tarvel
