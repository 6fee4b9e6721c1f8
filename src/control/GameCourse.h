// SPDX-License-Identifier: GPL-3.0-or-later
// The course of the game in play: each step since the deal with the position it was taken in,
// whatever undo keeps, for finding where a lost game was lost.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "assist/Assistant.h"
#include "control/TableController.h"

namespace tarvel {

class GameCourse : public PlayObserver {
public:
    explicit GameCourse(const TableController& game) : game_(game), position_(game.state()) {}

    // The steps from the deal, or from the position the course last started at, to the
    // position in play.
    std::span<const PlayedStep> steps() const { return steps_; }
    const GameState& position() const { return position_; }
    // The course starts again at the position in play, which came from elsewhere (a kept
    // game, a position laid out).
    void startHere();
    // The game went back to the position in which the step `index` was taken.
    void backTo(std::size_t index);

    void moved(PileRef from, PileRef to) override { stepTaken(Step::move(from, to)); }
    void deckUsed(bool, bool) override { stepTaken(Step::deck()); }
    void undone(const StepUndo&) override;
    void redone(const StepUndo& step, bool) override;
    void dealt() override { startHere(); }

private:
    void stepTaken(const Step& step);

    const TableController& game_;
    std::vector<PlayedStep> steps_;
    GameState position_;
};

}  // namespace tarvel
