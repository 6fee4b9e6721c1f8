// SPDX-License-Identifier: GPL-3.0-or-later
// The Russian forms of the places' and cards' names, which the Russian phrases are built from:
// the cases the prepositions govern and the gender a verb agrees with.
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

// The card as the object of a verb: "даму червей", "короля пик", "туза бубен".
std::string cardNameAccusative(const Card& card);
// Whether the card's name is a masculine word (туз, валет, король), for the verb that agrees.
bool cardNameIsMasculine(const Card& card);

}  // namespace tarvel
