// SPDX-License-Identifier: GPL-3.0-or-later
// Moves, deck actions and the end of the game.
#include "model/Play.h"

namespace tarvel {

namespace {

void gatherRow(GameState& state, MessageSink& messages) {
    // The counts and the Row itself are saved before the loop below clears the slots, since undo
    // needs the Row as it stood.
    for (std::int32_t k = 0; k < kRowPiles; ++k) {
        state.rowCountsBeforeGather[static_cast<std::size_t>(k)] = pileSize(state, Row, k);
    }
    state.rowBeforeGather = state.table[Row];
    for (std::int32_t k = kRowPiles - 1; k >= 0; --k) {
        for (Card& slot : pileOf(state, Row, k)) {
            if (slot.present) {
                // Clearing the mark leaves suit and rank in the slot, so it still names the card
                // to return.
                slot.present = false;
                state.deck.returnCard(slot, messages);
            }
        }
    }
    --state.passesLeft;
}

}  // namespace

void performMove(GameState& state, std::int32_t targetGroup, std::int32_t targetPile,
                 PlayFeedback& window) {
    const PileRef source = state.selection;
    const PileRef target{targetGroup, targetPile};
    moveTop(state, source.group, source.pile, target.group, target.pile, window);
    // Piles without a counter are passed over: a move from Row to Outer only adds 1 to the Outer
    // arm.
    adjustCrossCount(state, source, -1);
    adjustCrossCount(state, target, +1);

    window.drawFrame(source, FrameKind::Erase);
    state.frameKind = FrameKind::Chosen;
    window.drawFrame(target, FrameKind::Chosen);
    window.startFlash();

    // Named for the way back: undo takes the card from undoFrom, the target, to undoTo, the
    // source.
    state.undoTo = source;
    state.undoFrom = target;
    state.flashTarget = target;
    state.lastActionWasDeck = false;
    window.setUndoAvailable(true);
    window.paintTable();
}

bool deckAction(GameState& state, PlayFeedback& window) {
    state.lastActionWasDeck = true;
    window.setUndoAvailable(true);
    // Must be read before gatherRow lowers passesLeft. dealFromDeck compares the two and advances
    // lastRowDealt only while they are equal, so the deal after a gather leaves it alone.
    state.passesAtDeckAction = state.passesLeft;
    if (state.deck.hasCards()) {
        // Starts at -1 so that each card dealt raises it to the index of the Row pile just fed:
        // five cards end at 4.
        state.lastRowDealt = kNone;
    } else {
        gatherRow(state, window);
    }
    if (state.selection.group != kNone) {
        window.drawFrame(state.selection, FrameKind::Erase);
        state.selection.group = kNone;
    }
    // The gather that uses up the last pass ends here with the cards back in the deck. passesLeft
    // stays at 0, so another click shows the loss text again.
    if (state.passesLeft <= 0) {
        window.paintTable();
        window.showMessage(kTextLoss);
        return false;
    }
    // The passes left also limit the piles fed: with 3 left, only piles 0 to 2 get a card. Once
    // the deck runs out, dealFromDeck does nothing.
    for (std::int32_t k = 0; k < state.passesLeft && k < kRowPiles; ++k) {
        dealFromDeck(state, Row, k, window);
    }
    window.paintTable();
    return true;
}

bool allCardsOnFoundations(const GameState& state) {
    if (state.deck.hasCards()) {
        return false;
    }
    for (const std::int32_t group : {Inner, Outer, Store, Row}) {
        for (std::int32_t pile = 0; pile < kPilesPerGroup; ++pile) {
            if (hasCards(state, group, pile)) {
                return false;
            }
        }
    }
    return true;
}

bool checkForWin(GameState& state, PlayFeedback& window, std::uint32_t skipped) {
    if (!allCardsOnFoundations(state)) {
        return false;
    }
    // Shown before newDeal, while the state still holds the finished game.
    window.showMessage(kTextWin);
    newDeal(state, window, skipped);
    window.setUndoAvailable(false);
    window.paintTable();
    return true;
}

}  // namespace tarvel
