// SPDX-License-Identifier: GPL-3.0-or-later
// What the table controller asks of the window that shows the game.
#pragma once

#include <string_view>

#include "model/Table.h"

namespace tarvel {

class TableSurface {
public:
    virtual ~TableSurface() = default;
    // The pictures of every pile, the deck and the store, and the eight counters. The
    // selection frame is not part of it: the controller draws that with drawFrame.
    virtual void paintTable(const GameState& state) = 0;
    // A 2-pixel frame directly outside the pile's picture; nothing for a pair that is no pile.
    virtual void drawFrame(PileRef pile, FrameKind kind) = 0;
    virtual void setTimerActive(bool active) = 0;
    virtual void setUndoAvailable(bool available) = 0;
    // Told only when Redo comes or goes, which it does only while undo has no limit.
    virtual void setRedoAvailable(bool available) = 0;
    // Modal; returns once the player has closed it.
    virtual void showMessage(std::string_view text) = 0;
};

}  // namespace tarvel
