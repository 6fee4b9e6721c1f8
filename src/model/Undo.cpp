// SPDX-License-Identifier: GPL-3.0-or-later
// Undo of a move, of a deck action that fed the Row, and of one that gathered it.
#include "model/Undo.h"

namespace tarvel {

namespace {

bool moveRecorded(const GameState& state) {
    return !state.lastActionWasDeck && state.undoFrom.group != kNone &&
           state.undoFrom.pile != kNone && state.undoTo.group != kNone &&
           state.undoTo.pile != kNone;
}

void undoMove(GameState& state, MessageSink& messages) {
    const PileRef from = state.undoFrom;
    const PileRef to = state.undoTo;
    moveTop(state, from.group, from.pile, to.group, to.pile, messages);
    adjustCrossCount(state, from, -1);
    adjustCrossCount(state, to, +1);
}

void returnRowTop(GameState& state, std::int32_t pile, MessageSink& messages) {
    state.deck.returnCard(topCard(state, Row, pile, false, messages), messages);
}

void undoFeed(GameState& state, MessageSink& messages) {
    for (std::int32_t k = state.lastRowDealt; k >= 0; --k) {
        returnRowTop(state, k, messages);
    }
}

void undoGather(GameState& state, MessageSink& messages) {
    for (std::int32_t k = 0; k < kRowPiles; ++k) {
        if (hasCards(state, Row, k)) {
            returnRowTop(state, k, messages);
        }
    }
    state.table[Row] = state.rowBeforeGather;
    for (const std::int32_t count : state.rowCountsBeforeGather) {
        for (std::int32_t i = 0; i < count; ++i) {
            state.deck.takeTop(messages);
        }
    }
    state.passesLeft = state.passesAtDeckAction;
}

}  // namespace

void undoLast(GameState& state, MessageSink& messages) {
    if (moveRecorded(state)) {
        undoMove(state, messages);
    } else if (state.passesAtDeckAction == state.passesLeft) {
        undoFeed(state, messages);
    } else {
        undoGather(state, messages);
    }
}

}  // namespace tarvel
