// SPDX-License-Identifier: GPL-3.0-or-later
// What a player by ear hears after each step of play and from the readings of the table, with
// the real controller reporting the steps.
#include <gtest/gtest.h>

#include "ModelFixtures.h"
#include "SpeechRecorder.h"
#include "control/EventRecorder.h"
#include "control/Narration.h"
#include "control/TableLayout.h"

namespace tarvel {
namespace {

using test::lay;
using Said = std::vector<std::string>;

struct Laid {
    std::int32_t group;
    std::int32_t pile;
    std::vector<std::string_view> cards;
};

class Narration : public ::testing::Test {
protected:
    Narration() { game.setObserver(&narrator); }

    // A table with these piles, the deck holding `deck` (taken from the last card named
    // first, in the order of a pack: clubs, diamonds, hearts, spades, Ace to King).
    void layOut(const std::vector<Laid>& piles, const std::vector<std::string_view>& deck = {},
                std::int32_t passesLeft = kStartingPasses) {
        GameState state = test::emptyTable();
        for (const Laid& laid : piles) {
            lay(state, laid.group, laid.pile, laid.cards);
        }
        test::stock(state, deck);
        state.passesLeft = passesLeft;
        state.passesAtDeckAction = passesLeft;
        game.loadPosition(state);
    }
    void click(PileRef pile) {
        const Point centre = placeCentre(pile == kNoPile ? kDeckPlace : placeOf(pile));
        game.pointerReleased(MouseButton::Left, centre.x, centre.y);
    }
    void clickDeck() { click(kNoPile); }
    void rightClick() { game.pointerReleased(MouseButton::Right, 700, 500); }

