// SPDX-License-Identifier: GPL-3.0-or-later
// The free-deck prover against a plain search of the relaxed game, on positions laid by hand,
// drawn at random and reached in real play; never a loss where the solver finds a win; its
// budget, what it remembers, and the solver's verdicts with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ModelFixtures.h"
#include "model/Invariants.h"
#include "model/Rules.h"
#include "solve/FreeDeckProver.h"
#include "solve/Prunings.h"
#include "solve/Solver.h"
#include "solve/Steps.h"
#include "tools/solve/SolveTool.h"

namespace tarvel {
namespace {

using test::foundationsShort;
using test::lay;

// The relaxed game, searched plainly. A position is the table with the deck emptied, and the
// Row too unless no more than one pass is left, and the open cards by face. A step is any move
// isLegalMove allows of the top card of an arm, the store or a Row pile, or of any open card,
// asked as a card laid on Row pile 0. Nothing is left out but the naming of the foundations.
// Won when the arms, the store, the Row and the open cards are all empty. Says nothing when
// more than `mostPositions` positions were reached.
class PlainRelaxedSearch {
public:
    explicit PlainRelaxedSearch(std::size_t mostPositions) : mostPositions_(mostPositions) {}

    std::optional<bool> wins(GameState state) {
        open_.fill(0);
        for (Card& slot : state.deck.slots) {
            takeOpen(slot);
        }
        for (Pile& pile : state.table[Row]) {
            for (Card& slot : pile) {
                if (state.passesLeft > 1) {
                    takeOpen(slot);
                }
            }
        }
        state_ = state;
        seen_.clear();
        return search();
    }

private:
    struct Move {
        PileRef from;  // Row 0 for an open card
        PileRef to;
        std::int32_t face = kNone;  // the open card, or none
    };

    void takeOpen(Card& slot) {
        if (slot.present) {
            ++open_[static_cast<std::size_t>(faceImage(slot))];
            slot.present = false;
        }
    }

    // Depth-first over the positions reached, each entered once, with the moves still to try
    // of every position on the current line.
    std::optional<bool> search() {
        if (won()) {
            return true;
        }
        std::vector<std::vector<Move>> untried;
        std::vector<Move> line;
        enter(untried);
        while (!untried.empty()) {
            if (untried.back().empty()) {
                untried.pop_back();
                if (!line.empty()) {
                    takeBack(line.back());
                    line.pop_back();
                }
                continue;
            }
            const Move move = untried.back().back();
            untried.back().pop_back();
            make(move);
            line.push_back(move);
            if (won()) {
                return true;
            }
            if (seen_.size() > mostPositions_) {
                return std::nullopt;
            }
            if (!enter(untried)) {
                takeBack(move);
                line.pop_back();
            }
        }
        return false;
    }

    // False for a position reached before.
    bool enter(std::vector<std::vector<Move>>& untried) {
        if (!seen_.insert(encode()).second) {
            return false;
        }
        untried.push_back(legalMoves());
        return true;
    }

    std::vector<Move> legalMoves() {
        std::vector<Move> moves;
        for (const PileRef from :
             {PileRef{Inner, 0}, PileRef{Inner, 1}, PileRef{Inner, 2}, PileRef{Inner, 3},
              PileRef{Outer, 0}, PileRef{Outer, 1}, PileRef{Outer, 2}, PileRef{Outer, 3},
              PileRef{Store, 0}, PileRef{Row, 0}, PileRef{Row, 1}, PileRef{Row, 2}, PileRef{Row, 3},
              PileRef{Row, 4}}) {
            if (hasCards(state_, from.group, from.pile)) {
                appendMovesFrom(from, kNone, moves);
            }
        }
        for (std::int32_t face = 0; face < kFaces; ++face) {
            if (open_[static_cast<std::size_t>(face)] > 0) {
                pushCard(state_, Row, 0, Card(face / kRanks, face % kRanks));
                appendMovesFrom({Row, 0}, face, moves);
                topCard(state_, Row, 0, false, window_);
            }
        }
        return moves;
    }

    void appendMovesFrom(PileRef from, std::int32_t face, std::vector<Move>& moves) {
        state_.selection = from;
        for (std::int32_t group : {Foundation, Outer, Store}) {
            for (std::int32_t pile = 0; pile < (group == Store ? 1 : kArms); ++pile) {
                const PileRef to{group, pile};
                if (to != from && isLegalMove(state_, group, pile)) {
                    moves.push_back({from, to, face});
                }
            }
        }
    }

