// SPDX-License-Identifier: GPL-3.0-or-later
// The positions a game went through from its deal, step by step, which undo and redo must
// give back, kept by watching the controller's reports.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ModelFixtures.h"
#include "control/TableController.h"

namespace tarvel::test {

// After every undo and redo it compares the position with the one of its place on the line;
// a new step cuts the line there, a new deal starts a new one.
class PositionLine : public PlayObserver {
public:
    explicit PositionLine(const TableController& game) : game_(game) { dealt(); }

    void moved(PileRef, PileRef) override { stepTaken(); }
    void deckUsed(bool, bool) override { stepTaken(); }
    void undone(const StepUndo&) override {
        if (done_ == 0) {
            fail("an undo went back past the deal");
            return;
        }
        compare(--done_, "undo");
        ++undosCompared;
    }
    void redone(const StepUndo&, bool) override {
        if (done_ + 1 == positions_.size()) {
            fail("a redo went past the last step");
            return;
        }
        compare(++done_, "redo");
        ++redosCompared;
    }
    void dealt() override {
        positions_ = {positionOf(game_.state())};
        done_ = 0;
    }

    // Steps taken and not taken back since the deal, and those taken back that redo can take.
    std::size_t stepsDone() const { return done_; }
    std::size_t stepsUndone() const { return positions_.size() - 1 - done_; }
    // The first fault seen, or nothing.
    const std::string& fault() const { return fault_; }

    std::int64_t undosCompared = 0;
    std::int64_t redosCompared = 0;

private:
    void stepTaken() {
        positions_.resize(done_ + 1);
        positions_.push_back(positionOf(game_.state()));
        ++done_;
    }
    void compare(std::size_t step, const char* what) {
        if (positionOf(game_.state()) != positions_[step]) {
            fail(std::string(what) + " did not give the position after step " +
                 std::to_string(step) + " of the deal");
        }
    }
    void fail(const std::string& what) {
        if (fault_.empty()) {
            fault_ = what;
        }
    }

    const TableController& game_;
    std::vector<Position> positions_;
    std::size_t done_ = 0;
    std::string fault_;
};

}  // namespace tarvel::test
