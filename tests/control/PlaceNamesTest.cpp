// SPDX-License-Identifier: GPL-3.0-or-later
// The places' names as a screen reader speaks them.
#include <gtest/gtest.h>

#include "ModelFixtures.h"
#include "control/PlaceNames.h"
#include "control/TableLayout.h"

namespace tarvel {
namespace {

TEST(PlaceNames, TitlesSayWhereThePlaceLies) {
    std::vector<std::string> titles;
    for (std::int32_t place = 0; place < kPlaceCount; ++place) {
        titles.push_back(placeTitle(place));
    }
    EXPECT_EQ(titles, (std::vector<std::string>{
                          "Колода",
                          "Ряд 1",
                          "Ряд 2",
                          "Ряд 3",
                          "Ряд 4",
                          "Ряд 5",
                          "Склад",
                          "Верхняя внутренняя",
                          "Правая внутренняя",
                          "Нижняя внутренняя",
                          "Левая внутренняя",
                          "Верхняя внешняя",
                          "Правая внешняя",
                          "Нижняя внешняя",
                          "Левая внешняя",
                          "Левая верхняя база",
                          "Правая верхняя база",
                          "Правая нижняя база",
                          "Левая нижняя база",
                      }));
    EXPECT_EQ(placeTitle(-1), "");
    EXPECT_EQ(placeTitle(kPlaceCount), "");
    EXPECT_EQ(pileWords({Inner, 4}).title, "");
    EXPECT_EQ(pileWords({Store, 1}).title, "");
    EXPECT_EQ(pileWords(kNoPile).title, "");
}

TEST(PlaceNames, TheFormsASentenceNeeds) {
    const struct {
        PileRef pile;
        PlaceWords words;
    } cases[] = {
        {{Row, 2}, {"Ряд 3", "Ряд 3", "с Ряда 3", "на Ряд 3", "в Ряду 3"}},
        {{Store, 0}, {"Склад", "склад", "со склада", "на склад", "на складе"}},
        {{Inner, 0},
         {"Верхняя внутренняя", "верхняя внутренняя", "с верхней внутренней",
          "на верхнюю внутреннюю", "в верхней внутренней"}},
        {{Outer, 3},
         {"Левая внешняя", "левая внешняя", "с левой внешней", "на левую внешнюю",
          "в левой внешней"}},
        {{Outer, 1},
         {"Правая внешняя", "правая внешняя", "с правой внешней", "на правую внешнюю",
          "в правой внешней"}},
        {{Foundation, 2},
         {"Правая нижняя база", "правая нижняя база", "с правой нижней базы",
          "на правую нижнюю базу", "на правой нижней базе"}},
    };
    for (const auto& c : cases) {
        const PlaceWords words = pileWords(c.pile);
        SCOPED_TRACE(c.words.title);
        EXPECT_EQ(words.title, c.words.title);
        EXPECT_EQ(words.inText, c.words.inText);
        EXPECT_EQ(words.from, c.words.from);
        EXPECT_EQ(words.onto, c.words.onto);
        EXPECT_EQ(words.within, c.words.within);
    }
    EXPECT_EQ(placeWords(kDeckPlace).within, "в колоде");
}

TEST(PlaceNames, CardsAndCounts) {
    const struct {
        const char* card;
        const char* name;
    } cards[] = {{"AC", "туз треф"},       {"2D", "двойка бубен"}, {"10H", "десятка червей"},
                 {"JS", "валет пик"},      {"QH", "дама червей"},  {"KS", "король пик"},
                 {"8D", "восьмерка бубен"}};
    for (const auto& c : cards) {
        EXPECT_EQ(cardName(test::card(c.card)), c.name) << c.card;
    }
    const struct {
        const char* card;
        const char* object;
        bool masculine;
    } objects[] = {{"AC", "туза треф", true},        {"2D", "двойку бубен", false},
                   {"10H", "десятку червей", false}, {"JS", "валета пик", true},
                   {"QH", "даму червей", false},     {"KS", "короля пик", true}};
    for (const auto& c : objects) {
        EXPECT_EQ(cardNameAccusative(test::card(c.card)), c.object) << c.card;
        EXPECT_EQ(cardNameIsMasculine(test::card(c.card)), c.masculine) << c.card;
    }
    EXPECT_EQ(cardName(Card()), "") << "an empty slot";
    const std::pair<std::int32_t, const char*> counts[] = {
        {0, "0 карт"},   {1, "1 карта"},     {2, "2 карты"},     {4, "4 карты"},   {5, "5 карт"},
        {11, "11 карт"}, {12, "12 карт"},    {14, "14 карт"},    {21, "21 карта"}, {22, "22 карты"},
        {25, "25 карт"}, {101, "101 карта"}, {104, "104 карты"}, {111, "111 карт"}};
    for (const auto& [count, text] : counts) {
        EXPECT_EQ(cardCount(count), text);
    }
}

TEST(PlaceNames, ThePlaceThenItsTopCardAndCount) {
    GameState state = test::emptyTable();
    test::lay(state, Inner, 1, {"2C", "3C", "4C", "5C", "6C", "7C", "QH"});
    test::lay(state, Foundation, 0, {"KS"});
    test::lay(state, Row, 4, {"AD", "10D"});
    test::fillDeckWithTheRest(state);
    state.passesLeft = 4;
    const struct {
        std::int32_t place;
        const char* name;
    } cases[] = {
        {kDeckPlace, "Колода: 94 карты, проход 2 из 5"},
        {placeOf({Inner, 1}), "Правая внутренняя: дама червей, 7 карт"},
        {placeOf({Foundation, 0}), "Левая верхняя база: король пик"},
        {placeOf({Row, 4}), "Ряд 5: десятка бубен, 2 карты"},
        {placeOf({Store, 0}), "Склад: пусто"},
        {-1, ""},
        {kPlaceCount, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(placeName(state, c.place), c.name) << c.place;
    }
    for (Card& slot : state.deck.slots) {
        slot.present = false;
    }
    state.passesLeft = 1;
    EXPECT_EQ(placeName(state, kDeckPlace), "Колода: пусто, проход 5 из 5");
    state.passesLeft = 0;
    EXPECT_EQ(placeName(state, kDeckPlace), "Колода: пусто, проходы кончились");
}

}  // namespace
}  // namespace tarvel
