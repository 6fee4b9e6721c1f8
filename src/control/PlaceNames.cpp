// SPDX-License-Identifier: GPL-3.0-or-later
// The places' spoken names.
#include "control/PlaceNames.h"

#include <array>

#include "control/TableLayout.h"

namespace tarvel {

namespace {

// Builds the Russian phrases that name a place and tell what lies on it. placeName joins the
// title, the top card and the count, each made by its own function, and its overload for a running
// game adds whether that pile's refusal is flashing. Ranks and suits count from 0 and index the
// name tables directly, so the tables' order must match the model's: rank 0 is the ace, rank 11
// the queen. Place numbers and cards out of range give an empty text before a table is indexed.
constexpr std::array<const char*, kRanks> kRankNames{
    "туз",       "двойка",  "тройка",  "четверка", "пятерка", "шестерка", "семерка",
    "восьмерка", "девятка", "десятка", "валет",    "дама",    "король"};
// In the genitive, as a card is named: clubs, diamonds, hearts, spades.
constexpr std::array<const char*, kSuits> kSuitNames{"треф", "бубен", "червей", "пик"};

std::string groupTitle(std::int32_t group) {
    switch (group) {
        case Row:
            return "Ряд";
        case Inner:
            return "Внутренняя стопка";
        case Outer:
            return "Внешняя стопка";
        case Foundation:
            return "База";
        // Any group not listed above gets the Store's name too, so the place must be checked
        // before the call.
        default:
            return "Склад";
    }
}

}  // namespace

std::string placeTitle(std::int32_t place) {
    if (place == kDeckPlace) {
        return "Колода";
    }
    if (place < 0 || place >= kPlaceCount) {
        return {};
    }
    const PileRef pile = placePiles[static_cast<std::size_t>(place)];
    if (pile.group == Store) {
        return groupTitle(Store);
    }
    // Piles count from 0 in the model and from 1 in the spoken name: pile 1 is heard as 2.
    return groupTitle(pile.group) + ' ' + std::to_string(pile.pile + 1);
}

std::string cardName(const Card& card) {
    if (!card.present || card.rank < 0 || card.rank >= kRanks || card.suit < 0 ||
        card.suit >= kSuits) {
        return {};
    }
    return std::string(kRankNames[static_cast<std::size_t>(card.rank)]) + ' ' +
           kSuitNames[static_cast<std::size_t>(card.suit)];
}

// Picks the Russian plural by the last digit, except that 11 to 14 take the plain form. So 21
// gives "карта" and 23 "карты", but 11 and 112 give "карт".
std::string cardCount(std::int32_t count) {
    const std::int32_t lastTwo = count % 100;
    const std::int32_t last = count % 10;
    const char* word = "карт";
    if (lastTwo < 11 || lastTwo > 14) {
        if (last == 1) {
            word = "карта";
        } else if (last >= 2 && last <= 4) {
            word = "карты";
        }
    }
    return std::to_string(count) + ' ' + word;
}

std::string placeName(const GameState& state, std::int32_t place, bool refused) {
    if (place < 0 || place >= kPlaceCount) {
        return {};
    }
    std::string name = placeTitle(place) + ": ";
    if (place == kDeckPlace) {
        std::int32_t count = 0;
        // Counts the slots that still hold a card, not the slots themselves.
        for (const Card& slot : state.deck.slots) {
            count += slot.present ? 1 : 0;
        }
        name += count > 0 ? cardCount(count) : "пусто";
    } else {
        const PileRef pile = placePiles[static_cast<std::size_t>(place)];
        const std::int32_t count = pileSize(state, pile.group, pile.pile);
        if (count == 0) {
            name += "пусто";
        } else {
            // The top card is dereferenced unchecked; the zero count handled above is what allows
            // it.
            name += cardName(*peekTop(state, pile.group, pile.pile));
            if (count > 1) {
                name += ", " + cardCount(count);
            }
        }
    }
    if (refused) {
        name += ", ход невозможен";
    }
    return name;
}

std::string placeName(const TableController& game, std::int32_t place) {
    // The range test must come first, as it guards the index into placePiles. The refusal holds
    // for the whole flash, also between blinks, since refusedPile goes by the timer and not by
    // what is drawn.
    const bool refused = place > kDeckPlace && place < kPlaceCount &&
                         game.refusedPile() == placePiles[static_cast<std::size_t>(place)];
    return placeName(game.state(), place, refused);
}

}  // namespace tarvel
