// SPDX-License-Identifier: GPL-3.0-or-later
// What a player by ear hears after each step of play and from the readings of the table, with
// the real controller reporting the steps.
#include <gtest/gtest.h>

#include "ModelFixtures.h"
#include "SpeechRecorder.h"
#include "SpokenLanguage.h"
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

// The same steps in English, whose names take articles, not cases, and whose verbs do not
// agree with the card.
class EnglishNarration : public Narration {
protected:
    test::SpokenLanguage english{Language::English};
};

TEST_F(EnglishNarration, SelectingAndDroppingASelection) {
    layOut({{Row, 1, {"4D", "9C"}}});
    click({Row, 1});
    click({Row, 1});
    click({Row, 1});
    rightClick();
    rightClick();
    click({Row, 0});
    click({Foundation, 3});
    EXPECT_EQ(speech.take(),
              (Said{"selected: 9 of clubs in Row 2", "selection cleared",
                    "selected: 9 of clubs in Row 2", "selection cleared", "nothing selected",
                    "no cards here", "cards can't be taken from the foundations"}));
}

TEST_F(EnglishNarration, AMoveNamesItsCardBothPlacesAndWhatTheSourceShowsNow) {
    const struct {
        std::vector<Laid> piles;
        PileRef from;
        PileRef to;
        const char* said;
    } cases[] = {
        {{{Row, 2, {"2S", "KC"}}},
         {Row, 2},
         {Foundation, 0},
         "king of clubs from Row 3 to the top-left foundation; Row 3 shows 2 of spades"},
        {{{Row, 0, {"JS", "5H"}}, {Outer, 1, {"4H"}}},
         {Row, 0},
         {Outer, 1},
         "5 of hearts from Row 1 to the right outer; Row 1 shows jack of spades"},
        {{{Inner, 3, {"7D", "8D", "AS"}}},
         {Inner, 3},
         {Store, 0},
         "ace of spades from the left inner to the store; the left inner shows 8 of diamonds, 2 "
         "cards"},
        {{{Store, 0, {"QD"}}, {Foundation, 2, {"KD"}}, {Row, 4, {"3H"}}},
         {Store, 0},
         {Foundation, 2},
         "queen of diamonds from the store to the bottom-right foundation; the store is empty"},
        {{{Inner, 2, {"AH"}}},
         {Inner, 2},
         {Outer, 2},
         "ace of hearts from the bottom inner to the bottom outer; the bottom inner is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        layOut(c.piles);
        click(c.from);
        speech.take();
        click(c.to);
        EXPECT_EQ(speech.take(), Said{c.said});
    }

    GameState state = test::foundationsShort({0, 0, 0, 1});
    lay(state, Row, 0, {"AS"});
    game.loadPosition(state);
    click({Row, 0});
    speech.take();
    click({Foundation, 3});
    EXPECT_EQ(speech.take(), Said{"ace of spades from Row 1 to the bottom-left foundation; Row 1 "
                                  "is empty; all cards are on the foundations"});
}

TEST_F(EnglishNarration, ARefusalGivesTheRuleItBroke) {
    const struct {
        std::vector<Laid> piles;
        PileRef from;
        PileRef to;
        const char* said;
    } cases[] = {
        {{{Row, 0, {"JS"}}, {Foundation, 0, {"KS"}}},
         {Row, 0},
         {Foundation, 0},
         "can't: the top-left foundation takes only the queen of spades"},
        {{{Row, 0, {"QS"}}, {Foundation, 0, {"AS"}}},
         {Row, 0},
         {Foundation, 0},
         "can't: the top-left foundation takes only the king of spades"},
        {{{Row, 0, {"QS"}}},
         {Row, 0},
         {Foundation, 1},
         "can't: an empty foundation takes only a king"},
        {{{Row, 0, {"KS"}}, {Foundation, 0, {"KS"}}},
         {Row, 0},
         {Foundation, 1},
         "can't: spades already have a foundation"},
        {{{Inner, 1, {"5S"}}},
         {Inner, 1},
         {Outer, 2},
         "can't: the empty bottom outer takes cards only from the bottom inner"},
        {{{Store, 0, {"5S"}}, {Outer, 0, {"4S"}}},
         {Store, 0},
         {Outer, 0},
         "can't: cards from the store go only to the foundations"},
        {{{Row, 0, {"5S"}}, {Outer, 0, {"KH"}}},
         {Row, 0},
         {Outer, 0},
         "can't: the top outer takes only the ace of hearts"},
        {{{Row, 0, {"5S"}}}, {Row, 0}, {Store, 0}, "can't: the empty store takes only an ace"},
        {{{Row, 0, {"5S"}}, {Store, 0, {"AS"}}},
         {Row, 0},
         {Store, 0},
         "can't: the store takes only the 2 of spades"},
        {{{Row, 0, {"5S"}}, {Inner, 0, {"6S"}}},
         {Row, 0},
         {Inner, 0},
         "can't: no cards go onto the inner piles"},
        {{{Row, 0, {"5S"}}}, {Row, 0}, {Row, 1}, "can't: only the deck deals to the Row"},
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

TEST_F(EnglishNarration, ADeckActionNamesTheCardsDealtTheDeckAndThePass) {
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
         "dealt 7 of clubs, 6 of clubs, 5 of clubs, 4 of clubs, 3 of clubs; 2 cards in the deck, "
         "pass 1 of 5"},
        {"the deck's last cards",
         {},
         {"2C", "3D", "KS"},
         5,
         "dealt king of spades, 3 of diamonds, 2 of clubs; the deck is empty, pass 1 of 5"},
        {"a later pass feeds fewer piles",
         {},
         {"2C", "3D", "KS"},
         2,
         "dealt king of spades, 3 of diamonds; 1 card in the deck, pass 4 of 5"},
        {"a gather, then the next pass's feed",
         {{Row, 0, {"QH"}}, {Row, 1, {"JH"}}},
         {},
         5,
         "Row gathered into the deck; dealt queen of hearts, jack of hearts; the deck is empty, "
         "pass 2 of 5"},
        {"a gather of nothing",
         {{Inner, 0, {"5S"}}},
         {},
         3,
         "Row gathered into the deck; the deck is empty, pass 4 of 5"},
        {"the fifth gather",
         {{Row, 0, {"5S"}}},
         {},
         1,
         "Row gathered into the deck; 1 card in the deck, no passes left"},
        {"after the fifth pass", {}, {"5S"}, 0, "1 card in the deck, no passes left"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        layOut(c.piles, c.deck, c.passesLeft);
        clickDeck();
        EXPECT_EQ(speech.take(), Said{c.said});
    }

    layOut({{Row, 0, {"JS"}}}, {"2C"});
    click({Row, 0});
    speech.take();
    clickDeck();
    EXPECT_EQ(speech.take(),
              Said{"dealt 2 of clubs; the deck is empty, pass 1 of 5; selection cleared"});
}

TEST_F(EnglishNarration, UndoAndRedoSayWhatWasTakenBackAndAgain) {
    game.setUnlimitedUndo(true);
    const struct {
        const char* what;
        std::vector<Laid> piles;
        std::vector<std::string_view> deck;
        std::vector<PileRef> clicks;  // kNoPile: the deck
        const char* undone;
        const char* redone;
    } cases[] = {
        {"a move",
         {{Row, 2, {"2S", "KC"}}},
         {},
         {{Row, 2}, {Foundation, 0}},
         "move undone: king of clubs back in Row 3",
         "redone: king of clubs from Row 3 to the top-left foundation; Row 3 shows 2 of spades"},
        {"a feed of five",
         {},
         {"AC", "2C", "3C", "4C", "5C", "6C", "7C"},
         {kNoPile},
         "deal undone: 5 cards returned to the deck; 7 cards in the deck, pass 1 of 5",
         "redone: dealt 7 of clubs, 6 of clubs, 5 of clubs, 4 of clubs, 3 of clubs; 2 cards in "
         "the deck, pass 1 of 5"},
        {"a feed of one",
         {},
         {"KS"},
         {kNoPile},
         "deal undone: 1 card returned to the deck; 1 card in the deck, pass 1 of 5",
         "redone: dealt king of spades; the deck is empty, pass 1 of 5"},
        {"a gather",
         {{Row, 0, {"QH"}}, {Row, 1, {"JH"}}},
         {},
         {kNoPile},
         "gathering undone: the deck is empty, pass 1 of 5; Row: queen of hearts; jack of hearts; "
         "empty; empty; empty",
         "redone: Row gathered into the deck; dealt queen of hearts, jack of hearts; the deck is "
         "empty, pass 2 of 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        layOut(c.piles, c.deck);
        for (const PileRef pile : c.clicks) {
            click(pile);
        }
        speech.take();
        game.undo();
        EXPECT_EQ(speech.take(), Said{c.undone});
        game.redo();
        EXPECT_EQ(speech.take(), Said{c.redone});
    }

    layOut({{Row, 2, {"2S", "KC"}}, {Row, 4, {"9D"}}});
    click({Row, 2});
    click({Foundation, 0});
    game.undo();
    click({Row, 4});
    speech.take();
    game.redo();
    EXPECT_EQ(speech.take(), Said{"redone: king of clubs from Row 3 to the top-left foundation; "
                                  "Row 3 shows 2 of spades; selection cleared"});
}

TEST_F(EnglishNarration, NewGameAndTheReadingsOfTheTable) {
    game.newGame();
    const Said said = speech.take();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(said[0].starts_with("New game. Top outer: ")) << said[0];
    EXPECT_NE(said[0].find(". The Row is empty; "), std::string::npos) << said[0];
    EXPECT_TRUE(said[0].ends_with(" cards in the deck, pass 1 of 5.")) << said[0];

    GameState state = test::emptyTable();
    const std::string_view outer[] = {"QS", "4D", "5H", "2H"};
    const std::string_view inner[] = {"5C", "QH", "4S", "2C"};
    for (std::int32_t arm = 0; arm < kArms; ++arm) {
        lay(state, Outer, arm, {outer[arm]});
        lay(state, Inner, arm, {"AD", "AD", "AD", "AD", "AD", "AD", "AD", "AD", "AD", inner[arm]});
    }
    EXPECT_EQ(dealtText(state),
              "New game. Top outer: queen of spades; inner: 5 of clubs, 10 cards. Right outer: 4 "
              "of diamonds; inner: queen of hearts, 10 cards. Bottom outer: 5 of hearts; inner: 4 "
              "of spades, 10 cards. Left outer: 2 of hearts; inner: 2 of clubs, 10 cards. The Row "
              "is empty; the deck is empty, pass 1 of 5.");

    layOut({{Row, 0, {"5H"}},
            {Row, 2, {"AS", "3C"}},
            {Foundation, 0, {"KS", "QS"}},
            {Foundation, 2, {"KH"}},
            {Store, 0, {"AD"}}},
           {"7C"}, 4);
    EXPECT_EQ(rowReading(game.state()),
              "Row: 5 of hearts; empty; 3 of clubs, 2 cards; empty; empty.");
    EXPECT_EQ(foundationsReading(game.state()),
              "Top-left foundation: queen of spades, 2 cards; top-right: empty; bottom-right: king "
              "of hearts; bottom-left: empty.");
    EXPECT_EQ(deckAndStoreReading(game.state()),
              "Deck: 1 card, pass 2 of 5. Store: ace of diamonds. Nothing selected.");
    click({Row, 2});
    EXPECT_EQ(deckAndStoreReading(game.state()),
              "Deck: 1 card, pass 2 of 5. Store: ace of diamonds. Selected: 3 of clubs in Row 3.");
}

TEST(EnglishAdviceWords, AHintAVerdictAndWhereTheGameWasLost) {
    const test::SpokenLanguage english(Language::English);
    GameState emptyDeck = test::emptyTable();
    lay(emptyDeck, Row, 2, {"KC"});
    GameState withDeck = emptyDeck;
    test::stock(withDeck, {"2D"});
    const Step kingToStore = Step::move({Row, 2}, {Store, 0});
    const PlayedStep course[] = {{withDeck, Step::deck()}, {withDeck, kingToStore}};
    struct Case {
        std::string said;
        std::string expected;
    };
    const WhereLost proved{WhereLost::Answer::Step, 11, true};
    const WhereLost unproved{WhereLost::Answer::Step, 11, false};
    const Case cases[] = {
        {hintText(withDeck, {Verdict::Winnable, kingToStore}),
         "hint: king of clubs from Row 3 to the store"},
        {hintText(withDeck, {Verdict::Undecided, Step::deck()}),
         "hint (a guess): deal from the deck to the Row"},
        {hintText(emptyDeck, {Verdict::Winnable, Step::deck()}),
         "hint: gather the Row into the deck"},
        {hintText(test::allOnFoundations(), {Verdict::Winnable, Step::deck()}),
         "hint: all cards are on the foundations"},
        {hintText(withDeck, {Verdict::NotWinnable, {}}), "no hint: this game can no longer be won"},
        {verdictText(Verdict::Winnable), "can be won"},
        {verdictText(Verdict::Undecided), "unknown"},
        {verdictText(Verdict::NotWinnable), "can no longer be won"},
        {verdictText(Verdict::NotWinnable, proved), "can no longer be won: lost at move 12"},
        {verdictText(Verdict::NotWinnable, unproved),
         "can no longer be won: a win is proved up to move 12"},
        {verdictText(Verdict::NotWinnable, WhereLost{WhereLost::Answer::FirstLost}),
         "can no longer be won: lost from the deal"},
        {whereLostText({WhereLost::Answer::Step, 1, true}, course[1]),
         "The game was lost at move 2 (king of clubs from Row 3 to the store). Until that move it "
         "could have been won."},
        {whereLostText({WhereLost::Answer::Step, 0, false}, course[0]),
         "The game was probably lost at move 1 (deal from the deck to the Row). Until that move "
         "it could have been won; after it, no win was found."},
        {whereLostText({WhereLost::Answer::FirstLost}, std::nullopt),
         "This deal could not be won from the very start."},
        {whereLostText({WhereLost::Answer::Unproved}, std::nullopt),
         "No position in this game was found from which it could have been won."},
        {notLostText(Verdict::Winnable), "This game can still be won."},
        {notLostText(Verdict::Undecided), "Could not tell whether this game can still be won."},
        {noSolutionText(Verdict::NotWinnable),
         "This game can no longer be won: there is no solution."},
        {noSolutionText(Verdict::Undecided),
         "No solution found: whether this game can still be won is unknown."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.said, c.expected);
    }
}

}  // namespace
}  // namespace tarvel
