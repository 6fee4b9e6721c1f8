// SPDX-License-Identifier: GPL-3.0-or-later
// Pointer input, the frame flash, and the commands: the deals, Undo and Redo.
#include "control/TableController.h"

#include <utility>

#include "control/TableLayout.h"
#include "model/Rules.h"
#include "model/Undo.h"

namespace tarvel {

// Turns clicks, timer ticks and commands into changes of one GameState, draws them on the surface
// and then tells the observer. A click on a pile with cards, foundations aside, selects it; the
// next pile click moves, is refused or drops the selection, while the deck acts at once. Undo
// relies on the last step kept in the state or, when unlimited, on a History that must hear of
// each step through stepTaken and be cleared when the position is replaced. The constructor lays
// the deal first, then resets the selection, undo and flash fields, and reports nothing.
TableController::TableController(TableSurface& surface, DealNumber deal) : surface_(surface) {
    layDeal(state_, deal, *this);
    state_.selection.group = kNone;
    state_.undoTo = kNoPile;
    state_.undoFrom = kNoPile;
    state_.flashTarget = kNoPile;
    state_.lastActionWasDeck = false;
    state_.flashPhase = 1;
}

void TableController::pointerReleased(MouseButton button, std::int32_t x, std::int32_t y) {
    if (button != MouseButton::Right) {
        leftOrMiddleUp(x, y);
        return;
    }
    const bool selected = state_.selection.group != kNone;
    // paintTable draws the selection's frame with frameKind, so setting Erase and painting before
    // the selection is cleared removes the frame.
    state_.frameKind = FrameKind::Erase;
    paintTable();
    state_.selection.group = kNone;
    if (selected) {
        observer_->selectionDropped();
    } else {
        observer_->nothingSelected();
    }
}

void TableController::leftOrMiddleUp(std::int32_t x, std::int32_t y) {
    // A finished game is replaced before the click is interpreted, so the click then acts on the
    // new deal.
    checkForWin();
    if (inDeck(x, y)) {
        deckClicked();
        return;
    }
    const PileRef clicked = hitTest(x, y);
    if (clicked.group == kNone) {
        return;
    }
    // An empty pile or a foundation cannot start a selection; with nothing selected, a click there
    // goes on to pileClicked and is reported as nothing to take.
    if (state_.selection.group == kNone && hasCards(state_, clicked.group, clicked.pile) &&
        clicked.group != Foundation) {
        state_.selection = clicked;
        state_.frameKind = FrameKind::Chosen;
        drawFrame(clicked, FrameKind::Chosen);
        observer_->selected(clicked);
        return;
    }
    checkForWin();
    pileClicked(clicked);
}

void TableController::deckClicked() {
    // Both values are taken before deckAction changes the state. Gathering the row is recognised
    // by a spent pass: 4 falling to 3 means gathered, 4 staying 4 means cards were dealt to the
    // row.
    const std::int32_t passesBefore = state_.passesLeft;
    const bool selected = state_.selection.group != kNone;
    deckAction(state_, *this);
    stepTaken();
    observer_->deckUsed(state_.passesLeft < passesBefore, selected);
}

// A click on a pile that does not start a selection: a move or a refusal with a selection,
// which ends either way.
void TableController::pileClicked(PileRef clicked) {
    // A copy, because the observer is told of the source after the state's selection has been
    // cleared. The rule check and the move receive only the target, so the selection must stand
    // until they are done. A click on the selected pile itself just drops it.
    const PileRef selection = state_.selection;
    const bool moving = selection.group != kNone && clicked != selection;
    const bool legal = moving && isLegalMove(state_, clicked.group, clicked.pile);
    if (legal) {
        performMove(state_, clicked.group, clicked.pile, *this);
        stepTaken();
    } else if (moving) {
        showRefusal(clicked);
    }
    if (selection.group != kNone) {
        drawFrame(selection, FrameKind::Erase);
    }
    state_.selection.group = kNone;
    paintTable();
    if (legal) {
        observer_->moved(selection, clicked);
    } else if (moving) {
        observer_->refused(selection, clicked);
    } else if (selection.group != kNone) {
        observer_->selectionDropped();
    } else {
        observer_->nothingToTake(clicked);
    }
}

void TableController::checkForWin() {
    const std::uint32_t skipped = allCardsOnFoundations(state_) ? dealsToSkip() : 0;
    // The qualifier is needed: the member of the same name hides the free function.
    if (tarvel::checkForWin(state_, *this, skipped)) {
        forgetHistory();
        observer_->dealt();
    }
}

void TableController::showRefusal(PileRef target) {
    drawFrame(state_.selection, FrameKind::Erase);
    state_.frameKind = FrameKind::Refused;
    drawFrame(target, FrameKind::Refused);
    state_.flashTarget = target;
    startFlash();
}

// showRefusal has already drawn the frame, so three ticks erase it, draw it again and erase it for
// good. The last one stops the timer and returns to phase 1, ready for the next refusal.
void TableController::flashTick() {
    switch (state_.flashPhase) {
        case 1:
            drawFrame(state_.flashTarget, FrameKind::Erase);
            state_.flashPhase = 2;
            break;
        case 2:
            drawFrame(state_.flashTarget, state_.frameKind);
            state_.flashPhase = 3;
            break;
        case 3:
            drawFrame(state_.flashTarget, FrameKind::Erase);
            timerActive_ = false;
            surface_.setTimerActive(false);
            state_.flashPhase = 1;
            break;
        default:
            break;
    }
}

std::uint32_t TableController::dealsToSkip() {
    return dealSkipper_ ? dealSkipper_() : 0;
}

void TableController::newGame() {
    state_.frameKind = FrameKind::Erase;
    newDeal(state_, *this, dealsToSkip());
    afterDeal();
}

void TableController::restart() {
    state_.frameKind = FrameKind::Erase;
    dealAgain(state_, *this);
    afterDeal();
}

void TableController::chooseDeal(const DealShuffle& shuffled) {
    state_.frameKind = FrameKind::Erase;
    layDeal(state_, shuffled, *this);
    afterDeal();
}

// The callers set frameKind to Erase, so painting before the selection is cleared wipes a frame
// that still stands. The observer comes last and sees the fresh table.
void TableController::afterDeal() {
    setUndoAvailable(false);
    forgetHistory();
    paintTable();
    state_.undoFrom = kNoPile;
    state_.flashTarget = kNoPile;
    state_.selection = kNoPile;
    observer_->dealt();
}

void TableController::takeUp(GameState state, bool undoAvailable, bool unlimitedUndo,
                             History::Steps history) {
    // The history fits the mode it was recorded in, so that mode is adopted first. Switching back
    // through setUnlimitedUndo then converts the history to the mode this controller was in.
    const bool mode = unlimitedUndo_;
    state_ = std::move(state);
    unlimitedUndo_ = unlimitedUndo;
    history_ = unlimitedUndo ? History(std::move(history)) : History();
    setUndoAvailable(undoAvailable);
    showRedo();
    setUnlimitedUndo(mode);
}

void TableController::loadPosition(GameState position) {
    state_ = std::move(position);
    forgetHistory();
    // Unlimited undo has just lost its history and must be switched off. Single undo may stay,
    // since its step lies in the position itself.
    if (unlimitedUndo_ && undoAvailable_) {
        setUndoAvailable(false);
    }
}

void TableController::returnTo(GameState position) {
    state_ = std::move(position);
    state_.selection = kNoPile;
    state_.frameKind = FrameKind::Erase;
    state_.flashTarget = kNoPile;
    forgetHistory();
    setUndoAvailable(false);
    paintTable();
}

void TableController::undo() {
    if (!undoAvailable_) {
        return;
    }
    StepUndo step;
    if (unlimitedUndo_) {
        step = history_.undo(state_, *this);
    } else {
        // The description has to be read before undoLast takes the step out of the state.
        step = lastStepUndo(state_);
        undoLast(state_, *this);
    }
    cancelEmptiedSelection();
    paintTable();
    // With single undo the history is empty, so this turns Undo off after one use.
    setUndoAvailable(history_.canUndo());
    showRedo();
    observer_->undone(step);
}

// The step is taken as the player took it: the player's selection goes first, as a click on
// the deck drops it, and a move then ends as a move by clicks does.
void TableController::redo() {
    if (!redoAvailable_) {
        return;
    }
    const bool selected = state_.selection.group != kNone;
    if (selected) {
        drawFrame(state_.selection, FrameKind::Erase);
        state_.selection.group = kNone;
    }
    const StepUndo step = history_.redo(state_, *this);
    // Ends as pileClicked does: the source's frame is erased and the selection cleared before the
    // repaint, which would otherwise draw it again.
    if (step.kind == StepUndo::Kind::Move) {
        drawFrame(step.movedFrom, FrameKind::Erase);
        state_.selection.group = kNone;
        paintTable();
    }
    showRedo();
    observer_->redone(step, selected);
}

void TableController::setUnlimitedUndo(bool unlimited) {
    if (unlimited == unlimitedUndo_) {
        return;
    }
    unlimitedUndo_ = unlimited;
    if (unlimited) {
        // The one step that can still be undone becomes the first entry of the history.
        if (undoAvailable_) {
            history_.stepTaken(state_);
        }
        return;
    }
    // Must be read before the history is cleared. If steps wait to be redone, as after undoing one
    // of three, single undo cannot take over and is switched off.
    const bool lastStepRecorded = !history_.canRedo();
    forgetHistory();
    if (undoAvailable_ && !lastStepRecorded) {
        setUndoAvailable(false);
    }
}

void TableController::stepTaken() {
    if (unlimitedUndo_) {
        history_.stepTaken(state_);
        showRedo();
    }
}

void TableController::forgetHistory() {
    history_.clear();
    showRedo();
}

// The surface hears only of changes, so this may be called after anything that touches the
// history.
void TableController::showRedo() {
    if (history_.canRedo() != redoAvailable_) {
        redoAvailable_ = !redoAvailable_;
        surface_.setRedoAvailable(redoAvailable_);
    }
}

// Undo can take the only card of the selected pile (the player selected the pile the last
// move or deck action filled). An empty pile cannot be the source of a move, so the
// selection ends there, with its frame.
void TableController::cancelEmptiedSelection() {
    const PileRef selected = state_.selection;
    if (selected.group != kNone && !hasCards(state_, selected.group, selected.pile)) {
        drawFrame(selected, FrameKind::Erase);
        state_.selection.group = kNone;
    }
}

// The frame goes on after the table, over it. Callers that want none clear the selection first or
// set frameKind to Erase.
void TableController::paintTable() {
    surface_.paintTable(state_);
    if (state_.selection.group != kNone) {
        drawFrame(state_.selection, state_.frameKind);
    }
}

void TableController::showMessage(std::string_view text) {
    surface_.showMessage(text);
}

void TableController::drawFrame(PileRef pile, FrameKind kind) {
    surface_.drawFrame(pile, kind);
}

void TableController::startFlash() {
    // A refusal during a running flash must not start the timer twice.
    if (!timerActive_) {
        timerActive_ = true;
        surface_.setTimerActive(true);
    }
}

void TableController::setUndoAvailable(bool available) {
    undoAvailable_ = available;
    surface_.setUndoAvailable(available);
}

}  // namespace tarvel