    void make(const Move& move) {
        if (move.face != kNone) {
            --open_[static_cast<std::size_t>(move.face)];
            pushCard(state_, Row, 0, Card(move.face / kRanks, move.face % kRanks));
        }
        moveTop(state_, move.from.group, move.from.pile, move.to.group, move.to.pile, window_);
    }

    void takeBack(const Move& move) {
        moveTop(state_, move.to.group, move.to.pile, move.from.group, move.from.pile, window_);
        if (move.face != kNone) {
            topCard(state_, Row, 0, false, window_);
            ++open_[static_cast<std::size_t>(move.face)];
        }
    }

    bool won() const {
        for (std::int32_t group : {Inner, Outer, Store, Row}) {
            for (std::int32_t pile = 0; pile < kRowPiles; ++pile) {
                if (hasCards(state_, group, pile)) {
                    return false;
                }
            }
        }
        return std::all_of(open_.begin(), open_.end(), [](int copies) { return copies == 0; });
    }

    // The foundations sorted, since the four corners are alike.
    std::string encode() const {
        auto pileText = [this](std::int32_t group, std::int32_t pile) {
            std::string text;
            for (const Card& slot : pileOf(state_, group, pile)) {
                if (slot.present) {
                    text += static_cast<char>('A' + faceImage(slot));
                }
            }
            return text + '|';
        };
        std::string text;
        for (std::int32_t group : {Inner, Outer, Store, Row}) {
            for (std::int32_t pile = 0; pile < (group == Row ? kRowPiles : kArms); ++pile) {
                text += pileText(group, pile);
            }
        }
        std::vector<std::string> foundations;
        for (std::int32_t pile = 0; pile < kArms; ++pile) {
            foundations.push_back(pileText(Foundation, pile));
        }
        std::sort(foundations.begin(), foundations.end());
        for (const std::string& foundation : foundations) {
            text += foundation;
        }
        for (const int copies : open_) {
            text += static_cast<char>('0' + copies);
        }
        return text;
    }

