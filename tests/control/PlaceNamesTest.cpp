// SPDX-License-Identifier: GPL-3.0-or-later
// The places' names as a screen reader speaks them.
#include <gtest/gtest.h>

#include "ModelFixtures.h"
#include "SpokenLanguage.h"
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

TEST(EnglishPlaceNames, TitlesSayWhereThePlaceLies) {
    const test::SpokenLanguage english(Language::English);
    std::vector<std::string> titles;
    for (std::int32_t place = 0; place < kPlaceCount; ++place) {
        titles.push_back(placeTitle(place));
    }
    EXPECT_EQ(titles, (std::vector<std::string>{
                          "Deck",
                          "Row 1",
                          "Row 2",
                          "Row 3",
                          "Row 4",
                          "Row 5",
                          "Store",
                          "Top inner",
                          "Right inner",
                          "Bottom inner",
                          "Left inner",
                          "Top outer",
                          "Right outer",
                          "Bottom outer",
                          "Left outer",
                          "Top-left foundation",
                          "Top-right foundation",
                          "Bottom-right foundation",
                          "Bottom-left foundation",
                      }));
    EXPECT_EQ(placeTitle(-1), "");
    EXPECT_EQ(placeTitle(kPlaceCount), "");
}

TEST(EnglishPlaceNames, CardsAndCounts) {
    const test::SpokenLanguage english(Language::English);
    const struct {
        const char* card;
        const char* name;
    } cards[] = {{"AC", "ace of clubs"},   {"2D", "2 of diamonds"},   {"10H", "10 of hearts"},
                 {"JS", "jack of spades"}, {"QH", "queen of hearts"}, {"KS", "king of spades"},
                 {"8D", "8 of diamonds"}};
    for (const auto& c : cards) {
        EXPECT_EQ(cardName(test::card(c.card)), c.name) << c.card;
    }
    EXPECT_EQ(cardName(Card()), "") << "an empty slot";
    const std::pair<std::int32_t, const char*> counts[] = {
        {0, "0 cards"},   {1, "1 card"},    {2, "2 cards"},    {11, "11 cards"},
        {21, "21 cards"}, {22, "22 cards"}, {101, "101 cards"}};
    for (const auto& [count, text] : counts) {
        EXPECT_EQ(cardCount(count), text);
    }
    const std::pair<std::int32_t, const char*> passes[] = {
        {5, "pass 1 of 5"}, {4, "pass 2 of 5"}, {1, "pass 5 of 5"}, {0, "no passes left"}};
    for (const auto& [passesLeft, text] : passes) {
        EXPECT_EQ(passText(passesLeft), text);
    }
}

TEST(EnglishPlaceNames, ThePlaceThenItsTopCardAndCount) {
    const test::SpokenLanguage english(Language::English);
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
        {kDeckPlace, "Deck: 94 cards, pass 2 of 5"},
        {placeOf({Inner, 1}), "Right inner: queen of hearts, 7 cards"},
        {placeOf({Foundation, 0}), "Top-left foundation: king of spades"},
        {placeOf({Row, 4}), "Row 5: 10 of diamonds, 2 cards"},
        {placeOf({Store, 0}), "Store: empty"},
        {-1, ""},
        {kPlaceCount, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(placeName(state, c.place), c.name) << c.place;
    }
    for (Card& slot : state.deck.slots) {
        slot.present = false;
    }
    state.deck.slots[0].present = true;
    EXPECT_EQ(placeName(state, kDeckPlace), "Deck: 1 card, pass 2 of 5");
    state.deck.slots[0].present = false;
    state.passesLeft = 0;
    EXPECT_EQ(placeName(state, kDeckPlace), "Deck: empty, no passes left");
}

}  // namespace
}  // namespace tarvel
