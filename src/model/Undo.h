// SPDX-License-Identifier: GPL-3.0-or-later
// Taking back the last move or deck action, once.
#pragma once

#include "model/MessageSink.h"
#include "model/Table.h"

namespace tarvel {

// Only valid while the Undo command is available: right after a move or a deck action.
void undoLast(GameState& state, MessageSink& messages);

}  // namespace tarvel