    std::size_t mostPositions_;
    GameState state_;
    std::array<int, kFaces> open_{};
    std::set<std::string> seen_;
    SilentFeedback window_;
};

constexpr std::uint64_t kLargeBudget = 1'000'000;

// Positions the plain search finished, and of those the lost ones.
struct Tally {
    int finished = 0;
    int lost = 0;
};

// The plain search's verdict, counted into the tally, where it finishes.
std::optional<bool> plainVerdict(const GameState& position, std::size_t mostPositions,
                                 Tally& tally) {
    const std::optional<bool> wins = PlainRelaxedSearch(mostPositions).wins(position);
    if (wins) {
        ++tally.finished;
        tally.lost += *wins ? 0 : 1;
    }
    return wins;
}

Proof proofOf(bool wins) {
    return wins ? Proof::Open : Proof::Lost;
}

struct HandCase {
    const char* what;
    GameState position;
    bool wins;
};

std::vector<HandCase> handCases() {
    std::vector<HandCase> cases;
    {
        // The hearts three must leave the inner arm for the four under it. The store's Ace
        // waits for the two, which lies under the four; the arm's own outer pile holds an Ace
        // that waits for the spades two, also under the four.
        GameState state = foundationsShort({0, 0, 4, 2});
        lay(state, Inner, 0, {"2S", "2H", "4H", "3H"});
        lay(state, Outer, 0, {"AS"});
        lay(state, Store, 0, {"AH"});
        cases.push_back({"a card with nowhere to wait", state, false});
    }
    {
        GameState state = foundationsShort({2, 0, 4, 2});
        lay(state, Inner, 0, {"2S", "2H", "4H", "3H"});
        lay(state, Outer, 0, {"AS"});
        lay(state, Store, 0, {"AH"});
        test::stock(state, {"2C", "AC"});
        cases.push_back({"the same with open cards of another suit", state, false});
    }
    {
        GameState state = foundationsShort({0, 0, 4, 2});
        lay(state, Inner, 0, {"2S", "4H", "3H"});
        lay(state, Outer, 0, {"AS"});
        lay(state, Store, 0, {"AH"});
        test::stock(state, {"2H"});
        cases.push_back({"an open two bridges the store's Ace to the three", state, true});
    }
    {
        GameState state = foundationsShort({0, 0, 4, 2});
        lay(state, Inner, 0, {"2S", "4H", "3H"});
        lay(state, Outer, 0, {"AS"});
        lay(state, Row, 2, {"2H", "AH"});
        cases.push_back({"an open Ace and two start the store for the three", state, true});
    }
    {
        // Outer arms 0, 2 and 3 are empty, but take neither an open card nor a card from
        // another inner arm; the store and the arm's own outer pile are held by Aces that wait.
        GameState state = foundationsShort({2, 2, 4, 2});
        lay(state, Inner, 1, {"2S", "2D", "4H", "3H"});
        lay(state, Outer, 1, {"AS"});
        lay(state, Store, 0, {"AD"});
        lay(state, Row, 0, {"2H", "AH", "2C", "AC"});
        cases.push_back({"empty outer arms that are not the card's own", state, false});
    }
    {
        GameState state = foundationsShort({2, 2, 4, 2});
        lay(state, Inner, 1, {"2S", "2D", "4H", "3H"});
        lay(state, Store, 0, {"AD"});
        lay(state, Row, 0, {"2H", "AH", "2C", "AC"});
        test::stock(state, {"AS"});
        cases.push_back({"the arm's own outer pile empty", state, true});
    }
    {
        // The spades foundation has its first round and takes the second King next, the one
        // card the inner arm's Ace can wait on while the hearts two under it goes home and the
        // store's Ace with it. Played at once, the King lets the spades run down to the seven,
        // under the two, and leaves the Ace nowhere to go.
        GameState state = foundationsShort({0, 2, 2, kRanks});
        lay(state, Outer, 0, {"KS"});
        lay(state, Inner, 1, {"2D", "7S", "2H", "AS"});
        lay(state, Outer, 1, {"AD"});
        lay(state, Store, 0, {"AH"});
        lay(state, Outer, 2, {"2S", "3S", "4S", "5S", "6S"});
        lay(state, Outer, 3, {"8S", "9S", "10S", "JS", "QS"});
        cases.push_back({"the second King as the only place for the last Ace", state, true});
    }
    // On the last pass the Row keeps its piles: the spades Ace on top of the two it waits for
    // has nowhere to go, the store being held by the hearts Ace that waits for the hearts two
    // at the bottom. With a pass left after this one the Row is gathered and dealt again.
    struct RowCase {
        const char* what;
        std::int32_t passesLeft;
        std::vector<std::string_view> row;
        std::vector<std::string_view> stock;
        bool wins;
    };
    for (const RowCase& row : {
             RowCase{
                 "the spades Ace over its two on the last pass", 1, {"2H", "2S", "AS"}, {}, false},
             RowCase{"the same with a pass to come", 2, {"2H", "2S", "AS"}, {}, true},
             RowCase{"the Row in the order its cards go home", 1, {"2H", "AS", "2S"}, {}, true},
             RowCase{"the two in the deck, open on the last pass", 1, {"2H", "AS"}, {"2S"}, true},
         }) {
        GameState state = foundationsShort({0, 0, 2, 2});
        lay(state, Store, 0, {"AH"});
        lay(state, Row, 0, row.row);
        test::stock(state, row.stock);
        state.passesLeft = row.passesLeft;
        state.passesAtDeckAction = row.passesLeft;
        cases.push_back({row.what, state, row.wins});
    }
    return cases;
}

TEST(FreeDeckProver, AgreesWithAPlainSearchOnPositionsLaidByHand) {
    for (const HandCase& c : handCases()) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(findInconsistency(c.position), "") << "the case is no game";
        ASSERT_EQ(PlainRelaxedSearch(100000).wins(c.position), c.wins)
            << "the case is not what it says";
        FreeDeckProver prover(std::size_t{1} << 12);
        EXPECT_EQ(prover.prove(c.position, kLargeBudget), proofOf(c.wins));
    }
}

// Positions of up to a dozen cards: each suit has come some way along its foundation (or has
// none yet) and its next few cards lie at random on the arms, in the store, in the deck or on
// the Row; the suit's later cards are left out of the game, so that "won" means these cards
// are all home. Every other one is in the last pass, where the Row keeps its piles.
GameState randomPosition(std::mt19937& random) {
    GameState state = test::emptyTable();
    constexpr PileRef kPlaces[] = {{Inner, 0}, {Inner, 0}, {Inner, 0}, {Inner, 1}, {Inner, 1},
                                   {Inner, 2}, {Inner, 3}, {Outer, 0}, {Outer, 1}, {Outer, 3},
                                   {Store, 0}, {Row, 0},   {Row, 2},   kNoPile};
    test::laySmallGame(state, random, 16, 8, kPlaces);
    if (random() % 2 == 0) {
        state.passesLeft = state.passesAtDeckAction = 1;
    }
    return state;
}

TEST(FreeDeckProver, AgreesWithAPlainSearchOnRandomSmallPositions) {
    std::mt19937 random(20261216);
    constexpr int kPositions = 300;
    Tally tally;
    int forgetfulLost = 0;
    FreeDeckProver prover(std::size_t{1} << 16);
    // One that remembers so few positions that it forgets as it goes: it may then run out of
    // budget and answer Open, but what it shows lost must be lost.
    FreeDeckProver forgetful(64);
    for (int i = 0; i < kPositions; ++i) {
        SCOPED_TRACE("position " + std::to_string(i));
        const GameState position = randomPosition(random);
        const std::optional<bool> wins = plainVerdict(position, 200000, tally);
        if (!wins) {
            continue;
        }
        EXPECT_EQ(prover.prove(position, kLargeBudget), proofOf(*wins));
        if (forgetful.prove(position, kLargeBudget) == Proof::Lost) {
            EXPECT_FALSE(*wins) << "the forgetful prover";
            ++forgetfulLost;
        }
    }
    EXPECT_GT(tally.finished, kPositions * 9 / 10);
    // Both answers must be common for the comparison to mean something.
    EXPECT_GT(tally.lost, tally.finished / 5);
    EXPECT_LT(tally.lost, tally.finished * 4 / 5);
    EXPECT_GT(forgetfulLost, tally.lost / 2);
}

// What the solver finds when it searches without the prover's help.
constexpr SolveLimits kWithoutProofs{std::chrono::milliseconds::max(), 20000, 0, 0};

struct WonDeal {
    std::uint32_t seed = 0;
    Line line;
};

// Deals the solver wins without the prover, with their winning lines.
const std::vector<WonDeal>& wonDeals() {
    static const std::vector<WonDeal> deals = [] {
        std::vector<WonDeal> won;
        Solver solver(std::size_t{1} << 18);
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            SolveResult result = solver.solve(dealtGame(seed), kWithoutProofs);
            if (result.verdict == Verdict::Winnable) {
                won.push_back({seed, std::move(result.line)});
            }
        }
        return won;
    }();
    return deals;
}

