// SPDX-License-Identifier: GPL-3.0-or-later
// Undo of a move, of a deck action that fed the Row, and of one that gathered it.
#include "model/Undo.h"

namespace tarvel {

namespace {

bool moveRecorded(const GameState& state) {
    // A deck action leaves the previous move's piles in place, so the flag has to be tested as
    // well as the piles.
    return !state.lastActionWasDeck && state.undoFrom.group != kNone &&
           state.undoFrom.pile != kNone && state.undoTo.group != kNone &&
           state.undoTo.pile != kNone;
}

void undoMove(GameState& state, const StepUndo& record, MessageSink& messages) {
    // The record describes the move as it was played, so its ends are swapped here. The counters
    // change just as in performMove, with the roles reversed.
    const PileRef from = record.movedTo;
    const PileRef to = record.movedFrom;
    moveTop(state, from.group, from.pile, to.group, to.pile, messages);
    adjustCrossCount(state, from, -1);
    adjustCrossCount(state, to, +1);
}

void returnRowTop(GameState& state, std::int32_t pile, MessageSink& messages) {
    state.deck.returnCard(topCard(state, Row, pile, false, messages), messages);
}

void undoFeed(GameState& state, const StepUndo& record, MessageSink& messages) {
    // A feed put at most one card on each pile, so the top of piles 0 to lastRowDealt is what it
    // dealt. With -1 nothing was dealt and the loop does not run.
    for (std::int32_t k = record.lastRowDealt; k >= 0; --k) {
        returnRowTop(state, k, messages);
    }
}

void undoGather(GameState& state, const StepUndo& record, const RowPiles& rowBeforeGather,
                MessageSink& messages) {
    for (std::int32_t k = 0; k < kRowPiles; ++k) {
        // Cards dealt after the gather must reach the deck before the Row is overwritten, or they
        // would be lost. With fewer than five passes some piles got none, and taking from those
        // would report an error.
        if (hasCards(state, Row, k)) {
            returnRowTop(state, k, messages);
        }
    }
    state.table[Row] = rowBeforeGather;
    // The gather began with an empty deck, so the deck now holds exactly the cards that the
    // restored Row shows. Taking as many as the saved counts add up to empties it again; which
    // card each call returns does not matter.
    for (const std::int32_t count : record.rowCountsBeforeGather) {
        for (std::int32_t i = 0; i < count; ++i) {
            state.deck.takeTop(messages);
        }
    }
    state.passesLeft = record.passesBefore;
}

}  // namespace

StepUndo lastStepUndo(const GameState& state) {
    StepUndo record;
    // Moves are tested first because the pass numbers still describe the last deck action, even
    // when a move followed it.
    if (moveRecorded(state)) {
        record.kind = StepUndo::Kind::Move;
        record.movedFrom = state.undoTo;
        record.movedTo = state.undoFrom;
    } else if (state.passesAtDeckAction == state.passesLeft) {
        record.kind = StepUndo::Kind::Feed;
        record.lastRowDealt = state.lastRowDealt;
    } else {
        record.kind = StepUndo::Kind::Gather;
        // The value from before the gather, one more than passesLeft now, so undoing gives the
        // pass back.
        record.passesBefore = state.passesAtDeckAction;
        record.rowCountsBeforeGather = state.rowCountsBeforeGather;
    }
    return record;
}

void undoStep(GameState& state, const StepUndo& record, const RowPiles* rowBeforeGather,
              MessageSink& messages) {
    switch (record.kind) {
        case StepUndo::Kind::Move:
            undoMove(state, record, messages);
            break;
        case StepUndo::Kind::Feed:
            undoFeed(state, record, messages);
            break;
        case StepUndo::Kind::Gather:
            // Only a gather reads the saved Row, so the pointer must not be null for this kind.
            undoGather(state, record, *rowBeforeGather, messages);
            break;
    }
}

void undoLast(GameState& state, MessageSink& messages) {
    undoStep(state, lastStepUndo(state), &state.rowBeforeGather, messages);
}

}  // namespace tarvel
