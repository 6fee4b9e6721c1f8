// SPDX-License-Identifier: GPL-3.0-or-later
// What a player hears of a place of the table, in the language in use: its name as the help
// calls it, then what a sighted player sees there.
#pragma once

#include <cstdint>
#include <string>

#include "control/RussianWords.h"
#include "model/Table.h"

namespace tarvel {

// The title alone: "Колода", "Ряд 1".."Ряд 5", "Склад", "Верхняя внутренняя", ...,
// "Левая внешняя", "Левая верхняя база", ...; empty for a number out of range.
std::string placeTitle(std::int32_t place);

// "дама червей", "10 пик"; empty for a card that is not there.
std::string cardName(const Card& card);

// "7 карт", "1 карта", "22 карты".
std::string cardCount(std::int32_t count);

// "проход 2 из 5", or "проходы кончились" once none is left.
std::string passText(std::int32_t passesLeft);

// What lies on a pile: the top card and, for more than one card, how many lie there;
// "пусто" for none. "дама червей, 7 карт", "король пик".
std::string pileContents(const GameState& state, PileRef pile);

// The title, then what lies there; the deck shows its count and its pass. "Левая внутренняя:
// дама червей, 7 карт", "Колода: 35 карт, проход 2 из 5", "Склад: пусто", "Левая верхняя база:
// король пик". Empty for a number out of range.
std::string placeName(const GameState& state, std::int32_t place);

}  // namespace tarvel
