// SPDX-License-Identifier: GPL-3.0-or-later
// What a player hears of a place of the table: its name as the help calls it, in the forms a
// sentence needs, then what a sighted player sees there.
#pragma once

#include <cstdint>
#include <string>

#include "model/Table.h"

namespace tarvel {

// A place's name in the forms the spoken sentences use. The piles of the cross are named by
// their arm and the foundations by their corner: "Верхняя внутренняя", "Левая нижняя база".
struct PlaceWords {
    std::string title;  // at the start of a sentence: "Ряд 3", "Левая верхняя база"
    std::string inText;  // inside one: "Ряд 3", "левая верхняя база"
    std::string from;  // "с Ряда 3", "со склада", "с верхней внутренней"
    std::string onto;  // "на Ряд 3", "на склад", "на левую верхнюю базу"
    std::string within;  // "в Ряду 3", "на складе", "в верхней внешней", "на левой верхней базе"
};

// The words of a place by its number; all empty for a number out of range.
PlaceWords placeWords(std::int32_t place);
// The words of a pile of the table.
PlaceWords pileWords(PileRef pile);

// The title alone: "Колода", "Ряд 1".."Ряд 5", "Склад", "Верхняя внутренняя", ...,
// "Левая внешняя", "Левая верхняя база", ...; empty for a number out of range.
std::string placeTitle(std::int32_t place);

// "дама червей", "10 пик"; empty for a card that is not there.
std::string cardName(const Card& card);
// The card as the object of a verb: "даму червей", "короля пик", "туза бубен".
std::string cardNameAccusative(const Card& card);
// Whether the card's name is a masculine word (туз, валет, король), for the verb that agrees.
bool cardNameIsMasculine(const Card& card);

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
