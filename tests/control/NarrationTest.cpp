// SPDX-License-Identifier: GPL-3.0-or-later
// What a player by ear hears after each step of play and from the readings of the table, in
// each language, with the real controller reporting the steps.
#include <gtest/gtest.h>

#include <functional>

#include "ModelFixtures.h"
#include "SpeechRecorder.h"
#include "SpokenLanguage.h"
#include "control/EventRecorder.h"
#include "control/Narration.h"
#include "control/TableLayout.h"

namespace tarvel {
namespace {

using test::kSpokenLanguages;
using test::lay;
using Said = std::vector<std::string>;
using Texts = test::ByLanguage<const char*>;

// One pile to lay on the table. The cards run from the bottom up, so the last one named is the top
// card that gets selected, moved and spoken. The pile index counts from zero while the spoken Row
// number counts from one: {Row, 2, {"2S", "KC"}} is heard as the king of clubs in Row 3.
struct Laid {
    std::int32_t group;
    std::int32_t pile;
    std::vector<std::string_view> cards;
};

// Joins the real controller to the narrator and catches what it says. GoogleTest builds a fresh
// fixture for each TEST_F, but the loops inside a test share one game, so anything left in speech
// or surface carries over into the next case until it is taken.
class Narration : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the narrator exists before the
    // controller is given its address.
    Narration() { game.setObserver(&narrator); }

    // A table with these piles, the deck holding `deck` (taken from the last card named
    // first, in the order of a pack: clubs, diamonds, hearts, spades, Ace to King).
    void layOut(const std::vector<Laid>& piles, const std::vector<std::string_view>& deck = {},
                std::int32_t passesLeft = kStartingPasses) {
        // Starting from an empty table means that a pile the caller doesn't name holds no cards,
        // which the cases rely on when they expect "empty".
        GameState state = test::emptyTable();
        for (const Laid& laid : piles) {
            lay(state, laid.group, laid.pile, laid.cards);
        }
        test::stock(state, deck);
        // Both pass fields get the same value, so a case that begins late in the game leaves
        // neither at what the empty table had. The spoken pass counts the other way: with five
        // passes in all, 5 left is heard as pass 1, 4 left as pass 2 and 2 left as pass 4.
        state.passesLeft = passesLeft;
        state.passesAtDeckAction = passesLeft;
        // Loading has to be silent, as tests take the speech after the next click and expect that
        // click's line alone. The loops also need a load to start with nothing selected: a
        // selection left from the case before would turn the next first click into a drop or a
        // move.
        game.loadPosition(state);
    }
    void click(PileRef pile) {
        // The point comes from the table's own layout rather than from fixed numbers, so the
        // clicks follow the places if these are moved. kNoPile is no pile of the table and stands
        // for the deck here.
        const Point centre = placeCentre(pile == kNoPile ? kDeckPlace : placeOf(pile));
        game.pointerReleased(MouseButton::Left, centre.x, centre.y);
    }
    void clickDeck() { click(kNoPile); }
    // The same point is shown to lie beside every place in the selection test, so what a right
    // click does here can't come from a pile under the pointer.
    void rightClick() { game.pointerReleased(MouseButton::Right, 700, 500); }
    // The table laid out, then these places clicked; kNoPile: the deck.
    void playOn(const std::vector<Laid>& piles, const std::vector<std::string_view>& deck,
                const std::vector<PileRef>& clicks) {
        // No pass count is handed on, so these tables start with kStartingPasses, heard as pass 1
        // of 5. The speech of the clicks is left in the recorder, and a caller that wants only
        // later lines must take it first.
        layOut(piles, deck);
        for (const PileRef pile : clicks) {
            click(pile);
        }
    }
    // What the move says, once its source is selected.
    Said saidOnMoving(PileRef from, PileRef to) {
        // The first click only selects, and taking the speech throws away its line with anything
        // said earlier. What is returned is then the answer to the second click alone, whether the
        // move was made or refused.
        click(from);
        speech.take();
        click(to);
        return speech.take();
    }

