// SPDX-License-Identifier: GPL-3.0-or-later
// Taking back the last move or deck action, once; or any earlier one from a record kept.
#pragma once

#include <array>
#include <cstdint>

#include "model/MessageSink.h"
#include "model/Table.h"

namespace tarvel {

// What taking back one step needs, as the step left it in the state. The state holds the
// record of the last step only; a caller that steps back through several keeps one per step.
// A gather also needs the Row as it found it, which is large and kept apart: see undoStep.
struct StepUndo {
    enum class Kind : std::uint8_t { Move, Feed, Gather };

    Kind kind = Kind::Move;
    // A move: the pile the card left, and the pile it went onto.
    PileRef movedFrom;
    PileRef movedTo;
    // A feed: the last Row pile it fed.
    std::int32_t lastRowDealt = kNone;
    // A gather: the passes left that it found, and the cards it took from each Row pile.
    std::int32_t passesBefore = 0;
    std::array<std::int32_t, kRowPiles> rowCountsBeforeGather{};
};

// The record the last move or deck action left in the state.
StepUndo lastStepUndo(const GameState& state);

// Takes back the step of the record, the state being as that step left it (or brought back
// to that by stepping back through the later steps). For a gather, rowBeforeGather is the Row
// as it found it, the state's rowBeforeGather right after the step; other steps do not read
// it and may pass null.
void undoStep(GameState& state, const StepUndo& record, const RowPiles* rowBeforeGather,
              MessageSink& messages);

// Only valid while the Undo command is available: right after a move or a deck action.
void undoLast(GameState& state, MessageSink& messages);

}  // namespace tarvel