    EventRecorder surface;
    TableController game{surface, 1};
    test::SpeechRecorder speech;
    Narrator narrator{game, speech};
};

TEST_F(Narration, SelectingAndDroppingASelection) {
    layOut({{Row, 1, {"4D", "9C"}}});
    click({Row, 1});
    EXPECT_EQ(speech.take(), Said{"выбрана: девятка треф, Ряд 2"});
    click({Row, 1});
    EXPECT_EQ(speech.take(), Said{"выбор снят"}) << "the same pile again";
    click({Row, 1});
    rightClick();
    rightClick();
    EXPECT_EQ(speech.take(),
              (Said{"выбрана: девятка треф, Ряд 2", "выбор снят", "ничего не выбрано"}));
    click({Row, 0});
    click({Foundation, 3});
    EXPECT_EQ(speech.take(), (Said{"здесь нет карт", "с баз карты не берут"}));
    game.pointerReleased(MouseButton::Left, 700, 500);
    EXPECT_EQ(speech.take(), Said{}) << "a click beside every place says nothing";
}

TEST_F(Narration, AMoveNamesItsCardBothPlacesAndWhatTheSourceShowsNow) {
    const struct {
        std::vector<Laid> piles;
        PileRef from;
        PileRef to;
        const char* said;
    } cases[] = {
        {{{Row, 2, {"2S", "KC"}}},
         {Row, 2},
         {Foundation, 0},
         "король треф с Ряда 3 на левую верхнюю базу; в Ряду 3 открылась двойка пик"},
        {{{Row, 0, {"JS", "5H"}}, {Outer, 1, {"4H"}}},
         {Row, 0},
         {Outer, 1},
         "пятерка червей с Ряда 1 на правую внешнюю; в Ряду 1 открылся валет пик"},
        {{{Inner, 3, {"7D", "8D", "AS"}}},
         {Inner, 3},
         {Store, 0},
         "туз пик с левой внутренней на склад; в левой внутренней открылась восьмерка бубен, 2 "
         "карты"},
        {{{Store, 0, {"QD"}}, {Foundation, 2, {"KD"}}, {Row, 4, {"3H"}}},
         {Store, 0},
         {Foundation, 2},
         "дама бубен со склада на правую нижнюю базу; на складе пусто"},
        {{{Inner, 2, {"AH"}}},
         {Inner, 2},
         {Outer, 2},
         "туз червей с нижней внутренней на нижнюю внешнюю; в нижней внутренней пусто"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        layOut(c.piles);
        click(c.from);
        speech.take();
        click(c.to);
        EXPECT_EQ(speech.take(), Said{c.said});
    }
}

TEST_F(Narration, TheLastCardHomeSaysSoAndTheNextClickDealsAnew) {
    GameState state = test::foundationsShort({0, 0, 0, 1});
    lay(state, Row, 0, {"AS"});
    game.loadPosition(state);
    click({Row, 0});
    speech.take();
    click({Foundation, 3});
    EXPECT_EQ(speech.take(),
              Said{"туз пик с Ряда 1 на левую нижнюю базу; в Ряду 1 пусто; все карты на базах"});
    clickDeck();
    EXPECT_EQ(surface.messages(), Said{kTextWin});
    const Said said = speech.take();
    ASSERT_EQ(said.size(), 2u) << "the new deal, then what the click did on it";
    EXPECT_TRUE(said[0].starts_with("Новая игра. Вверху, внешняя: ")) << said[0];
    EXPECT_TRUE(said[1].starts_with("в ряд: ")) << said[1];
}

// Each refusal says what the target takes, by the rule the move broke.
TEST_F(Narration, ARefusalGivesTheRuleItBroke) {
    const struct {
        std::vector<Laid> piles;
        PileRef from;
        PileRef to;
        const char* said;
    } cases[] = {
        {{{Row, 0, {"JS"}}, {Foundation, 0, {"KS"}}},
         {Row, 0},
         {Foundation, 0},
         "нельзя: левая верхняя база принимает только даму пик"},
        {{{Row, 0, {"QS"}}, {Foundation, 0, {"AS"}}},
         {Row, 0},
         {Foundation, 0},
         "нельзя: левая верхняя база принимает только короля пик"},
        {{{Row, 0, {"QS"}}},
         {Row, 0},
         {Foundation, 1},
         "нельзя: на пустую базу кладут только короля"},
        {{{Row, 0, {"KS"}}, {Foundation, 0, {"KS"}}},
         {Row, 0},
         {Foundation, 1},
         "нельзя: для пик уже есть база"},
        {{{Row, 0, {"5S"}}},
         {Row, 0},
         {Outer, 2},
         "нельзя: пустая нижняя внешняя принимает карты только с нижней внутренней"},
        {{{Inner, 1, {"5S"}}},
         {Inner, 1},
         {Outer, 2},
         "нельзя: пустая нижняя внешняя принимает карты только с нижней внутренней"},
        {{{Store, 0, {"5S"}}, {Outer, 0, {"4S"}}},
         {Store, 0},
         {Outer, 0},
         "нельзя: со склада карты кладут только на базы"},
        {{{Row, 0, {"5S"}}, {Outer, 0, {"KH"}}},
         {Row, 0},
         {Outer, 0},
         "нельзя: верхняя внешняя принимает только туза червей"},
        {{{Row, 0, {"5S"}}}, {Row, 0}, {Store, 0}, "нельзя: на пустой склад кладут только туза"},
        {{{Row, 0, {"5S"}}, {Store, 0, {"AS"}}},
         {Row, 0},
         {Store, 0},
         "нельзя: склад принимает только двойку пик"},
        {{{Row, 0, {"5S"}}, {Inner, 0, {"6S"}}},
         {Row, 0},
         {Inner, 0},
         "нельзя: на внутренние стопки карты не кладут"},
        {{{Row, 0, {"5S"}}}, {Row, 0}, {Row, 1}, "нельзя: в ряд карты кладёт только колода"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        layOut(c.piles);
        click(c.from);
        speech.take();
        click(c.to);
        EXPECT_EQ(speech.take(), Said{c.said});
    }
}

TEST_F(Narration, ADeckActionNamesTheCardsDealtTheDeckAndThePass) {
    const struct {
        const char* what;
        std::vector<Laid> piles;
        std::vector<std::string_view> deck;
        std::int32_t passesLeft;
        const char* said;
    } cases[] = {
        {"a feed",
         {},
         {"AC", "2C", "3C", "4C", "5C", "6C", "7C"},
         5,
         "в ряд: семерка треф, шестерка треф, пятерка треф, четверка треф, тройка треф; в "
         "колоде 2, проход 1 из 5"},
        {"the deck's last cards",
         {},
         {"2C", "3D", "KS"},
         5,
         "в ряд: король пик, тройка бубен, двойка треф; колода пуста, проход 1 из 5"},
        {"a later pass feeds fewer piles",
         {},
         {"2C", "3D", "KS"},
         2,
         "в ряд: король пик, тройка бубен; в колоде 1, проход 4 из 5"},
        {"a gather, then the next pass's feed",
         {{Row, 0, {"QH"}}, {Row, 1, {"JH"}}},
         {},
         5,
         "ряд собран в колоду; в ряд: дама червей, валет червей; колода пуста, проход 2 из 5"},
        {"a gather of nothing",
         {{Inner, 0, {"5S"}}},
         {},
         3,
         "ряд собран в колоду; колода пуста, проход 4 из 5"},
        {"the fifth gather",
         {{Row, 0, {"5S"}}},
         {},
         1,
         "ряд собран в колоду; в колоде 1, проходы кончились"},
        {"after the fifth pass", {}, {"5S"}, 0, "в колоде 1, проходы кончились"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        layOut(c.piles, c.deck, c.passesLeft);
        clickDeck();
        EXPECT_EQ(speech.take(), Said{c.said});
    }
    EXPECT_EQ(surface.messages(), (Said{kTextLoss, kTextLoss})) << "the loss is its own message";

    layOut({{Row, 0, {"JS"}}}, {"2C"});
    click({Row, 0});
    speech.take();
    clickDeck();
    EXPECT_EQ(speech.take(), Said{"в ряд: двойка треф; колода пуста, проход 1 из 5; выбор снят"});
}

TEST_F(Narration, UndoSaysWhatWasTakenBack) {
    const struct {
        const char* what;
        std::vector<Laid> piles;
        std::vector<std::string_view> deck;
        std::vector<PileRef> clicks;  // kNoPile: the deck
        const char* said;
    } cases[] = {
        {"a move",
         {{Row, 2, {"2S", "KC"}}},
         {},
         {{Row, 2}, {Foundation, 0}},
         "ход отменён: король треф снова в Ряду 3"},
        {"a feed of five",
         {},
         {"AC", "2C", "3C", "4C", "5C", "6C", "7C"},
         {kNoPile},
         "раздача отменена: 5 карт вернулись в колоду; в колоде 7, проход 1 из 5"},
        {"a feed of three",
         {},
         {"2C", "3D", "KS"},
         {kNoPile},
         "раздача отменена: 3 карты вернулись в колоду; в колоде 3, проход 1 из 5"},
        {"a feed of one",
         {},
         {"KS"},
         {kNoPile},
         "раздача отменена: 1 карта вернулась в колоду; в колоде 1, проход 1 из 5"},
        {"a gather",
         {{Row, 0, {"QH"}}, {Row, 1, {"JH"}}},
         {},
         {kNoPile},
         "сбор ряда отменён: колода пуста, проход 1 из 5; в ряду: дама червей; валет червей; "
         "пусто; пусто; пусто"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        layOut(c.piles, c.deck);
        for (const PileRef pile : c.clicks) {
            click(pile);
        }
        speech.take();
        game.undo();
        EXPECT_EQ(speech.take(), Said{c.said});
    }
    game.undo();
    EXPECT_EQ(speech.take(), Said{}) << "Undo unavailable does nothing and says nothing";
}

// A step taken again says what it said when it was first taken.
TEST_F(Narration, RedoSaysWhatWasTakenAgain) {
    game.setUnlimitedUndo(true);
    const struct {
        const char* what;
        std::vector<Laid> piles;
        std::vector<std::string_view> deck;
        std::vector<PileRef> clicks;  // kNoPile: the deck
        PileRef selectedBeforeRedo;
        const char* said;
    } cases[] = {
        {"a move",
         {{Row, 2, {"2S", "KC"}}},
         {},
         {{Row, 2}, {Foundation, 0}},
         kNoPile,
         "ход возвращён: король треф с Ряда 3 на левую верхнюю базу; в Ряду 3 открылась двойка "
         "пик"},
        {"a move while another pile is selected",
         {{Row, 2, {"2S", "KC"}}, {Row, 4, {"9D"}}},
         {},
         {{Row, 2}, {Foundation, 0}},
         {Row, 4},
         "ход возвращён: король треф с Ряда 3 на левую верхнюю базу; в Ряду 3 открылась двойка "
         "пик; выбор снят"},
        {"a feed",
         {},
         {"2C", "3D", "KS"},
         {kNoPile},
         kNoPile,
         "ход возвращён: в ряд: король пик, тройка бубен, двойка треф; колода пуста, проход 1 "
         "из 5"},
        {"a gather",
         {{Row, 0, {"QH"}}, {Row, 1, {"JH"}}, {Row, 3, {"4C"}}},
         {},
         {kNoPile},
         {Row, 3},
         "ход возвращён: ряд собран в колоду; в ряд: дама червей, валет червей, четверка треф; "
         "колода пуста, проход 2 из 5; выбор снят"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        layOut(c.piles, c.deck);
        for (const PileRef pile : c.clicks) {
            click(pile);
        }
        game.undo();
        if (c.selectedBeforeRedo != kNoPile) {
            click(c.selectedBeforeRedo);
        }
        speech.take();
        game.redo();
        EXPECT_EQ(speech.take(), Said{c.said});
    }
    game.redo();
    EXPECT_EQ(speech.take(), Said{}) << "Redo unavailable does nothing and says nothing";
}

TEST_F(Narration, NewGameSaysTheDealtCross) {
    game.newGame();
    EXPECT_EQ(speech.take(), Said{dealtText(game.state())});
    game.restart();
    EXPECT_EQ(speech.take(), Said{dealtText(game.state())}) << "the deal again";
    DealShuffle shuffle(DealNumber(4, 1));
    shuffle.run(2);
    game.chooseDeal(shuffle);
    EXPECT_EQ(speech.take(), Said{dealtText(game.state())}) << "a deal by its number";
    GameState state = test::emptyTable();
    const std::string_view outer[] = {"QS", "4D", "5H", "2H"};
    const std::string_view inner[] = {"5C", "QH", "4S", "2C"};
    for (std::int32_t arm = 0; arm < kArms; ++arm) {
        lay(state, Outer, arm, {outer[arm]});
        lay(state, Inner, arm, {"AD", "AD", "AD", "AD", "AD", "AD", "AD", "AD", "AD", inner[arm]});
    }
    EXPECT_EQ(dealtText(state),
              "Новая игра. Вверху, внешняя: дама пик; внутренняя: пятерка треф, 10 карт. Справа, "
              "внешняя: четверка бубен; внутренняя: дама червей, 10 карт. Внизу, внешняя: "
              "пятерка червей; внутренняя: четверка пик, 10 карт. Слева, внешняя: двойка червей; "
              "внутренняя: двойка треф, 10 карт. Ряд пуст, колода пуста, проход 1 из 5.");
}

TEST_F(Narration, TheReadingsOfTheRowTheFoundationsTheDeckAndTheStore) {
    layOut({{Row, 0, {"5H"}},
            {Row, 2, {"AS", "3C"}},
            {Foundation, 0, {"KS", "QS"}},
            {Foundation, 2, {"KH"}},
            {Store, 0, {"AD"}}},
           {"7C"}, 4);
    const GameState& state = game.state();
    EXPECT_EQ(rowReading(state), "Ряд: пятерка червей; пусто; тройка треф, 2 карты; пусто; пусто.");
    EXPECT_EQ(foundationsReading(state),
              "Левая верхняя база: дама пик, 2 карты; правая верхняя база: пусто; правая нижняя "
              "база: король червей; левая нижняя база: пусто.");
    EXPECT_EQ(deckAndStoreReading(state),
              "Колода: 1 карта, проход 2 из 5. Склад: туз бубен. Ничего не выбрано.");
    click({Row, 2});
    EXPECT_EQ(deckAndStoreReading(state),
              "Колода: 1 карта, проход 2 из 5. Склад: туз бубен. Выбрана: тройка треф, Ряд 3.");
}

// A hint names its step as the player would take it, and says how sure it is.
TEST(AdviceWords, AHintAVerdictAndWhereTheGameWasLost) {
    GameState emptyDeck = test::emptyTable();
    lay(emptyDeck, Row, 2, {"KC"});
    GameState withDeck = emptyDeck;
    test::stock(withDeck, {"2D"});
    const Step kingToStore = Step::move({Row, 2}, {Store, 0});
    struct Case {
        std::string said;
        std::string expected;
    };
    const WhereLost proved{WhereLost::Answer::Step, 11, true};
    const WhereLost unproved{WhereLost::Answer::Step, 11, false};
    const Case cases[] = {
        {hintText(withDeck, {Verdict::Winnable, kingToStore}),
         "подсказка: король треф с Ряда 3 на склад"},
        {hintText(withDeck, {Verdict::Undecided, Step::deck()}),
         "подсказка наугад: сдать из колоды в ряд"},
        {hintText(emptyDeck, {Verdict::Winnable, Step::deck()}), "подсказка: собрать ряд в колоду"},
        {hintText(test::allOnFoundations(), {Verdict::Winnable, Step::deck()}),
         "подсказка: все карты на базах"},
        {hintText(withDeck, {Verdict::NotWinnable, {}}), "подсказки нет: партию уже не выиграть"},
        {verdictText(Verdict::NotWinnable, proved), "уже не выиграть: проиграна ходом 12"},
        {verdictText(Verdict::NotWinnable, unproved),
         "уже не выиграть: выигрыш доказан до хода 12"},
        {verdictText(Verdict::NotWinnable, WhereLost{WhereLost::Answer::FirstLost}),
         "уже не выиграть: проиграна с раздачи"},
        {verdictText(Verdict::Undecided), "неизвестно"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.said, c.expected);
    }
}

}  // namespace
}  // namespace tarvel