    // Members are built in the order they are declared, and each needs the ones above it: the
    // controller takes the surface, and the narrator takes the controller and the recorder. Moving
    // narrator or game up would hand over objects not yet built.
    EventRecorder surface;
    TableController game{surface, 1};
    // Spoken lines gather here, apart from the messages that the controller sends to surface.
    // take() hands over the lines so far and leaves the recorder empty, so a second take with no
    // step between gives an empty list.
    test::SpeechRecorder speech;
    Narrator narrator{game, speech};
};

// A move, or a move refused, from a table with these piles.
struct MoveCase {
    std::vector<Laid> piles;
    PileRef from;
    PileRef to;
    // The one whole line expected for the second click, in each language. Selecting the source has
    // a line too, but saidOnMoving discards it.
    Texts said;
};

TEST_F(Narration, SelectingAndDroppingASelection) {
    const struct {
        Language language;
        const char* selected;
        const char* dropped;
        const char* nothingSelected;
        const char* noCards;
        const char* notFromFoundations;
    } cases[] = {
        {Language::Russian, "выбрана: девятка треф, Ряд 2", "выбор снят", "ничего не выбрано",
         "здесь нет карт", "с баз карты не берут"},
        {Language::English, "selected: 9 of clubs in Row 2", "selection cleared",
         "nothing selected", "no cards here", "cards can't be taken from the foundations"},
    };
    for (const auto& c : cases) {
        // The object is not used again by name: it is its lifetime that matters, since the
        // language is chosen for as long as it is in scope. It must therefore be a named local of
        // the loop body and come before the first step that speaks.
        const test::SpokenLanguage spoken(c.language);
        SCOPED_TRACE(c.selected);
        // Two cards show that only the top one is named: the 9 of clubs is heard and the 4 of
        // diamonds under it is not. Pile index 1 is spoken as Row 2.
        layOut({{Row, 1, {"4D", "9C"}}});
        click({Row, 1});
        EXPECT_EQ(speech.take(), Said{c.selected});
        click({Row, 1});
        EXPECT_EQ(speech.take(), Said{c.dropped}) << "the same pile again";
        click({Row, 1});
        // The first right click drops the selection and the second finds none to drop, so one take
        // yields three lines in the order of the clicks. The braces in the check need the outer
        // parentheses, as the macro would otherwise split its arguments at their commas.
        rightClick();
        rightClick();
        EXPECT_EQ(speech.take(), (Said{c.selected, c.dropped, c.nothingSelected}));
        // Nothing is selected now, so both clicks are read as choosing a source. Foundation 3 is
        // as empty as Row 0 on this table, yet it answers with the foundation rule: that rule
        // takes precedence over "no cards here".
        click({Row, 0});
        click({Foundation, 3});
        EXPECT_EQ(speech.take(), (Said{c.noCards, c.notFromFoundations}));
        game.pointerReleased(MouseButton::Left, 700, 500);
        EXPECT_EQ(speech.take(), Said{}) << "a click beside every place says nothing";
    }
}

// Russian names take cases and its verbs agree with the card; English names take articles.
TEST_F(Narration, AMoveNamesItsCardBothPlacesAndWhatTheSourceShowsNow) {
    // The cases differ in what is left at the source. One card left is named without a count, as
    // the 2 of spades in Row 3. Two left add the count: taking the ace from 7D, 8D, AS shows the 8
    // of diamonds, 2 cards. None left gives "is empty". Between them the moves also name places of
    // all five groups, which Russian puts into different cases.
    const MoveCase cases[] = {
        {{{Row, 2, {"2S", "KC"}}},
         {Row, 2},
         {Foundation, 0},
         {"король треф с Ряда 3 на левую верхнюю базу; в Ряду 3 открылась двойка пик",
          "king of clubs from Row 3 to the top-left foundation; Row 3 shows 2 of spades"}},
        {{{Row, 0, {"JS", "5H"}}, {Outer, 1, {"4H"}}},
         {Row, 0},
         {Outer, 1},
         {"пятерка червей с Ряда 1 на правую внешнюю; в Ряду 1 открылся валет пик",
          "5 of hearts from Row 1 to the right outer; Row 1 shows jack of spades"}},
        {{{Inner, 3, {"7D", "8D", "AS"}}},
         {Inner, 3},
         {Store, 0},
         {"туз пик с левой внутренней на склад; в левой внутренней открылась восьмерка бубен, 2 "
          "карты",
          "ace of spades from the left inner to the store; the left inner shows 8 of diamonds, 2 "
          "cards"}},
        {{{Store, 0, {"QD"}}, {Foundation, 2, {"KD"}}, {Row, 4, {"3H"}}},
         {Store, 0},
         {Foundation, 2},
         {"дама бубен со склада на правую нижнюю базу; на складе пусто",
          "queen of diamonds from the store to the bottom-right foundation; the store is empty"}},
        {{{Inner, 2, {"AH"}}},
         {Inner, 2},
         {Outer, 2},
         {"туз червей с нижней внутренней на нижнюю внешнюю; в нижней внутренней пусто",
          "ace of hearts from the bottom inner to the bottom outer; the bottom inner is empty"}},
    };
    for (const Language language : kSpokenLanguages) {
        const test::SpokenLanguage spoken(language);
        for (const MoveCase& c : cases) {
            SCOPED_TRACE(c.said.in(language));
            layOut(c.piles);
            // The expected list has a single element, so the move and the state of its source must
            // arrive as one line. Two separate lines with the same words would fail.
            EXPECT_EQ(saidOnMoving(c.from, c.to), Said{c.said.in(language)});
        }
    }
}

TEST_F(Narration, TheLastCardHomeSaysSoAndTheNextClickDealsAnew) {
    const struct {
        Language language;
        const char* moved;
        // Only the beginnings are fixed for the new deal and its feed, because the cards that
        // follow depend on the shuffle. The line for the move is known in full, since its table is
        // laid by hand.
        const char* newGame;  // how the new deal starts
        const char* fed;      // how the feed from its deck starts
    } cases[] = {
        {Language::Russian,
         "туз пик с Ряда 1 на левую нижнюю базу; в Ряду 1 пусто; все карты на базах",
         "Новая игра. Вверху, внешняя: ", "в ряд: "},
        {Language::English,
         "ace of spades from Row 1 to the bottom-left foundation; Row 1 is empty; all cards are "
         "on the foundations",
         "New game. Top outer: ", "dealt "},
    };
    for (const auto& c : cases) {
        const test::SpokenLanguage spoken(c.language);
        SCOPED_TRACE(c.moved);
        // The fourth foundation lacks one card and the others lack none. That card is the ace of
        // spades, as foundations run down from the king, and laying it in Row 0 leaves the game
        // one move from its end.
        GameState state = test::foundationsShort({0, 0, 0, 1});
        lay(state, Row, 0, {"AS"});
        game.loadPosition(state);
        // Clears the messages left by the language before, so that the check for the win sees
        // those of this round alone.
        surface.take();
        EXPECT_EQ(saidOnMoving({Row, 0}, {Foundation, 3}), Said{c.moved});
        // With the game won, a click on the deck starts a new game and then acts on it as a deck
        // click would. The messages are read after both the move and this click, so the win has to
        // be shown exactly once over the two.
        clickDeck();
        EXPECT_EQ(surface.messages(), Said{kTextWin});
        const Said said = speech.take();
        // ASSERT rather than EXPECT, as said[0] and said[1] below would read past the end of a
        // shorter list.
        ASSERT_EQ(said.size(), 2u) << "the new deal, then what the click did on it";
        EXPECT_TRUE(said[0].starts_with(c.newGame)) << said[0];
        EXPECT_TRUE(said[1].starts_with(c.fed)) << said[1];
    }
}

// Each refusal says what the target takes, by the rule the move broke.
TEST_F(Narration, ARefusalGivesTheRuleItBroke) {
    // Several cases fix which rule is named or where a sequence wraps. A foundation runs down and
    // takes the king again after the ace; an outer pile runs up and takes the ace after the king.
    // The 5 of spades would fit the outer 4 of spades by rank, but it comes from the store, so the
    // store's rule is given. An empty outer pile takes cards only from the inner pile of its own
    // arm, so Inner 1 is refused at Outer 2 just as the Row is.
    const MoveCase cases[] = {
        {{{Row, 0, {"JS"}}, {Foundation, 0, {"KS"}}},
         {Row, 0},
         {Foundation, 0},
         {"нельзя: левая верхняя база принимает только даму пик",
          "can't: the top-left foundation takes only the queen of spades"}},
        {{{Row, 0, {"QS"}}, {Foundation, 0, {"AS"}}},
         {Row, 0},
         {Foundation, 0},
         {"нельзя: левая верхняя база принимает только короля пик",
          "can't: the top-left foundation takes only the king of spades"}},
        {{{Row, 0, {"QS"}}},
         {Row, 0},
         {Foundation, 1},
         {"нельзя: на пустую базу кладут только короля",
          "can't: an empty foundation takes only a king"}},
        {{{Row, 0, {"KS"}}, {Foundation, 0, {"KS"}}},
         {Row, 0},
         {Foundation, 1},
         {"нельзя: для пик уже есть база", "can't: spades already have a foundation"}},
        {{{Row, 0, {"5S"}}},
         {Row, 0},
         {Outer, 2},
         {"нельзя: пустая нижняя внешняя принимает карты только с нижней внутренней",
          "can't: the empty bottom outer takes cards only from the bottom inner"}},
        {{{Inner, 1, {"5S"}}},
         {Inner, 1},
         {Outer, 2},
         {"нельзя: пустая нижняя внешняя принимает карты только с нижней внутренней",
          "can't: the empty bottom outer takes cards only from the bottom inner"}},
        {{{Store, 0, {"5S"}}, {Outer, 0, {"4S"}}},
         {Store, 0},
         {Outer, 0},
         {"нельзя: со склада карты кладут только на базы",
          "can't: cards from the store go only to the foundations"}},
        {{{Row, 0, {"5S"}}, {Outer, 0, {"KH"}}},
         {Row, 0},
         {Outer, 0},
         {"нельзя: верхняя внешняя принимает только туза червей",
          "can't: the top outer takes only the ace of hearts"}},
        {{{Row, 0, {"5S"}}},
         {Row, 0},
         {Store, 0},
         {"нельзя: на пустой склад кладут только туза",
          "can't: the empty store takes only an ace"}},
        {{{Row, 0, {"5S"}}, {Store, 0, {"AS"}}},
         {Row, 0},
         {Store, 0},
         {"нельзя: склад принимает только двойку пик",
          "can't: the store takes only the 2 of spades"}},
        {{{Row, 0, {"5S"}}, {Inner, 0, {"6S"}}},
         {Row, 0},
         {Inner, 0},
         {"нельзя: на внутренние стопки карты не кладут",
          "can't: no cards go onto the inner piles"}},
        {{{Row, 0, {"5S"}}},
         {Row, 0},
         {Row, 1},
         {"нельзя: в ряд карты кладёт только колода", "can't: only the deck deals to the Row"}},
    };
    for (const Language language : kSpokenLanguages) {
        const test::SpokenLanguage spoken(language);
        for (const MoveCase& c : cases) {
            SCOPED_TRACE(c.said.in(language));
            // Each case is laid out anew, so a refused card is back in its place and every refusal
            // is judged against its own few piles.
            layOut(c.piles);
            EXPECT_EQ(saidOnMoving(c.from, c.to), Said{c.said.in(language)});
        }
    }
}

TEST_F(Narration, ADeckActionNamesTheCardsDealtTheDeckAndThePass) {
    const struct {
        const char* what;
        std::vector<Laid> piles;
        // Cards leave from the back of this list. With AC to 7C a feed deals 7C, 6C, 5C, 4C and 3C
        // to the five Row piles and leaves AC and 2C, heard as 2 cards in the deck.
        std::vector<std::string_view> deck;
        // Passes left before the click. A gather uses one up: 5 becomes 4, heard as pass 2 of 5,
        // and 3 becomes 2, heard as pass 4. The gather that takes 1 to 0 says "no passes left" and
        // deals nothing, so its one card stays in the deck. Pass 4 feeds two piles, so one of
        // three cards is left over.
        std::int32_t passesLeft;
        Texts said;
    } cases[] = {
        {"a feed",
         {},
         {"AC", "2C", "3C", "4C", "5C", "6C", "7C"},
         5,
         {"в ряд: семерка треф, шестерка треф, пятерка треф, четверка треф, тройка треф; в "
          "колоде 2, проход 1 из 5",
          "dealt 7 of clubs, 6 of clubs, 5 of clubs, 4 of clubs, 3 of clubs; 2 cards in the "
          "deck, pass 1 of 5"}},
        {"the deck's last cards",
         {},
         {"2C", "3D", "KS"},
         5,
         {"в ряд: король пик, тройка бубен, двойка треф; колода пуста, проход 1 из 5",
          "dealt king of spades, 3 of diamonds, 2 of clubs; the deck is empty, pass 1 of 5"}},
        {"a later pass feeds fewer piles",
         {},
         {"2C", "3D", "KS"},
         2,
         {"в ряд: король пик, тройка бубен; в колоде 1, проход 4 из 5",
          "dealt king of spades, 3 of diamonds; 1 card in the deck, pass 4 of 5"}},
        {"a gather, then the next pass's feed",
         {{Row, 0, {"QH"}}, {Row, 1, {"JH"}}},
         {},
         5,
         {"ряд собран в колоду; в ряд: дама червей, валет червей; колода пуста, проход 2 из 5",
          "Row gathered into the deck; dealt queen of hearts, jack of hearts; the deck is "
          "empty, pass 2 of 5"}},
        {"a gather of nothing",
         {{Inner, 0, {"5S"}}},
         {},
         3,
         {"ряд собран в колоду; колода пуста, проход 4 из 5",
          "Row gathered into the deck; the deck is empty, pass 4 of 5"}},
        {"the fifth gather",
         {{Row, 0, {"5S"}}},
         {},
         1,
         {"ряд собран в колоду; в колоде 1, проходы кончились",
          "Row gathered into the deck; 1 card in the deck, no passes left"}},
        {"after the fifth pass",
         {},
         {"5S"},
         0,
         {"в колоде 1, проходы кончились", "1 card in the deck, no passes left"}},
    };
    // Dropping the selection is added to the end of the deck's line and is not a line of its own,
    // unlike a selection dropped by a right click.
    const Texts droppingTheSelection{
        "в ряд: двойка треф; колода пуста, проход 1 из 5; выбор снят",
        "dealt 2 of clubs; the deck is empty, pass 1 of 5; selection cleared"};
    for (const Language language : kSpokenLanguages) {
        const test::SpokenLanguage spoken(language);
        // Empties the messages of the round before, so the count of losses below is for one
        // language.
        surface.take();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.said.in(language));
            layOut(c.piles, c.deck, c.passesLeft);
            clickDeck();
            EXPECT_EQ(speech.take(), Said{c.said.in(language)});
        }
        // Two cases end the game, the fifth gather and the click after the fifth pass, and each
        // shows the loss once. Their spoken lines leave it out. A case added to the table that
        // also loses the game changes this count.
        EXPECT_EQ(surface.messages(), (Said{kTextLoss, kTextLoss}))
            << "the loss is its own message";

