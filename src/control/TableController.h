// SPDX-License-Identifier: GPL-3.0-or-later
// The game behind the main window: pointer input, the flash of a pile frame, the deals (New
// game, the deal again, a deal by its number), Undo and Redo. It owns the game state and
// reaches the window only through a TableSurface.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "control/TableSurface.h"
#include "model/Deal.h"
#include "model/History.h"
#include "model/Play.h"
#include "model/Undo.h"

namespace tarvel {

enum class MouseButton { Left, Middle, Right };

// What came of each step of play, told once the step is over, for those who put it into words.
// Each report may read the game as the step left it; every one does nothing unless overridden.
class PlayObserver {
public:
    virtual ~PlayObserver() = default;
    virtual void selected(PileRef) {}
    // A selection ended without a move: the right button, Esc, or its own pile again.
    virtual void selectionDropped() {}
    // The right button or Esc with nothing selected.
    virtual void nothingSelected() {}
    // An empty pile or a foundation was clicked with nothing selected: nothing to take.
    virtual void nothingToTake(PileRef) {}
    virtual void moved(PileRef, PileRef) {}
    // The move from the first pile to the second was refused; the game is as it was.
    virtual void refused(PileRef, PileRef) {}
    // A click on the deck: whether it gathered the Row (using up a pass), and whether it
    // dropped a selection.
    virtual void deckUsed(bool, bool) {}
    // The step of the record was taken back.
    virtual void undone(const StepUndo&) {}
    // The step of the record was taken again; whether that dropped a selection.
    virtual void redone(const StepUndo&, bool) {}
    // A new deal lies on the table: New game, the deal after a win, the deal laid out again, or
    // one chosen by its number.
    virtual void dealt() {}
};

class TableController : private PlayFeedback {
public:
    // Lays the deal (a seed alone: its first deal, as the game deals at start) and sets the
    // selection, undo and flash as a new window has them. Nothing is shown yet: Undo starts
    // unavailable, one step at a time, and the timer off.
    TableController(TableSurface& surface, DealNumber deal);

    TableController(const TableController&) = delete;
    TableController& operator=(const TableController&) = delete;

    // From now on each step is reported to the observer, which outlives the controller or is
    // replaced before it goes; null for none.
    void setObserver(PlayObserver* observer) { observer_ = observer ? observer : &silent_; }

    // How many deals New game and the deal after a win pass over before the one they lay (the
    // winnable deals' choice); none while it is empty.
    void setDealSkipper(std::function<std::uint32_t()> skipper) {
        dealSkipper_ = std::move(skipper);
    }

    void pointerReleased(MouseButton button, std::int32_t x, std::int32_t y);
    void flashTick();
    void newGame();
    // The deal on the table laid out again as it was dealt; the random source, and so every
    // later deal, stays as it was.
    void restart();
    // The deal whose shuffles have all run; later New games go on from it.
    void chooseDeal(const DealShuffle& shuffled);
    // Does nothing while Undo is unavailable.
    void undo();
    // Does nothing while Redo is unavailable, which it always is while undo takes one step.
    void redo();
    // Undo back to the deal, and redo; or, as at start, one step. The step that one-step undo
    // could take back begins the history; leaving the history keeps that one step while
    // nothing is taken back, the state's own record then being the last step's.
    void setUnlimitedUndo(bool unlimited);
    // The whole table with the selection frame; the window's repaint runs it too.
    void paintTable() override;

    const GameState& state() const { return state_; }
    // A game kept between runs taken up again: its state, its Undo and its history as they
    // were kept (the history, and Redo, only if undo then had no limit), in the mode of undo
    // this controller is in. Nothing is drawn until the next repaint.
    void takeUp(GameState state, bool undoAvailable, bool unlimitedUndo, History::Steps history);
    History::Steps historySteps() const { return history_.steps(); }
    // Play goes on from a position laid out elsewhere (tests and tools lay out positions);
    // nothing is drawn until the next repaint. The history starts from it.
    void loadPosition(GameState position);
    // The game goes back to a position it passed through, drawn at once: nothing selected and
    // nothing to undo, as after a deal, the observer told nothing.
    void returnTo(GameState position);
    bool undoAvailable() const { return undoAvailable_; }
    bool redoAvailable() const { return redoAvailable_; }
    bool unlimitedUndo() const { return unlimitedUndo_; }
    bool timerActive() const { return timerActive_; }

private:
    void showMessage(std::string_view text) override;
    void drawFrame(PileRef pile, FrameKind kind) override;
    void startFlash() override;
    void setUndoAvailable(bool available) override;

    void leftOrMiddleUp(std::int32_t x, std::int32_t y);
    // What every deal but a win's resets: undo, the selection and the flash's target.
    void afterDeal();
    void stepTaken();
    void forgetHistory();
    // Tells the surface when Redo comes or goes.
    void showRedo();
    void deckClicked();
    void pileClicked(PileRef clicked);
    // The win announced and a new deal made, if every card lies on the foundations.
    void checkForWin();
    std::uint32_t dealsToSkip();
    void showRefusal(PileRef target);
    void cancelEmptiedSelection();

    TableSurface& surface_;
    GameState state_;
    History history_;
    bool unlimitedUndo_ = false;
    bool undoAvailable_ = false;
    bool redoAvailable_ = false;
    bool timerActive_ = false;
    std::function<std::uint32_t()> dealSkipper_;
    PlayObserver silent_;
    PlayObserver* observer_ = &silent_;
};

}  // namespace tarvel
