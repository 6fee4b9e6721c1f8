// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the top card of the selected pile may go onto a target pile.
#pragma once

#include <cstdint>

#include "model/Table.h"

namespace tarvel {

// The source is the selected pile; the caller passes a target other than the selection.
// A selection that has lost its cards is never a legal source.
bool isLegalMove(const GameState& state, std::int32_t targetGroup, std::int32_t targetPile);

// The same rule for anything that keeps the piles its own way: the source and its top card,
// the target and its top card (null for an empty pile), and whether some foundation already
// shows the source card's suit (an empty foundation takes a King of a suit no other shows).
bool isLegalPlay(PileRef source, const Card& s, PileRef target, const Card* t,
                 bool suitOnAFoundation);

}  // namespace tarvel