        // The selected pile is in the Row, which the deck is about to feed. The selecting line is
        // taken before the deck is clicked, so only the feed is compared.
        layOut({{Row, 0, {"JS"}}}, {"2C"});
        click({Row, 0});
        speech.take();
        clickDeck();
        EXPECT_EQ(speech.take(), Said{droppingTheSelection.in(language)});
    }
}

// A step taken back, and taken again after it; a redo says what the step said when it was
// first taken.
struct TakenBack {
    const char* what;
    std::vector<Laid> piles;
    std::vector<std::string_view> deck;
    // The clicks that make the one step to be undone. kNoPile is the deck here, and a move needs
    // two clicks, its source and its target.
    std::vector<PileRef> clicks;
    // A pile selected after the undo, to hear the redo drop it. Here kNoPile means that nothing is
    // selected, not the deck as in the clicks above.
    PileRef selectedBeforeRedo;
    Texts undone;
    Texts redone;
};

// The feeds of five, three and one are there for the number forms: Russian changes both noun and
// verb with the count, English only "cards" to "card". A gather and the feed that follows it are
// one step, so one undo returns both, gives the pass back and reads the whole Row. With QH, JH and
// 4C in the first, second and fourth piles, the next feed closes the gap, and the undo puts 4C
// back in the fourth.
const TakenBack kTakenBack[] = {
    {"a move",
     {{Row, 2, {"2S", "KC"}}},
     {},
     {{Row, 2}, {Foundation, 0}},
     kNoPile,
     {"ход отменён: король треф снова в Ряду 3", "move undone: king of clubs back in Row 3"},
     {"ход возвращён: король треф с Ряда 3 на левую верхнюю базу; в Ряду 3 открылась двойка "
      "пик",
      "redone: king of clubs from Row 3 to the top-left foundation; Row 3 shows 2 of spades"}},
    {"a move while another pile is selected",
     {{Row, 2, {"2S", "KC"}}, {Row, 4, {"9D"}}},
     {},
     {{Row, 2}, {Foundation, 0}},
     {Row, 4},
     {"ход отменён: король треф снова в Ряду 3", "move undone: king of clubs back in Row 3"},
     {"ход возвращён: король треф с Ряда 3 на левую верхнюю базу; в Ряду 3 открылась двойка "
      "пик; выбор снят",
      "redone: king of clubs from Row 3 to the top-left foundation; Row 3 shows 2 of spades; "
      "selection cleared"}},
    {"a feed of five",
     {},
     {"AC", "2C", "3C", "4C", "5C", "6C", "7C"},
     {kNoPile},
     kNoPile,
     {"раздача отменена: 5 карт вернулись в колоду; в колоде 7, проход 1 из 5",
      "deal undone: 5 cards returned to the deck; 7 cards in the deck, pass 1 of 5"},
     {"ход возвращён: в ряд: семерка треф, шестерка треф, пятерка треф, четверка треф, тройка "
      "треф; в колоде 2, проход 1 из 5",
      "redone: dealt 7 of clubs, 6 of clubs, 5 of clubs, 4 of clubs, 3 of clubs; 2 cards in "
      "the deck, pass 1 of 5"}},
    {"a feed of three",
     {},
     {"2C", "3D", "KS"},
     {kNoPile},
     kNoPile,
     {"раздача отменена: 3 карты вернулись в колоду; в колоде 3, проход 1 из 5",
      "deal undone: 3 cards returned to the deck; 3 cards in the deck, pass 1 of 5"},
     {"ход возвращён: в ряд: король пик, тройка бубен, двойка треф; колода пуста, проход 1 "
      "из 5",
      "redone: dealt king of spades, 3 of diamonds, 2 of clubs; the deck is empty, pass 1 of "
      "5"}},
    {"a feed of one",
     {},
     {"KS"},
     {kNoPile},
     kNoPile,
     {"раздача отменена: 1 карта вернулась в колоду; в колоде 1, проход 1 из 5",
      "deal undone: 1 card returned to the deck; 1 card in the deck, pass 1 of 5"},
     {"ход возвращён: в ряд: король пик; колода пуста, проход 1 из 5",
      "redone: dealt king of spades; the deck is empty, pass 1 of 5"}},
    {"a gather",
     {{Row, 0, {"QH"}}, {Row, 1, {"JH"}}},
     {},
     {kNoPile},
     kNoPile,
     {"сбор ряда отменён: колода пуста, проход 1 из 5; в ряду: дама червей; валет червей; "
      "пусто; пусто; пусто",
      "gathering undone: the deck is empty, pass 1 of 5; Row: queen of hearts; jack of hearts; "
      "empty; empty; empty"},
     {"ход возвращён: ряд собран в колоду; в ряд: дама червей, валет червей; колода пуста, "
      "проход 2 из 5",
      "redone: Row gathered into the deck; dealt queen of hearts, jack of hearts; the deck is "
      "empty, pass 2 of 5"}},
    {"a gather while another pile is selected",
     {{Row, 0, {"QH"}}, {Row, 1, {"JH"}}, {Row, 3, {"4C"}}},
     {},
     {kNoPile},
     {Row, 3},
     {"сбор ряда отменён: колода пуста, проход 1 из 5; в ряду: дама червей; валет червей; "
      "пусто; четверка треф; пусто",
      "gathering undone: the deck is empty, pass 1 of 5; Row: queen of hearts; jack of hearts; "
      "empty; 4 of clubs; empty"},
     {"ход возвращён: ряд собран в колоду; в ряд: дама червей, валет червей, четверка треф; "
      "колода пуста, проход 2 из 5; выбор снят",
      "redone: Row gathered into the deck; dealt queen of hearts, jack of hearts, 4 of clubs; "
      "the deck is empty, pass 2 of 5; selection cleared"}},
};