TEST(FreeDeckProver, NeverShowsLostAPositionOnTheSolversWinningLine) {
    ASSERT_GE(wonDeals().size(), 10U) << "too few deals won to mean anything";
    SilentFeedback window;
    for (const WonDeal& deal : wonDeals()) {
        SCOPED_TRACE("seed " + std::to_string(deal.seed));
        FreeDeckProver prover(std::size_t{1} << 18);
        GameState state = dealtGame(deal.seed);
        for (std::size_t i = 0; i < deal.line.size(); ++i) {
            ASSERT_EQ(prover.prove(state, kLargeBudget), Proof::Open) << "before step " << i;
            takeStep(state, deal.line[i], window);
        }
    }
}

// Whole deals are too large for the plain search, but for a few that it goes through.
TEST(FreeDeckProver, AgreesWithAPlainSearchOnDealsItShowsLost) {
    for (const std::uint32_t seed : {41U, 196U}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const GameState deal = dealtGame(seed);
        ASSERT_EQ(PlainRelaxedSearch(100000).wins(deal), false) << "the case is not what it says";
        FreeDeckProver prover;
        EXPECT_EQ(prover.prove(deal, kLargeBudget), Proof::Lost);
    }
}

// Seed 41's relaxed game takes a few hundred relaxed positions to show lost.
TEST(FreeDeckProver, RemembersWhatItLearntUntilToldToForget) {
    const GameState deal = dealtGame(41);
    FreeDeckProver prover;
    EXPECT_EQ(prover.prove(deal, 100), Proof::Open);
    const std::uint64_t searched = prover.positions();
    EXPECT_EQ(searched, 100U);
    EXPECT_EQ(prover.prove(deal, 100), Proof::Open);
    EXPECT_EQ(prover.prove(deal, 50), Proof::Open);
    EXPECT_EQ(prover.positions(), searched) << "a budget no larger than one that ran out";

    EXPECT_EQ(prover.prove(deal, kLargeBudget), Proof::Lost);
    const std::uint64_t proved = prover.positions();
    EXPECT_GT(proved, 2 * searched);
    EXPECT_EQ(prover.prove(deal, 1), Proof::Lost);
    EXPECT_EQ(prover.positions(), proved) << "a position shown lost";

    prover.forget();
    EXPECT_EQ(prover.positions(), 0U);
    EXPECT_EQ(prover.prove(deal, 100), Proof::Open);
}

