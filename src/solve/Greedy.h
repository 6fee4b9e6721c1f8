// SPDX-License-Identifier: GPL-3.0-or-later
// The greedy player: the yardstick the solver's share of won deals is measured against.
#pragma once

#include "model/Table.h"

namespace tarvel {

// Plays the position to its end and says whether it was won. At each turn the player takes
// the first legal move onto a foundation; failing that, the first legal move into the store;
// failing that, it clicks the deck. Sources are tried in the order Inner 0-3, Outer 0-3,
// Store, Row 0-4, and targets in the order Foundation 0-3 (a King only onto the first empty
// one), Store. It never moves a card onto an outer arm, and it stops when the click on the
// deck shows the loss text.
bool greedyWins(GameState state);

}  // namespace tarvel
