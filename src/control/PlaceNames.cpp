// SPDX-License-Identifier: GPL-3.0-or-later
// The places' spoken names.
#include "control/PlaceNames.h"

#include <array>

#include "control/TableLayout.h"

namespace tarvel {

namespace {

struct RankWords {
    const char* nominative;
    const char* accusative;
    bool masculine;
};

constexpr std::array<RankWords, kRanks> kRankWords{{
    {"туз", "туза", true},
    {"двойка", "двойку", false},
    {"тройка", "тройку", false},
    {"четверка", "четверку", false},
    {"пятерка", "пятерку", false},
    {"шестерка", "шестерку", false},
    {"семерка", "семерку", false},
    {"восьмерка", "восьмерку", false},
    {"девятка", "девятку", false},
    {"десятка", "десятку", false},
    {"валет", "валета", true},
    {"дама", "даму", false},
    {"король", "короля", true},
}};
// In the genitive, as a card is named: clubs, diamonds, hearts, spades.
constexpr std::array<const char*, kSuits> kSuitNames{"треф", "бубен", "червей", "пик"};

// A feminine adjective in the cases the sentences use; the prepositional case is the genitive's
// form for these words.
struct Adjective {
    const char* title;  // nominative, capitalised
    const char* nominative;
    const char* genitive;
    const char* accusative;
};

// The arms of the cross by pile number: up, right, down, left.
constexpr std::array<Adjective, kArms> kArmWords{{
    {"Верхняя", "верхняя", "верхней", "верхнюю"},
    {"Правая", "правая", "правой", "правую"},
    {"Нижняя", "нижняя", "нижней", "нижнюю"},
    {"Левая", "левая", "левой", "левую"},
}};
constexpr Adjective kInnerWord{"Внутренняя", "внутренняя", "внутренней", "внутреннюю"};
constexpr Adjective kOuterWord{"Внешняя", "внешняя", "внешней", "внешнюю"};
// The foundations by pile number: the corners upper left, upper right, lower right, lower left.
constexpr std::array<std::array<const Adjective*, 2>, kArms> kCornerWords{{
    {&kArmWords[3], &kArmWords[0]},
    {&kArmWords[1], &kArmWords[0]},
    {&kArmWords[1], &kArmWords[2]},
    {&kArmWords[3], &kArmWords[2]},
}};

PlaceWords armPileWords(const Adjective& arm, const Adjective& kind) {
    const auto pair = [](const char* first, const char* second) {
        return std::string(first) + ' ' + second;
    };
    return {pair(arm.title, kind.nominative), pair(arm.nominative, kind.nominative),
            "с " + pair(arm.genitive, kind.genitive), "на " + pair(arm.accusative, kind.accusative),
            "в " + pair(arm.genitive, kind.genitive)};
}

PlaceWords foundationWords(std::int32_t pile) {
    const Adjective& side = *kCornerWords[static_cast<std::size_t>(pile)][0];
    const Adjective& level = *kCornerWords[static_cast<std::size_t>(pile)][1];
    const auto words = [&](const char* first, const char* second, const char* base) {
        return std::string(first) + ' ' + second + ' ' + base;
    };
    return {words(side.title, level.nominative, "база"),
            words(side.nominative, level.nominative, "база"),
            "с " + words(side.genitive, level.genitive, "базы"),
            "на " + words(side.accusative, level.accusative, "базу"),
            "на " + words(side.genitive, level.genitive, "базе")};
}

bool isCard(const Card& card) {
    return card.present && card.rank >= 0 && card.rank < kRanks && card.suit >= 0 &&
           card.suit < kSuits;
}

}  // namespace

PlaceWords pileWords(PileRef pile) {
    const bool arm = pile.pile >= 0 && pile.pile < kArms;
    switch (pile.group) {
        case Row:
            if (pile.pile >= 0 && pile.pile < kRowPiles) {
                const std::string number = std::to_string(pile.pile + 1);
                return {"Ряд " + number, "Ряд " + number, "с Ряда " + number, "на Ряд " + number,
                        "в Ряду " + number};
            }
            break;
        case Store:
            if (pile.pile == 0) {
                return {"Склад", "склад", "со склада", "на склад", "на складе"};
            }
            break;
        case Inner:
            if (arm) {
                return armPileWords(kArmWords[static_cast<std::size_t>(pile.pile)], kInnerWord);
            }
            break;
        case Outer:
            if (arm) {
                return armPileWords(kArmWords[static_cast<std::size_t>(pile.pile)], kOuterWord);
            }
            break;
        case Foundation:
            if (arm) {
                return foundationWords(pile.pile);
            }
            break;
        default:
            break;
    }
    return {};
}

PlaceWords placeWords(std::int32_t place) {
    if (place == kDeckPlace) {
        return {"Колода", "колода", "с колоды", "на колоду", "в колоде"};
    }
    if (place < 0 || place >= kPlaceCount) {
        return {};
    }
    return pileWords(placePiles[static_cast<std::size_t>(place)]);
}

std::string placeTitle(std::int32_t place) {
    return placeWords(place).title;
}

std::string cardName(const Card& card) {
    if (!isCard(card)) {
        return {};
    }
    return std::string(kRankWords[static_cast<std::size_t>(card.rank)].nominative) + ' ' +
           kSuitNames[static_cast<std::size_t>(card.suit)];
}

std::string cardNameAccusative(const Card& card) {
    if (!isCard(card)) {
        return {};
    }
    return std::string(kRankWords[static_cast<std::size_t>(card.rank)].accusative) + ' ' +
           kSuitNames[static_cast<std::size_t>(card.suit)];
}

bool cardNameIsMasculine(const Card& card) {
    return isCard(card) && kRankWords[static_cast<std::size_t>(card.rank)].masculine;
}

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

std::string passText(std::int32_t passesLeft) {
    if (passesLeft <= 0) {
        return "проходы кончились";
    }
    return "проход " + std::to_string(kStartingPasses + 1 - passesLeft) + " из " +
           std::to_string(kStartingPasses);
}

std::string pileContents(const GameState& state, PileRef pile) {
    const std::int32_t count = pileSize(state, pile.group, pile.pile);
    if (count == 0) {
        return "пусто";
    }
    std::string contents = cardName(*peekTop(state, pile.group, pile.pile));
    if (count > 1) {
        contents += ", " + cardCount(count);
    }
    return contents;
}

std::string placeName(const GameState& state, std::int32_t place) {
    if (place < 0 || place >= kPlaceCount) {
        return {};
    }
    std::string name = placeTitle(place) + ": ";
    if (place == kDeckPlace) {
        const std::int32_t count = state.deck.size();
        name += (count > 0 ? cardCount(count) : "пусто") + ", " + passText(state.passesLeft);
    } else {
        name += pileContents(state, placePiles[static_cast<std::size_t>(place)]);
    }
    return name;
}

}  // namespace tarvel