// Undo takes the step back whether the whole history is kept or the last step alone, by
// different ways; only the history takes it again.
TEST_F(Narration, UndoAndRedoSayWhatWasTakenBackAndAgain) {
    for (const bool unlimited : {false, true}) {
        SCOPED_TRACE(unlimited ? "unlimited undo" : "one step of undo");
        // The setting is changed on the same controller before any table of this round is loaded,
        // so every step below is recorded under it.
        game.setUnlimitedUndo(unlimited);
        for (const Language language : kSpokenLanguages) {
            const test::SpokenLanguage spoken(language);
            for (const TakenBack& c : kTakenBack) {
                SCOPED_TRACE(c.undone.in(language));
                playOn(c.piles, c.deck, c.clicks);
                speech.take();
                game.undo();
                EXPECT_EQ(speech.take(), Said{c.undone.in(language)});
                // One undo has to exhaust the history, even for a move made with two clicks:
                // selecting its source is not a step that can be taken back.
                game.undo();
                EXPECT_EQ(speech.take(), Said{})
                    << "Undo unavailable does nothing and says nothing";
                if (c.selectedBeforeRedo != kNoPile) {
                    // Selecting a pile between the undo and the redo must not discard the step
                    // waiting to be redone. With one step of undo the pile simply stays selected,
                    // as the redo then does nothing.
                    click(c.selectedBeforeRedo);
                }
                speech.take();
                game.redo();
                // With only the last step kept there is nothing to redo, so silence is expected.
                // With the whole history the line is the step's first wording behind a prefix,
                // followed by the dropped selection if there was one.
                EXPECT_EQ(speech.take(), unlimited ? Said{c.redone.in(language)} : Said{});
                game.redo();
                EXPECT_EQ(speech.take(), Said{})
                    << "Redo unavailable does nothing and says nothing";
            }
        }
    }
}

