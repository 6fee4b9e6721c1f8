// SPDX-License-Identifier: GPL-3.0-or-later
// Everything that must hold between any two steps of play, checked in one place.
#pragma once

#include <string>

#include "model/Table.h"

namespace tarvel {

// An empty text when the state is sound, otherwise what is wrong with it. Checks that the
// deck and piles together hold each face exactly twice, that piles fill from slot 0 without
// gaps, that the piles outside the table stay empty, and that each counter equals its pile.
std::string findInconsistency(const GameState& state);

}  // namespace tarvel
