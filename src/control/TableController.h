// SPDX-License-Identifier: GPL-3.0-or-later
// The game behind the main window: pointer input, the flash of a pile frame, New game and
// Undo. It owns the game state and reaches the window only through a TableSurface.
#pragma once

#include <cstdint>
#include <utility>

#include "control/TableSurface.h"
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
    // A new deal lies on the table: New game, or the deal after a win.
    virtual void dealt() {}
};

class TableController : private PlayFeedback {
public:
    // Builds the deck, seeds the random source, deals, and sets the selection, undo and flash
    // as a new window has them. Nothing is shown yet: Undo starts unavailable and the timer off.
    TableController(TableSurface& surface, std::uint32_t seed);

    TableController(const TableController&) = delete;
    TableController& operator=(const TableController&) = delete;

    // From now on each step is reported to the observer, which outlives the controller or is
    // replaced before it goes; null for none.
    void setObserver(PlayObserver* observer) { observer_ = observer ? observer : &silent_; }

    void pointerReleased(MouseButton button, std::int32_t x, std::int32_t y);
    void flashTick();
    void newGame();
    // Does nothing while Undo is unavailable.
    void undo();
    // The whole table with the selection frame; the window's repaint runs it too.
    void paintTable() override;

    const GameState& state() const { return state_; }
    // Play goes on from a position laid out elsewhere (tests and tools lay out positions);
    // nothing is drawn until the next repaint.
    void loadPosition(GameState position) { state_ = std::move(position); }
    bool undoAvailable() const { return undoAvailable_; }
    bool timerActive() const { return timerActive_; }

private:
    void showMessage(std::string_view text) override;
    void drawFrame(PileRef pile, FrameKind kind) override;
    void startFlash() override;
    void setUndoAvailable(bool available) override;

    void leftOrMiddleUp(std::int32_t x, std::int32_t y);
    void deckClicked();
    void pileClicked(PileRef clicked);
    // The win announced and a new deal made, if every card lies on the foundations.
    void checkForWin();
    void showRefusal(PileRef target);
    void cancelEmptiedSelection();

    TableSurface& surface_;
    GameState state_;
    bool undoAvailable_ = false;
    bool timerActive_ = false;
    PlayObserver silent_;
    PlayObserver* observer_ = &silent_;
};

}  // namespace tarvel
