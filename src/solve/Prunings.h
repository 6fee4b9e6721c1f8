// SPDX-License-Identifier: GPL-3.0-or-later
// Two things the search leaves out: deck clicks that cannot help, and the choice of when to
// play a safe move onto a foundation. Prunings.cpp says why no win is lost by either.
#pragma once

#include <cstdint>
#include <optional>

#include "model/Table.h"
#include "solve/Steps.h"

namespace tarvel {

// Whether a click on the deck is worth trying: false when it can only use up a pass or end
// the game.
bool deckClickCanHelp(const GameState& state);

// A foundation holding this many cards is in its second round: the card it takes next is one
// that nothing else can use (Prunings.cpp says why).
inline constexpr std::int32_t kSafeFoundationSize = 14;

// A legal move onto a foundation in its second round from a pile other than the Row: the
// search plays such moves at once, after every step and at the start, as part of that step.
// It asks the rules with each source selected in turn: call it with no pile selected.
std::optional<Step> findSafeMove(GameState& state);

}  // namespace tarvel
