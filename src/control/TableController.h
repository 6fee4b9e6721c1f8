// SPDX-License-Identifier: GPL-3.0-or-later
// The game behind the main window: pointer input, the flash of a pile frame, New game and
// Undo. It owns the game state and reaches the window only through a TableSurface.
#pragma once

#include <cstdint>
#include <utility>

#include "control/TableSurface.h"
#include "model/Play.h"

namespace tarvel {

enum class MouseButton { Left, Middle, Right };

class TableController : private PlayFeedback {
public:
    // Builds the deck, seeds the random source, deals, and sets the selection, undo and flash
    // as a new window has them. Nothing is shown yet: Undo starts unavailable and the timer off.
    TableController(TableSurface& surface, std::uint32_t seed);

    TableController(const TableController&) = delete;
    TableController& operator=(const TableController&) = delete;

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
    // The pile whose red frame is flashing, or none.
    PileRef refusedPile() const {
        return timerActive_ && state_.frameKind == FrameKind::Refused ? state_.flashTarget
                                                                      : kNoPile;
    }

private:
    void showMessage(std::string_view text) override;
    void drawFrame(PileRef pile, FrameKind kind) override;
    void startFlash() override;
    void setUndoAvailable(bool available) override;

    void leftOrMiddleUp(std::int32_t x, std::int32_t y);
    void showRefusal(PileRef target);
    void cancelEmptiedSelection();

    TableSurface& surface_;
    GameState state_;
    bool undoAvailable_ = false;
    bool timerActive_ = false;
};

}  // namespace tarvel
