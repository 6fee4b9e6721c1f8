// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of a game back to its deal, for undo without limit and redo.
#pragma once

#include <utility>
#include <vector>

#include "model/Play.h"
#include "model/Undo.h"

namespace tarvel {

// The steps taken since the deal, each with what taking it back needs, and the steps taken
// back since the last new one, which redo takes again by running them as they ran at first.
class History {
public:
    // What the history holds, for a game kept between runs.
    struct Steps {
        std::vector<StepUndo> done;
        // The Row that each gather among the steps done found, in their order.
        std::vector<RowPiles> gatheredRows;
        // The steps taken back, the last one first to be taken again.
        std::vector<StepUndo> undone;
    };

    History() = default;
    // The history as it was kept; the steps must lead from the deal to the game's state.
    explicit History(Steps steps)
        : done_(std::move(steps.done)),
          gatheredRows_(std::move(steps.gatheredRows)),
          undone_(std::move(steps.undone)) {}
    Steps steps() const { return {done_, gatheredRows_, undone_}; }

    // The move or deck action just taken, from the record it left in the state. What was taken
    // back before it is forgotten.
    void stepTaken(const GameState& state);
    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    // Takes back the last step, while there is one, and gives its record.
    StepUndo undo(GameState& state, MessageSink& messages);
    // Takes again the step last taken back, while there is one, and gives its record: a click
    // on the deck, or a move from its pile, which the move leaves selected as performMove does.
    StepUndo redo(GameState& state, PlayFeedback& window);
    void clear();

private:
    void remember(const GameState& state);

    std::vector<StepUndo> done_;
    // The Row that each gather among the steps done found, in their order: large, so kept
    // for the gathers alone.
    std::vector<RowPiles> gatheredRows_;
    std::vector<StepUndo> undone_;
};

}  // namespace tarvel
