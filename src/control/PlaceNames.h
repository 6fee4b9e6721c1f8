// SPDX-License-Identifier: GPL-3.0-or-later
// What a player hears of a place of the table: its name as the help calls it, then what a
// sighted player sees there.
#pragma once

#include <cstdint>
#include <string>

#include "control/TableController.h"
#include "model/Table.h"

namespace tarvel {

// "Колода", "Ряд 1".."Ряд 5", "Склад", "Внутренняя стопка 1".."4", "Внешняя стопка 1".."4",
// "База 1".."4"; empty for a number out of range.
std::string placeTitle(std::int32_t place);

// "дама червей", "10 пик"; empty for a card that is not there.
std::string cardName(const Card& card);

// "7 карт", "1 карта", "22 карты".
std::string cardCount(std::int32_t count);

// The title, then the top card and, for more than one card, how many lie there; the deck
// shows only its count. "Внутренняя стопка 2: дама червей, 7 карт", "Колода: 35 карт",
// "Склад: пусто", "База 1: король пик". A place whose move was just refused says so. Empty for a
// number out of range.
std::string placeName(const GameState& state, std::int32_t place, bool refused);
// The same of the game as it stands, its red flash included.
std::string placeName(const TableController& game, std::int32_t place);

}  // namespace tarvel
