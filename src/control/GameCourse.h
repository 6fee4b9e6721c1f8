// SPDX-License-Identifier: GPL-3.0-or-later
// The course of the game in play: the position it started from and each step since, whatever
// undo keeps, for finding where a lost game was lost.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "assist/Assistant.h"
#include "control/TableController.h"

namespace tarvel {

// Only the steps are kept, not the positions: a position is some 40 KB, and a game may take
// thousands of steps. A position of the course is played out anew from the start.
class GameCourse : public PlayObserver {
public:
    explicit GameCourse(const TableController& game) : game_(game), start_(game.state()) {}

    const GameState& start() const { return start_; }
    // The steps from the start to the position in play.
    std::span<const Step> steps() const { return steps_; }
    // The position in which the step `index` was taken.
    GameState positionBefore(std::size_t index) const;
    // The course starts again at the position in play, which came from elsewhere (a deal, a
    // kept game, a position laid out).
    void startHere();
    // The game went back to the position in which the step `index` was taken.
    void backTo(std::size_t index);

    void moved(PileRef from, PileRef to) override { steps_.push_back(Step::move(from, to)); }
    void deckUsed(bool, bool) override { steps_.push_back(Step::deck()); }
    void undone(const StepUndo&) override;
    void redone(const StepUndo& step, bool) override;
    void dealt() override { startHere(); }

private:
    const TableController& game_;
    GameState start_;
    std::vector<Step> steps_;
};

}  // namespace tarvel