TEST_F(Narration, NewGameSaysTheDealtCross) {
    const struct {
        Language language;
        const char* opening;  // of a new deal
        const char* rowAndDeck;
        const char* ending;
        const char* crafted;  // the cross below, the Row and the deck empty
    } cases[] = {
        {Language::Russian, "Новая игра. Вверху, внешняя: ", ". Ряд пуст, ", ", проход 1 из 5.",
         "Новая игра. Вверху, внешняя: дама пик; внутренняя: пятерка треф, 10 карт. Справа, "
         "внешняя: четверка бубен; внутренняя: дама червей, 10 карт. Внизу, внешняя: "
         "пятерка червей; внутренняя: четверка пик, 10 карт. Слева, внешняя: двойка червей; "
         "внутренняя: двойка треф, 10 карт. Ряд пуст, колода пуста, проход 1 из 5."},
        {Language::English, "New game. Top outer: ", ". The Row is empty; ",
         " cards in the deck, pass 1 of 5.",
         "New game. Top outer: queen of spades; inner: 5 of clubs, 10 cards. Right outer: 4 "
         "of diamonds; inner: queen of hearts, 10 cards. Bottom outer: 5 of hearts; inner: 4 "
         "of spades, 10 cards. Left outer: 2 of hearts; inner: 2 of clubs, 10 cards. The Row "
         "is empty; the deck is empty, pass 1 of 5."},
    };
    // Built once outside the loop, as the position does not depend on the language. It is never
    // loaded into the game: dealtText reads it directly, so it need not be a possible deal.
    GameState crafted = test::emptyTable();
    const std::string_view outer[] = {"QS", "4D", "5H", "2H"};
    const std::string_view inner[] = {"5C", "QH", "4S", "2C"};
    // Arms run clockwise from the top, matching the order of the two arrays, which must hold at
    // least kArms entries. Each inner pile is nine aces of diamonds under its own card, so "10
    // cards" is heard with the top card, while the single outer card has no count.
    for (std::int32_t arm = 0; arm < kArms; ++arm) {
        lay(crafted, Outer, arm, {outer[arm]});
        lay(crafted, Inner, arm,
            {"AD", "AD", "AD", "AD", "AD", "AD", "AD", "AD", "AD", inner[arm]});
    }
    for (const auto& c : cases) {
        const test::SpokenLanguage spoken(c.language);
        SCOPED_TRACE(c.opening);
        game.newGame();
        const Said said = speech.take();
        ASSERT_EQ(said.size(), 1u);
        // The spoken line is compared with dealtText for the state the game really holds, so the
        // shuffled cards need not be known. The pieces checked next guard the wording around them,
        // and the crafted cross below checks a whole sentence.
        EXPECT_EQ(said[0], dealtText(game.state()));
        EXPECT_TRUE(said[0].starts_with(c.opening)) << said[0];
        EXPECT_NE(said[0].find(c.rowAndDeck), std::string::npos) << said[0];
        EXPECT_TRUE(said[0].ends_with(c.ending)) << said[0];
        // Starting the same deal again and choosing one by number must each speak one full line of
        // the cross, just as a new game does.
        game.restart();
        EXPECT_EQ(speech.take(), Said{dealtText(game.state())}) << "the deal again";
        DealShuffle shuffle(DealNumber(4, 1));
        shuffle.run(2);
        game.chooseDeal(shuffle);
        EXPECT_EQ(speech.take(), Said{dealtText(game.state())}) << "a deal by its number";
        EXPECT_EQ(dealtText(crafted), c.crafted);
    }
}

