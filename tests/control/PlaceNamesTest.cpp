// SPDX-License-Identifier: GPL-3.0-or-later
// The places' names as a screen reader speaks them.
#include <gtest/gtest.h>

#include "ModelFixtures.h"
#include "control/PlaceNames.h"
#include "control/TableLayout.h"

namespace tarvel {
namespace {

// Checks the Russian text spoken for a place on the table, which is built from a title, the name
// of the top card and the number of cards. The first two tests pin those parts on their own, and
// the last lays out a table and checks the joined phrase. Places are plain numbers from 0 to
// kPlaceCount - 1, and a number outside that range gives an empty string rather than an error.
TEST(PlaceNames, TitlesFollowTheHelp) {
    std::vector<std::string> titles;
    for (std::int32_t place = 0; place < kPlaceCount; ++place) {
        titles.push_back(placeTitle(place));
    }
    EXPECT_EQ(titles,
              (std::vector<std::string>{
                  "Колода", "Ряд 1", "Ряд 2", "Ряд 3", "Ряд 4", "Ряд 5", "Склад",
                  "Внутренняя стопка 1", "Внутренняя стопка 2", "Внутренняя стопка 3",
                  "Внутренняя стопка 4", "Внешняя стопка 1", "Внешняя стопка 2", "Внешняя стопка 3",
                  "Внешняя стопка 4", "База 1", "База 2", "База 3", "База 4"}));
    EXPECT_EQ(placeTitle(-1), "");
    EXPECT_EQ(placeTitle(kPlaceCount), "");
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
    EXPECT_EQ(cardName(Card()), "") << "an empty slot";
    // The noun follows the Russian plural rules: a last digit of 1 takes карта, 2 to 4 take карты
    // and the rest карт, but 11 to 14 take карт whatever their last digit. So 101 goes with 1,
    // while 111 goes with 11.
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
    // Ten cards are laid out above, so 104 - 10 = 94 remain for the deck, and the final 4 calls
    // for карты.
    test::fillDeckWithTheRest(state);
    const struct {
        std::int32_t place;
        bool refused;
        const char* name;
    } cases[] = {
        {kDeckPlace, false, "Колода: 94 карты"},
        {placeOf({Inner, 1}), false, "Внутренняя стопка 2: дама червей, 7 карт"},
        {placeOf({Foundation, 0}), false, "База 1: король пик"},
        {placeOf({Row, 4}), false, "Ряд 5: десятка бубен, 2 карты"},
        {placeOf({Store, 0}), false, "Склад: пусто"},
        {placeOf({Store, 0}), true, "Склад: пусто, ход невозможен"},
        {-1, false, ""},
        {kPlaceCount, false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(placeName(state, c.place, c.refused), c.name) << c.place;
    }
    // The deck's count comes from the present flags, so clearing them empties the deck although
    // the faces stay in the slots.
    for (Card& slot : state.deck.slots) {
        slot.present = false;
    }
    EXPECT_EQ(placeName(state, kDeckPlace, false), "Колода: пусто");
}

}  // namespace
}  // namespace tarvel
