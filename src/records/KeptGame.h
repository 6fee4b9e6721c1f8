// SPDX-License-Identifier: GPL-3.0-or-later
// The game kept for the next start: the table, the deck, the passes, the undo record and the
// history of the game in play, with what its statistics know of it; and its text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/GameProgress.h"
#include "model/History.h"
#include "model/Table.h"

namespace tarvel {

struct KeptGame {
    // The state as play left it, but for the selection and the flash, which a start has not.
    GameState state;
    bool undoAvailable = false;
    bool redoAvailable = false;
    // Whether undo had no limit, and then the steps to undo and redo.
    bool unlimitedUndo = false;
    History::Steps history;
    GameProgress progress;
};

// The text of the file: a line naming the format and its version, then one line for each part.
std::string keptGameText(const KeptGame& game);

// The game of a text, or what is wrong with it, in English: a text of another form, cards that
// are not the two packs, piles with gaps or beyond the table, counts out of range, or a history
// whose steps do not undo and redo soundly from the table.
struct KeptGameReading {
    std::optional<KeptGame> game;
    std::string problem;
};
KeptGameReading readKeptGame(std::string_view text);

}  // namespace tarvel
