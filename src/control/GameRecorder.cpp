// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics' view of the game in play.
#include "control/GameRecorder.h"

#include "model/Play.h"

namespace tarvel {

GameRecorder::GameRecorder(const TableController& game, std::function<std::int64_t()> clock,
                           std::function<void(const GameResult&)> ended)
    : game_(game), clock_(std::move(clock)), ended_(std::move(ended)) {}

void GameRecorder::stepTaken() {
    if (!progress_.started) {
        progress_.started = true;
        // Time runs from the first step, so looking at a fresh deal costs nothing.
        since_ = clock_();
    }
}

void GameRecorder::end(bool won) {
    // Each game is reported at most once, and not at all without a step: the deal after a win gets
    // here again and stops.
    if (!progress_.started || progress_.recorded) {
        return;
    }
    // Must come before `recorded` is set, since progress() adds the running time only until then.
    progress_ = progress();
    progress_.recorded = true;
    ended_({progress_.chosenByNumber, won, progress_.seconds, progress_.assisted});
}

void GameRecorder::moved(PileRef, PileRef) {
    stepTaken();
    if (allCardsOnFoundations(game_.state())) {
        end(true);
    }
}

// The loss text comes with the deck action that leaves no pass.
void GameRecorder::deckUsed(bool, bool) {
    stepTaken();
    if (game_.state().passesLeft <= 0) {
        end(false);
    }
}

void GameRecorder::redone(const StepUndo& step, bool selectionDropped) {
    if (step.kind == StepUndo::Kind::Move) {
        moved(step.movedFrom, step.movedTo);
    } else {
        // Replayed as an ordinary step, so a redo can end the game too.
        deckUsed(step.kind == StepUndo::Kind::Gather, selectionDropped);
    }
}

void GameRecorder::dealt() {
    // The old game is closed before its progress is overwritten.
    end(false);
    progress_ = GameProgress{.chosenByNumber = nextChosen_};
    // The choice holds for one deal.
    nextChosen_ = false;
}

void GameRecorder::helped() {
    progress_.assisted = true;
}

void GameRecorder::leave() {
    end(false);
}

GameProgress GameRecorder::progress() const {
    GameProgress now = progress_;
    if (now.started && !now.recorded) {
        now.seconds += clock_() - since_;
    }
    return now;
}

void GameRecorder::resume(const GameProgress& progress) {
    progress_ = progress;
    // Time spent away is left out: only the seconds already kept carry over.
    since_ = clock_();
}

}  // namespace tarvel