// Seed 4's relaxed game takes some seven thousand relaxed positions to show lost: a search
// told that time is up stops at the first check, and leaves the proof to a later call.
TEST(FreeDeckProver, StopsWhenTimeIsUpAndProvesLaterWithMoreTime) {
    const GameState deal = dealtGame(4);
    FreeDeckProver prover;
    int asked = 0;
    const auto timeIsUp = [&asked] {
        ++asked;
        return true;
    };
    EXPECT_EQ(prover.prove(deal, kLargeBudget, timeIsUp), Proof::Open);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(prover.positions(), FreeDeckProver::kPositionsBetweenTimeChecks);

    int askedWithTimeLeft = 0;
    const auto timeIsLeft = [&askedWithTimeLeft] {
        ++askedWithTimeLeft;
        return false;
    };
    EXPECT_EQ(prover.prove(deal, kLargeBudget, timeIsLeft), Proof::Lost);
    EXPECT_GT(askedWithTimeLeft, 1);
    EXPECT_GT(prover.positions(), 4 * FreeDeckProver::kPositionsBetweenTimeChecks);
}

// Takes legal steps at random: any move, or a click on the deck where it can help.
void strayAtRandom(GameState& state, int steps, std::mt19937& random) {
    SilentFeedback window;
    for (int i = 0; i < steps; ++i) {
        std::vector<Step> choices;
        appendLegalMoves(state, choices);
        if (deckClickCanHelp(ModelView(state))) {
            choices.push_back(Step::deck());
        }
        if (choices.empty()) {
            return;
        }
        takeStep(state,
                 choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)],
                 window);
    }
}

// Positions of real play: won deals' winning lines played up to some steps before the win,
// then a few steps at random, which may lose them; and long random walks from dealt seeds,
// which mostly lose.
std::vector<GameState> positionsOfRealPlay() {
    std::mt19937 random(1216);
    SilentFeedback window;
    std::vector<GameState> positions;
    for (const WonDeal& deal : wonDeals()) {
        for (const std::size_t stepsLeft : {20, 40, 60, 80, 100}) {
            GameState state = dealtGame(deal.seed);
            const std::size_t played = deal.line.size() - std::min(stepsLeft, deal.line.size());
            for (std::size_t i = 0; i < played; ++i) {
                takeStep(state, deal.line[i], window);
            }
            strayAtRandom(state, std::uniform_int_distribution<int>(0, 30)(random), random);
            positions.push_back(state);
        }
    }
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        for (const int walk : {150, 300}) {
            GameState state = dealtGame(seed);
            strayAtRandom(state, walk, random);
            positions.push_back(state);
        }
    }
    return positions;
}

TEST(FreeDeckProver, AgreesWithAPlainSearchOnPositionsOfRealPlay) {
    const std::vector<GameState> positions = positionsOfRealPlay();
    Tally tally;
    FreeDeckProver prover(std::size_t{1} << 18);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        SCOPED_TRACE("position " + std::to_string(i));
        if (const std::optional<bool> wins = plainVerdict(positions[i], 20000, tally)) {
            EXPECT_EQ(prover.prove(positions[i], kLargeBudget), proofOf(*wins));
        }
    }
    EXPECT_GT(tally.finished, static_cast<int>(positions.size()) / 2);
    EXPECT_GT(tally.lost, tally.finished / 5);
    EXPECT_LT(tally.lost, tally.finished * 4 / 5);
}

}  // namespace
}  // namespace tarvel