TEST_F(Narration, TheReadingsOfTheRowTheFoundationsTheDeckAndTheStore) {
    const struct {
        Language language;
        const char* row;
        const char* foundations;
        const char* deckAndStore;
        const char* deckAndStoreWithASelection;
    } cases[] = {
        {Language::Russian, "Ряд: пятерка червей; пусто; тройка треф, 2 карты; пусто; пусто.",
         "Левая верхняя база: дама пик, 2 карты; правая верхняя база: пусто; правая нижняя "
         "база: король червей; левая нижняя база: пусто.",
         "Колода: 1 карта, проход 2 из 5. Склад: туз бубен. Ничего не выбрано.",
         "Колода: 1 карта, проход 2 из 5. Склад: туз бубен. Выбрана: тройка треф, Ряд 3."},
        {Language::English, "Row: 5 of hearts; empty; 3 of clubs, 2 cards; empty; empty.",
         "Top-left foundation: queen of spades, 2 cards; top-right: empty; bottom-right: king "
         "of hearts; bottom-left: empty.",
         "Deck: 1 card, pass 2 of 5. Store: ace of diamonds. Nothing selected.",
         "Deck: 1 card, pass 2 of 5. Store: ace of diamonds. Selected: 3 of clubs in Row 3."},
    };
    for (const auto& c : cases) {
        const test::SpokenLanguage spoken(c.language);
        // Filled and empty piles are mixed so that each empty one is heard in its turn and the
        // places can be counted by ear. Four passes left gives pass 2 of 5, and the foundation
        // with KS and QS names the queen on top and 2 cards.
        layOut({{Row, 0, {"5H"}},
                {Row, 2, {"AS", "3C"}},
                {Foundation, 0, {"KS", "QS"}},
                {Foundation, 2, {"KH"}},
                {Store, 0, {"AD"}}},
               {"7C"}, 4);
        // A reference to the game's own state, not a snapshot: after the click below the same name
        // must show the new selection, and the last reading depends on that.
        const GameState& state = game.state();
        EXPECT_EQ(rowReading(state), c.row);
        EXPECT_EQ(foundationsReading(state), c.foundations);
        EXPECT_EQ(deckAndStoreReading(state), c.deckAndStore);
        click({Row, 2});
        EXPECT_EQ(deckAndStoreReading(state), c.deckAndStoreWithASelection);
    }
}

