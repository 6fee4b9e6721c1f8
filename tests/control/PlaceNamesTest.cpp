// SPDX-License-Identifier: GPL-3.0-or-later
// The places' names as a screen reader speaks them, in each language.
#include <gtest/gtest.h>

#include "ModelFixtures.h"
#include "SpokenLanguage.h"
#include "control/PlaceNames.h"
#include "control/TableLayout.h"

namespace tarvel {
namespace {

using test::kSpokenLanguages;
using Texts = test::ByLanguage<const char*>;

// The whole list is compared at once, so the test fixes the order and the number of places as well
// as the wording. The deck is place 0, the rows are 1 to 5, the store is 6, the inner piles 7 to
// 10, the outer piles 11 to 14 and the foundations 15 to 18, which makes kPlaceCount 19.
TEST(PlaceNames, TitlesSayWhereThePlaceLies) {
    const struct {
        Language language;
        // A title's position here is its place number, so a place inserted or moved in the layout
        // must be inserted or moved in both lists.
        std::vector<std::string> titles;
    } cases[] = {
        {Language::Russian,
         {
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
         }},
        {Language::English,
         {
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
         }},
    };
    for (const auto& c : cases) {
        // placeTitle takes no language, so the choice reaches it through this object, which has to
        // stay in scope until the last call of the pass.
        const test::SpokenLanguage spoken(c.language);
        std::vector<std::string> titles;
        for (std::int32_t place = 0; place < kPlaceCount; ++place) {
            titles.push_back(placeTitle(place));
        }
        EXPECT_EQ(titles, c.titles);
        // The valid numbers run from 0 to kPlaceCount - 1; the numbers just outside either end
        // give an empty title.
        EXPECT_EQ(placeTitle(-1), "");
        EXPECT_EQ(placeTitle(kPlaceCount), "");
    }
}

// The cases and genders the Russian sentences are built from.
TEST(PlaceNames, TheFormsASentenceNeeds) {
    // No language is chosen in this test, so it relies on Russian being the one in effect when it
    // runs. Pile indexes count from 0 and spoken row numbers from 1, hence {Row, 2} is "Ряд 3".
    const struct {
        PileRef pile;
        // The words stand in the order title, inText, from, onto, within. A row keeps its capital
        // inside a sentence while the other places lose it. The preposition belongs to the phrase
        // because it varies: "со склада" but "с Ряда 3", and "на складе" but "в Ряду 3".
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
        // A failed comparison below doesn't say which pile it was for; the trace adds its title.
        SCOPED_TRACE(c.words.title);
        EXPECT_EQ(words.title, c.words.title);
        EXPECT_EQ(words.inText, c.words.inText);
        EXPECT_EQ(words.from, c.words.from);
        EXPECT_EQ(words.onto, c.words.onto);
        EXPECT_EQ(words.within, c.words.within);
    }
    // The deck is looked up by its place number, where the piles above are looked up by PileRef.
    EXPECT_EQ(placeWords(kDeckPlace).within, "в колоде");
    // Inner piles are numbered 0 to 3 and the store has pile 0 alone, so these two are the first
    // indexes past the end. They and kNoPile give empty words.
    EXPECT_EQ(pileWords({Inner, 4}).title, "");
    EXPECT_EQ(pileWords({Store, 1}).title, "");
    EXPECT_EQ(pileWords(kNoPile).title, "");

    // Only the rank changes in the accusative ("двойка" becomes "двойку"), while the suit stays as
    // it is. Gender comes from the rank's noun: туз, валет and король are masculine, двойка,
    // десятка and дама feminine.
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
}

TEST(PlaceNames, CardsCountsAndPasses) {
    const struct {
        const char* card;
        Texts name;
    } cards[] = {
        {"AC", {"туз треф", "ace of clubs"}},         {"2D", {"двойка бубен", "2 of diamonds"}},
        {"10H", {"десятка червей", "10 of hearts"}},  {"JS", {"валет пик", "jack of spades"}},
        {"QH", {"дама червей", "queen of hearts"}},   {"KS", {"король пик", "king of spades"}},
        {"8D", {"восьмерка бубен", "8 of diamonds"}},
    };
    // Russian's word for a card follows the last two digits of the count.
    const struct {
        // 21 and 101 end in 1 and take "карта", but 11 and 111 end in 11 and take "карт"; 22 takes
        // "карты" where 12 takes "карт". A rule that looked at the last digit alone would fail on
        // 11, 12, 14 and 111. English has its singular for 1 only, so 21 is "21 cards".
        std::int32_t count;
        Texts text;
    } counts[] = {
        {0, {"0 карт", "0 cards"}},        {1, {"1 карта", "1 card"}},
        {2, {"2 карты", "2 cards"}},       {4, {"4 карты", "4 cards"}},
        {5, {"5 карт", "5 cards"}},        {11, {"11 карт", "11 cards"}},
        {12, {"12 карт", "12 cards"}},     {14, {"14 карт", "14 cards"}},
        {21, {"21 карта", "21 cards"}},    {22, {"22 карты", "22 cards"}},
        {25, {"25 карт", "25 cards"}},     {101, {"101 карта", "101 cards"}},
        {104, {"104 карты", "104 cards"}}, {111, {"111 карт", "111 cards"}},
    };
    const struct {
        // The pass spoken is 6 minus the passes left: 5 left is pass 1, 1 left is pass 5. With 0
        // left that would give pass 6 of 5, so a text of its own takes its place.
        std::int32_t passesLeft;
        Texts text;
    } passes[] = {
        {5, {"проход 1 из 5", "pass 1 of 5"}},
        {4, {"проход 2 из 5", "pass 2 of 5"}},
        {1, {"проход 5 из 5", "pass 5 of 5"}},
        {0, {"проходы кончились", "no passes left"}},
    };
    for (const Language language : kSpokenLanguages) {
        const test::SpokenLanguage spoken(language);
        for (const auto& c : cards) {
            EXPECT_EQ(cardName(test::card(c.card)), c.name.in(language)) << c.card;
        }
        // A default Card has no face to name, and the result is empty in both languages.
        EXPECT_EQ(cardName(Card()), "") << "an empty slot";
        for (const auto& c : counts) {
            EXPECT_EQ(cardCount(c.count), c.text.in(language));
        }
        for (const auto& c : passes) {
            EXPECT_EQ(passText(c.passesLeft), c.text.in(language));
        }
    }
}

TEST(PlaceNames, ThePlaceThenItsTopCardAndCount) {
    GameState state = test::emptyTable();
    // The last card listed is the top one, so this pile is announced by QH and Row 4 by 10D.
    test::lay(state, Inner, 1, {"2C", "3C", "4C", "5C", "6C", "7C", "QH"});
    test::lay(state, Foundation, 0, {"KS"});
    test::lay(state, Row, 4, {"AD", "10D"});
    // This has to follow the lays, since the deck gets what they left over: 7 + 1 + 2 = 10 cards
    // are on the table, and 94 of the 104 remain.
    test::fillDeckWithTheRest(state);
    state.passesLeft = 4;
    const struct {
        std::int32_t place;
        // A foundation gives its top card without a count, an empty pile says so instead of giving
        // a count of 0, and the deck adds its pass but names no card.
        Texts name;
    } cases[] = {
        {kDeckPlace, {"Колода: 94 карты, проход 2 из 5", "Deck: 94 cards, pass 2 of 5"}},
        {placeOf({Inner, 1}),
         {"Правая внутренняя: дама червей, 7 карт", "Right inner: queen of hearts, 7 cards"}},
        {placeOf({Foundation, 0}),
         {"Левая верхняя база: король пик", "Top-left foundation: king of spades"}},
        {placeOf({Row, 4}), {"Ряд 5: десятка бубен, 2 карты", "Row 5: 10 of diamonds, 2 cards"}},
        {placeOf({Store, 0}), {"Склад: пусто", "Store: empty"}},
        {-1, {"", ""}},
        {kPlaceCount, {"", ""}},
    };
    // The deck with its first slot's card or none, and the passes left.
    const struct {
        bool oneCard;
        std::int32_t passesLeft;
        Texts name;
    } decks[] = {
        {true, 4, {"Колода: 1 карта, проход 2 из 5", "Deck: 1 card, pass 2 of 5"}},
        {false, 1, {"Колода: пусто, проход 5 из 5", "Deck: empty, pass 5 of 5"}},
        {false, 0, {"Колода: пусто, проходы кончились", "Deck: empty, no passes left"}},
    };
    for (const Language language : kSpokenLanguages) {
        const test::SpokenLanguage spoken(language);
        for (const auto& c : cases) {
            EXPECT_EQ(placeName(state, c.place), c.name.in(language)) << c.place;
        }
        // The slots are cleared in a copy, because the next language still needs the full deck of
        // 94 in state.
        GameState dealtOut = state;
        for (Card& slot : dealtOut.deck.slots) {
            slot.present = false;
        }
        for (const auto& c : decks) {
            // The flag is written for both values, so a case doesn't inherit the card of the one
            // before it.
            dealtOut.deck.slots[0].present = c.oneCard;
            dealtOut.passesLeft = c.passesLeft;
            EXPECT_EQ(placeName(dealtOut, kDeckPlace), c.name.in(language));
        }
    }
}

}  // namespace
}  // namespace tarvel
