// SPDX-License-Identifier: GPL-3.0-or-later
// The solver against a search without any pruning, on small positions laid by hand and drawn
// at random; its lines replayed step by step; its table forgetting; the greedy player; and
// what the position key tells apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "ModelFixtures.h"
#include "control/EventRecorder.h"
#include "control/TableLayout.h"
#include "model/Invariants.h"
#include "model/Rules.h"
#include "solve/FreeDeckProver.h"
#include "solve/Greedy.h"
#include "solve/PositionKey.h"
#include "solve/Solver.h"
#include "tools/solve/SolveTool.h"

namespace tarvel {
namespace {

using test::foundationsShort;
using test::lay;

// Generous: the positions here are small, and a budget that ran out would show as a
// difference from the plain search, not as a pass.
constexpr SolveLimits kNoLimit{std::chrono::minutes(10), 0};

// The proofs of losses as the solver makes them by default, only the checks for dead ends
// during the search, and none; the first two also with the Row kept on its piles on the last
// pass, as the hint makes them.
constexpr SolveLimits kProofsMadeOrNot[] = {
    kNoLimit,
    {std::chrono::minutes(10), 0, 0, 100},
    {std::chrono::minutes(10), 0, 0, 0},
    {std::chrono::minutes(10), 0, 400'000, 100, LastPassRow::OnPiles},
    {std::chrono::minutes(10), 0, 0, 100, LastPassRow::OnPiles},
};

// Every position a player can reach, by every click the game answers: any legal move between
// the piles of the table and any click on the deck, also after the loss text. A position is
// the cards of every pile, the deck's present slots and the passes left, with every count of
// passes below one alike (they all feed no pile). Won when every card lies on the
// foundations, wherever that happens.
bool plainSearchWins(const GameState& start) {
    auto encode = [](const GameState& state) {
        std::string text;
        for (const HitRow& row : hitTable) {
            for (const Card& slot : pileOf(state, row.pile.group, row.pile.pile)) {
                if (slot.present) {
                    text += static_cast<char>('A' + faceImage(slot));
                }
            }
            text += '|';
        }
        for (const Card& slot : state.deck.slots) {
            text += slot.present ? '1' : '0';
        }
        return text + std::to_string(std::max(state.passesLeft, 0));
    };
    EventRecorder window;
    std::set<std::string> seen{encode(start)};
    std::vector<GameState> open{start};
    while (!open.empty()) {
        GameState state = std::move(open.back());
        open.pop_back();
        if (allCardsOnFoundations(state)) {
            return true;
        }
        std::vector<GameState> next;
        next.push_back(state);
        deckAction(next.back(), window);
        for (const HitRow& from : hitTable) {
            if (from.pile.group == Foundation ||
                !hasCards(state, from.pile.group, from.pile.pile)) {
                continue;
            }
            state.selection = from.pile;
            for (const HitRow& to : hitTable) {
                if (to.pile != from.pile && isLegalMove(state, to.pile.group, to.pile.pile)) {
                    next.push_back(state);
                    performMove(next.back(), to.pile.group, to.pile.pile, window);
                }
            }
        }
        for (GameState& successor : next) {
            if (seen.insert(encode(successor)).second) {
                open.push_back(std::move(successor));
            }
        }
        window.events.clear();
    }
    return false;
}

// Plays the line from the position, each move only if the game allows it, and says whether
// every card then lies on the foundations.
::testing::AssertionResult lineWins(GameState state, const Line& line) {
    EventRecorder window;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Step& step = line[i];
        if (step.kind == Step::Kind::Move) {
            state.selection = step.from;
            if (!isLegalMove(state, step.to.group, step.to.pile)) {
                return ::testing::AssertionFailure() << "step " << i << " is refused";
            }
        }
        takeStep(state, step, window);
    }
    if (!window.messages().empty()) {
        return ::testing::AssertionFailure() << "the game said: " << window.messages().front();
    }
    if (!allCardsOnFoundations(state)) {
        return ::testing::AssertionFailure() << "cards are left off the foundations";
    }
    return ::testing::AssertionSuccess();
}

void expectSolverAgrees(const GameState& position, std::size_t remembered,
                        const SolveLimits& limits) {
    const bool wins = plainSearchWins(position);
    Solver solver(remembered);
    const SolveResult result = solver.solve(position, limits);
    ASSERT_NE(result.verdict, Verdict::Undecided);
    EXPECT_EQ(result.verdict == Verdict::Winnable, wins);
    if (result.verdict == Verdict::Winnable) {
        EXPECT_TRUE(lineWins(position, result.line));
    }
}

struct HandCase {
    const char* what;
    GameState position;
    bool wins;
};

std::vector<HandCase> handCases() {
    std::vector<HandCase> cases;
    {
        GameState state = foundationsShort({0, 0, 0, 1});
        lay(state, Inner, 2, {"AS"});
        cases.push_back({"the last card on an inner arm", state, true});
    }
    {
        GameState state = foundationsShort({0, 3, 0, 0});
        test::stock(state, {"3D", "2D", "AD"});
        cases.push_back({"the last cards in the deck, fed one by one", state, true});
    }
    {
        // The spades Ace cannot leave the inner arm: its arm's outer pile holds the clubs Ace,
        // the store the hearts Ace, and both wait for twos that lie under the spades Ace.
        GameState state = foundationsShort({2, 0, 2, 2});
        lay(state, Inner, 0, {"2C", "2H", "2S", "AS"});
        lay(state, Outer, 0, {"AC"});
        lay(state, Store, 0, {"AH"});
        cases.push_back({"an Ace on top of the twos the foundations need first", state, false});
    }
    {
        GameState state = foundationsShort({2, 0, 2, 2});
        lay(state, Inner, 0, {"2C", "2H", "2S", "AS"});
        lay(state, Store, 0, {"AH"});
        lay(state, Outer, 3, {"AC"});
        cases.push_back({"the same with the arm's own outer pile free", state, true});
    }
    {
        // Only a gather helps: it puts the cards back in the deck's order, which deals the
        // spades two and Ace to different Row piles.
        GameState state = foundationsShort({0, 0, 2, 2});
        lay(state, Row, 0, {"2H", "2S", "AS"});
        lay(state, Store, 0, {"AH"});
        cases.push_back({"cards in the wrong order on a Row pile, passes left", state, true});
        state.passesLeft = 1;
        state.passesAtDeckAction = 1;
        cases.push_back({"the same in the last pass", state, false});
    }
    {
        // A foundation in its first round of spades, to be finished from an inner arm, an
        // outer arm, the Row and the deck, with the store to park an Ace.
        GameState state = foundationsShort({0, 0, 0, kRanks + 2});
        lay(state, Inner, 1, {"KS", "AS", "2S", "3S"});
        lay(state, Outer, 1, {"QS"});
        lay(state, Row, 4, {"2S", "AS"});
        test::stock(state, {"JS", "10S", "9S", "8S", "7S", "6S", "5S", "4S"});
        cases.push_back({"the end of one round of spades and all of the next", state, true});
    }
    {
        // The spades foundation, in its first round, takes the Ace on outer arm 0 next. The
        // second round's King lies under its Ace and two on a Row pile, in the last pass.
        // Played at once, the Ace would leave the two nowhere to go; the win parks the two
        // on it, lays the second Ace in the store and the two on that, and only then plays it.
        GameState state = foundationsShort({0, 0, 0, kRanks + 1});
        lay(state, Outer, 0, {"AS"});
        lay(state, Row, 0, {"KS", "AS", "2S"});
        lay(state, Outer, 2, {"3S", "4S", "5S", "6S", "7S", "8S", "9S", "10S", "JS", "QS"});
        state.passesLeft = 1;
        state.passesAtDeckAction = 1;
        cases.push_back({"a first-round card as the only step for a later one", state, true});
    }
    {
        // The same at the turn of the rounds: the spades foundation has its first round and
        // takes the second King next, the one card the last Ace can wait on while the hearts
        // clear the store. Played at once, the King would leave the Ace on the Jack for good.
        GameState state = foundationsShort({0, 0, 2, kRanks});
        lay(state, Outer, 0, {"KS"});
        lay(state, Row, 0, {"JS", "2H", "AS"});
        lay(state, Store, 0, {"AH"});
        lay(state, Outer, 2, {"2S", "3S", "4S", "5S", "6S", "7S", "8S", "9S", "10S", "QS"});
        state.passesLeft = 1;
        state.passesAtDeckAction = 1;
        cases.push_back({"the second King as the only step for the last Ace", state, true});
    }
    return cases;
}

TEST(Solver, AgreesWithAPlainSearchOnPositionsLaidByHand) {
    for (const HandCase& c : handCases()) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(findInconsistency(c.position), "") << "the case is no game";
        ASSERT_EQ(plainSearchWins(c.position), c.wins) << "the case is not what it says";
        for (const SolveLimits& limits : kProofsMadeOrNot) {
            expectSolverAgrees(c.position, std::size_t{1} << 16, limits);
        }
    }
}

TEST(Solver, AgreesWithAPlainSearchWhenItCanRememberOnlyAFewPositions) {
    for (const HandCase& c : handCases()) {
        SCOPED_TRACE(c.what);
        for (const SolveLimits& limits : kProofsMadeOrNot) {
            expectSolverAgrees(c.position, 8, limits);
        }
    }
}

// Positions of up to a dozen cards: each suit has come some way along its foundation (or
// has none yet) and its next few cards are dealt at random over the piles and the deck; the
// suit's later cards are left out of the game, so that "won" means these cards are all home.
// The passes left are one or two, so that the deck's order and the gathers count.
GameState randomPosition(std::mt19937& random) {
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    GameState state = test::emptyTable();
    seedRandom(static_cast<std::uint32_t>(random()));
    state.deck.shuffle();
    for (Card& slot : state.deck.slots) {
        slot.present = false;
    }
    constexpr PileRef kPlaces[] = {{Inner, 0}, {Inner, 0}, {Inner, 0}, {Inner, 1},
                                   {Outer, 0}, {Outer, 2}, {Store, 0}, {Row, 0},
                                   {Row, 0},   {Row, 3},   kNoPile};
    test::laySmallGame(state, random, 11, 5, kPlaces);
    state.passesLeft = state.passesAtDeckAction = pick(1, 2);
    return state;
}

TEST(Solver, AgreesWithAPlainSearchOnRandomSmallPositions) {
    std::mt19937 random(20261216);
    int winnable = 0;
    constexpr int kPositions = 300;
    for (int i = 0; i < kPositions; ++i) {
        SCOPED_TRACE("position " + std::to_string(i));
        const GameState position = randomPosition(random);
        winnable += plainSearchWins(position) ? 1 : 0;
        // Every other one with a table so small that the solver forgets as it goes, and each
        // in turn with the proofs of losses made in one of the ways above.
        expectSolverAgrees(position, i % 2 == 0 ? std::size_t{1} << 16 : 256,
                           kProofsMadeOrNot[i % std::size(kProofsMadeOrNot)]);
    }
    // Both answers must be common for the comparison to mean something.
    EXPECT_GT(winnable, kPositions / 10);
    EXPECT_LT(winnable, kPositions * 9 / 10);
}

TEST(Solver, StopsUndecidedWhenTheBudgetRunsOut) {
    EventRecorder window;
    seedRandom(1);
    GameState deal;
    newDeal(deal, window);
    Solver solver(std::size_t{1} << 18);
    const SolveResult result = solver.solve(deal, {std::chrono::minutes(10), 500});
    EXPECT_EQ(result.verdict, Verdict::Undecided);
    EXPECT_EQ(result.nodes, 500U);
    EXPECT_TRUE(result.line.empty());
}

// The line to the position with the most cards on the foundations that it met: legal, and
// with more of them there than at the start, where none is yet.
TEST(Solver, AnUndecidedSolveOffersItsMostPromisingLine) {
    const GameState deal = dealtGame(3);
    Solver solver(std::size_t{1} << 18);
    const SolveResult result = solver.solve(deal, {std::chrono::minutes(10), 2000});
    ASSERT_EQ(result.verdict, Verdict::Undecided);
    ASSERT_FALSE(result.promising.empty());
    GameState state = deal;
    EventRecorder window;
    for (const Step& step : result.promising) {
        if (step.kind == Step::Kind::Move) {
            state.selection = step.from;
            ASSERT_TRUE(isLegalMove(state, step.to.group, step.to.pile));
        }
        takeStep(state, step, window);
    }
    EXPECT_EQ(window.messages(), std::vector<std::string>{});
    std::int32_t built = 0;
    for (std::int32_t pile = 0; pile < kArms; ++pile) {
        built += pileSize(state, Foundation, pile);
    }
    EXPECT_GT(built, 0);
}

TEST(Solver, ACancelledSolveStopsAtOnceUndecided) {
    const std::atomic<bool> cancel{true};
    Solver solver(std::size_t{1} << 18);
    SolveLimits limits{std::chrono::minutes(10), 50'000};
    limits.cancel = &cancel;
    const SolveResult result = solver.solve(dealtGame(1), limits);
    EXPECT_EQ(result.verdict, Verdict::Undecided);
    EXPECT_EQ(result.nodes, 0U);
    EXPECT_LE(result.relaxedNodes, FreeDeckProver::kPositionsBetweenTimeChecks);
}

TEST(Solver, ADealTheRelaxationShowsLostIsNotWinnableBeforeAnySearch) {
    const GameState deal = dealtGame(41);
    Solver solver(std::size_t{1} << 18);
    const SolveResult proved = solver.solve(deal, {std::chrono::minutes(10), 1000});
    EXPECT_EQ(proved.verdict, Verdict::NotWinnable);
    EXPECT_EQ(proved.nodes, 0U);
    EXPECT_GT(proved.relaxedNodes, 0U);
    EXPECT_TRUE(proved.line.empty());
    EXPECT_EQ(solver.solve(deal, {std::chrono::minutes(10), 1000, 0, 0}).verdict,
              Verdict::Undecided);
}

// A solve given a budget in positions depends on nothing but the position and the budget:
// not on the solves the solver made before.
TEST(Solver, AGivenBudgetInPositionsGivesTheSameSolveWhateverCameBefore) {
    const SolveLimits limits{std::chrono::minutes(10), 3000};
    for (const std::uint32_t seed : {2U, 9U}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Solver fresh(std::size_t{1} << 18);
        const SolveResult first = fresh.solve(dealtGame(seed), limits);
        Solver used(std::size_t{1} << 18);
        used.solve(dealtGame(seed), limits);
        used.solve(dealtGame(seed + 1), limits);
        const SolveResult again = used.solve(dealtGame(seed), limits);
        EXPECT_EQ(again.verdict, first.verdict);
        EXPECT_EQ(again.nodes, first.nodes);
        EXPECT_EQ(again.relaxedNodes, first.relaxedNodes);
        EXPECT_EQ(again.line, first.line);
    }
}

TEST(Solver, AWonPositionNeedsNoStep) {
    Solver solver(std::size_t{1} << 18);
    const SolveResult result = solver.solve(test::allOnFoundations(), kNoLimit);
    EXPECT_EQ(result.verdict, Verdict::Winnable);
    EXPECT_TRUE(result.line.empty());
}

TEST(Greedy, PlaysOntoTheFoundationsAndTheStoreOnly) {
    struct Case {
        const char* what;
        GameState position;
        bool greedyWins;
    };
    std::vector<Case> cases;
    {
        GameState state = foundationsShort({0, 0, 0, 3});
        lay(state, Inner, 0, {"2S", "AS"});
        lay(state, Row, 2, {"3S"});
        cases.push_back({"an Ace into the store, then all onto the foundation", state, true});
    }
    {
        GameState state = foundationsShort({0, 0, 0, 3});
        test::stock(state, {"AS", "2S", "3S"});
        cases.push_back({"cards that come from the deck in a good order", state, true});
    }
    {
        // The three only fits on the outer arm's two, which the greedy player never uses.
        GameState state = foundationsShort({0, 0, 0, 4});
        lay(state, Inner, 1, {"4S", "3S"});
        lay(state, Outer, 2, {"AS", "2S"});
        cases.push_back({"a card that must wait on an outer arm", state, false});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(greedyWins(c.position), c.greedyWins);
        Solver solver(std::size_t{1} << 18);
        EXPECT_EQ(solver.solve(c.position, kNoLimit).verdict, Verdict::Winnable);
    }
}

TEST(PositionKey, TellsApartWhatFurtherPlayDependsOnAndNothingElse) {
    GameState base = foundationsShort({0, 2, 0, 2});
    lay(base, Inner, 0, {"2S", "AD"});
    lay(base, Row, 1, {"2D"});
    test::stock(base, {"AS"});
    const PositionKey key = positionKey(base);

    GameState renamed = base;
    std::swap(renamed.table[Foundation][0], renamed.table[Foundation][2]);
    EXPECT_EQ(positionKey(renamed), key) << "two foundations swapped";

    GameState bookkeeping = base;
    bookkeeping.selection = {Row, 1};
    bookkeeping.crossCounts.fill(7);
    bookkeeping.undoFrom = {Outer, 3};
    bookkeeping.lastRowDealt = 4;
    EXPECT_EQ(positionKey(bookkeeping), key) << "selection, counters and undo record";

    GameState otherOrder = base;
    std::swap(pileOf(otherOrder, Inner, 0)[0], pileOf(otherOrder, Inner, 0)[1]);
    EXPECT_NE(positionKey(otherOrder), key) << "a pile's order";

    GameState otherPile = base;
    EventRecorder window;
    otherPile.selection = {Row, 1};
    moveTop(otherPile, Row, 1, Row, 2, window);
    EXPECT_NE(positionKey(otherPile), key) << "a card on another Row pile";

    GameState fewerPasses = base;
    --fewerPasses.passesLeft;
    EXPECT_NE(positionKey(fewerPasses), key) << "the passes left";

    GameState otherSlot = base;
    Deck& deck = otherSlot.deck;
    const auto held = std::find_if(deck.slots.begin(), deck.slots.end(),
                                   [](const Card& slot) { return slot.present; });
    const auto twin = std::find_if(held + 1, deck.slots.end(),
                                   [&](const Card& slot) { return slot.sameFace(*held); });
    ASSERT_NE(twin, deck.slots.end());
    held->present = false;
    twin->present = true;
    EXPECT_NE(positionKey(otherSlot), key) << "the same card in its twin's deck slot";
}

}  // namespace
}  // namespace tarvel