// A hint names its step as the player would take it, and says how sure it is.
TEST(AdviceWords, AHintAVerdictAndWhereTheGameWasLost) {
    // Needs no controller, as the functions tested turn positions, steps and verdicts straight
    // into text. The copy is made before the deck is stocked, so two tables with the same Row
    // differ only in the deck. This is what tells a deal from a gather in the same deck step.
    GameState emptyDeck = test::emptyTable();
    lay(emptyDeck, Row, 2, {"KC"});
    GameState withDeck = emptyDeck;
    test::stock(withDeck, {"2D"});
    // Only the wording is tested, not whether the step is allowed: in play the empty store would
    // refuse this king.
    const Step kingToStore = Step::move({Row, 2}, {Store, 0});
    // Each entry pairs a step with the position it is taken from, which the wording needs to name
    // the card or to tell a deal from a gather.
    const PlayedStep course[] = {{withDeck, Step::deck()}, {withDeck, kingToStore}};
    // The step index counts from zero and the spoken move from one, so 11 is heard as move 12. The
    // last value says whether the loss at that step is proved; without proof the text claims only
    // that a win is proved up to that move.
    const WhereLost proved{WhereLost::Answer::Step, 11, true};
    const WhereLost unproved{WhereLost::Answer::Step, 11, false};
    const struct {
        // A function and not a ready string, because the words depend on the language in force
        // when it is called, and this table is built before any language is chosen. The lambdas
        // capture the positions by reference, which holds as they are called within this test
        // only.
        std::function<std::string()> said;
        Texts expected;
    } cases[] = {
        {[&] {
             return hintText(withDeck, {Verdict::Winnable, kingToStore});
         },
         {"подсказка: король треф с Ряда 3 на склад",
          "hint: king of clubs from Row 3 to the store"}},
        {[&] {
             // The same kind of step as a sure hint, but with an undecided verdict, so the text
             // marks it as a guess.
             return hintText(withDeck, {Verdict::Undecided, Step::deck()});
         },
         {"подсказка наугад: сдать из колоды в ряд",
          "hint (a guess): deal from the deck to the Row"}},
        {[&] {
             return hintText(emptyDeck, {Verdict::Winnable, Step::deck()});
         },
         {"подсказка: собрать ряд в колоду", "hint: gather the Row into the deck"}},
        {[&] {
             // A finished game outranks the step handed in: the deck step is ignored and the text
             // says that all cards are home.
             return hintText(test::allOnFoundations(), {Verdict::Winnable, Step::deck()});
         },
         {"подсказка: все карты на базах", "hint: all cards are on the foundations"}},
        {[&] {
             // With no way left to win there is no step to name, so the empty one is passed and
             // the text gives the reason instead.
             return hintText(withDeck, {Verdict::NotWinnable, {}});
         },
         {"подсказки нет: партию уже не выиграть", "no hint: this game can no longer be won"}},
        {[] { return verdictText(Verdict::Winnable); }, {"можно выиграть", "can be won"}},
        {[] { return verdictText(Verdict::Undecided); }, {"неизвестно", "unknown"}},
        {[] { return verdictText(Verdict::NotWinnable); },
         {"уже не выиграть", "can no longer be won"}},
        {[&] { return verdictText(Verdict::NotWinnable, proved); },
         {"уже не выиграть: проиграна ходом 12", "can no longer be won: lost at move 12"}},
        {[&] { return verdictText(Verdict::NotWinnable, unproved); },
         {"уже не выиграть: выигрыш доказан до хода 12",
          "can no longer be won: a win is proved up to move 12"}},
        {[] { return verdictText(Verdict::NotWinnable, WhereLost{WhereLost::Answer::FirstLost}); },
         {"уже не выиграть: проиграна с раздачи", "can no longer be won: lost from the deal"}},
        {[&] {
             // Index 1 is move 2, and course[1] supplies the step named in brackets. The two must
             // agree, as the number and the step are passed separately.
             return whereLostText({WhereLost::Answer::Step, 1, true}, course[1]);
         },
         {"Партия проиграна ходом 2 (король треф с Ряда 3 на склад). До этого хода её можно было "
          "выиграть.",
          "The game was lost at move 2 (king of clubs from Row 3 to the store). Until that move "
          "it could have been won."}},
        {[&] {
             // The loss is not proved here, so the sentence says "probably" and adds that no win
             // was found after the move, where the proved case above states the loss outright.
             return whereLostText({WhereLost::Answer::Step, 0, false}, course[0]);
         },
         {"Партия, видимо, проиграна ходом 1 (сдать из колоды в ряд). До этого хода её можно "
          "было выиграть, после него выигрыш не найден.",
          "The game was probably lost at move 1 (deal from the deck to the Row). Until that move "
          "it could have been won; after it, no win was found."}},
        {[] { return whereLostText({WhereLost::Answer::FirstLost}, std::nullopt); },
         {"Эту раздачу нельзя было выиграть с самого начала.",
          "This deal could not be won from the very start."}},
        {[] { return whereLostText({WhereLost::Answer::Unproved}, std::nullopt); },
         {"Не найдено позиции этой партии, из которой её можно было бы выиграть.",
          "No position in this game was found from which it could have been won."}},
        {[] { return notLostText(Verdict::Winnable); },
         {"Эту партию ещё можно выиграть.", "This game can still be won."}},
        {[] { return notLostText(Verdict::Undecided); },
         {"Не удалось выяснить, можно ли ещё выиграть эту партию.",
          "Could not tell whether this game can still be won."}},
        {[] { return noSolutionText(Verdict::NotWinnable); },
         {"Эту партию уже не выиграть: решения нет.",
          "This game can no longer be won: there is no solution."}},
        {[] { return noSolutionText(Verdict::Undecided); },
         {"Решение не найдено: неизвестно, можно ли ещё выиграть эту партию.",
          "No solution found: whether this game can still be won is unknown."}},
    };
    for (const Language language : kSpokenLanguages) {
        const test::SpokenLanguage spoken(language);
        for (const auto& c : cases) {
            // The text is made here, inside the scope of the language object. Called before it,
            // the function would answer in whatever language was in force earlier.
            EXPECT_EQ(c.said(), c.expected.in(language));
        }
    }
}

}  // namespace
}  // namespace tarvel
