// SPDX-License-Identifier: GPL-3.0-or-later
// The compact position against the model: random games played on both side by side through
// every pass, with steps taken back on the way, compared after every step; and the search
// over compact positions against the search over the model's own state.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>

#include "model/Rules.h"
#include "model/Undo.h"
#include "solve/CompactPosition.h"
#include "solve/PositionKey.h"
#include "solve/Prunings.h"
#include "solve/Solver.h"
#include "tools/solve/SolveTool.h"

namespace tarvel {
namespace {

std::int32_t pilesIn(std::int32_t group) {
    return group == Store ? 1 : group == Row ? kRowPiles : kArms;
}

std::string describe(std::uint8_t face) {
    return face != kNoFace ? std::to_string(face) : "-";
}

std::vector<Card> modelDeck(const GameState& state) {
    std::vector<Card> cards;
    for (std::size_t slot = kDeckSize; slot-- > 0;) {
        if (state.deck.slots[slot].present) {
            cards.push_back(state.deck.slots[slot]);
        }
    }
    return cards;
}

bool sameFaces(const std::vector<Card>& a, const std::vector<Card>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Card& x, const Card& y) { return x.sameFace(y); });
}

bool sameOpenDeck(const OpenDeckPosition& a, const OpenDeckPosition& b) {
    for (std::size_t place = 0; place < a.piles.size(); ++place) {
        const FaceStack& x = a.piles[place];
        const FaceStack& y = b.piles[place];
        if (x.size != y.size ||
            !std::equal(x.faces.begin(), x.faces.begin() + x.size, y.faces.begin())) {
            return false;
        }
    }
    return a.built == b.built && a.open == b.open;
}

// The moves isLegalMove allows, asked one by one with each source selected, but a King onto
// an empty foundation other than the first.
std::vector<Step> movesTheModelAllows(GameState state) {
    std::vector<Step> moves;
    for (const PileRef& from : kSourcePiles) {
        state.selection = from;
        for (const PileRef& to : kTargetPiles) {
            // kTargetPiles begins with the four foundations in order.
            const bool mirrored = to.group == Foundation && !hasCards(state, to.group, to.pile) &&
                                  std::any_of(kTargetPiles, kTargetPiles + to.pile, [&](PileRef p) {
                                      return !hasCards(state, p.group, p.pile);
                                  });
            if (to != from && !mirrored && isLegalMove(state, to.group, to.pile)) {
                moves.push_back(Step::move(from, to));
            }
        }
    }
    return moves;
}

// Everything the search reads of a position, read from both.
::testing::AssertionResult sameAsModel(const GameState& state, const CompactPosition& compact) {
    const ModelView model(state);
    for (std::int32_t group = 0; group < kGroups; ++group) {
        for (std::int32_t pile = 0; pile < pilesIn(group); ++pile) {
            const PileRef ref{group, pile};
            const std::uint8_t a = model.topFace(ref);
            const std::uint8_t b = compact.topFace(ref);
            if (a != b || model.size(ref) != compact.size(ref)) {
                return ::testing::AssertionFailure()
                       << "pile " << group << "/" << pile << ": the model shows " << describe(a)
                       << " of " << model.size(ref) << ", the compact position " << describe(b)
                       << " of " << compact.size(ref);
            }
        }
    }
    for (std::int32_t suit = 0; suit < kSuits; ++suit) {
        if (model.suitOnAFoundation(suit) != compact.suitOnAFoundation(suit)) {
            return ::testing::AssertionFailure() << "suit " << suit << " on a foundation";
        }
    }
    if (!sameFaces(modelDeck(state), compact.deckCards()) ||
        model.deckHasCards() != compact.deckHasCards()) {
        return ::testing::AssertionFailure() << "the deck differs";
    }
    if (model.passesLeft() != compact.passesLeft()) {
        return ::testing::AssertionFailure()
               << "passes left " << model.passesLeft() << " and " << compact.passesLeft();
    }
    std::vector<Step> modelMoves;
    std::vector<Step> compactMoves;
    appendLegalMoves(model, modelMoves);
    appendLegalMoves(compact, compactMoves);
    if (modelMoves != compactMoves) {
        return ::testing::AssertionFailure() << "the legal moves differ";
    }
    if (modelMoves != movesTheModelAllows(state)) {
        return ::testing::AssertionFailure() << "the move list is not what isLegalMove allows";
    }
    if (deckClickCanHelp(model) != deckClickCanHelp(compact) ||
        findSafeMove(model) != findSafeMove(compact)) {
        return ::testing::AssertionFailure() << "the prunings differ";
    }
    if (allCardsOnFoundations(state) != compact.won()) {
        return ::testing::AssertionFailure() << "won or not";
    }
    for (const LastPassRow lastPass : {LastPassRow::Open, LastPassRow::OnPiles}) {
        if (!sameOpenDeck(openDeckPosition(state, lastPass), compact.openDeck(lastPass))) {
            return ::testing::AssertionFailure() << "the relaxed game differs";
        }
    }
    return ::testing::AssertionSuccess();
}

// The two keys must tell positions apart alike: each model key goes with one compact key,
// and each compact key with one model key.
class KeyPairs {
public:
    ::testing::AssertionResult add(const PositionKey& model, const PositionKey& compact) {
        const auto [a, newModel] = byModel_.emplace(asPair(model), asPair(compact));
        const auto [b, newCompact] = byCompact_.emplace(asPair(compact), asPair(model));
        if (a->second != asPair(compact) || b->second != asPair(model)) {
            return ::testing::AssertionFailure() << "the keys tell positions apart differently";
        }
        return ::testing::AssertionSuccess();
    }
    std::size_t size() const { return byModel_.size(); }

private:
    using Pair = std::pair<std::uint64_t, std::uint64_t>;
    static Pair asPair(const PositionKey& key) { return {key.high, key.low}; }
    std::map<Pair, Pair> byModel_;
    std::map<Pair, Pair> byCompact_;
};

struct Taken {
    StepUndo model;
    RowPiles rowBeforeGather;
    CompactPosition::Record compact;
};

// Plays random games on the model and on the compact position side by side: any legal move
// or a click on the deck, also where it cannot help, until the game is over; now and then a
// few steps taken back on both. Deck clicks are frequent enough that most games go through
// all five passes.
TEST(CompactPosition, FollowsTheModelStepByStepThroughEveryPass) {
    std::mt19937 random(20261217);
    KeyPairs keys;
    int gamesToTheEnd = 0;
    std::uint64_t steps = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GameState state = dealtGame(seed);
        state.selection.group = kNone;
        CompactPosition compact(state);
        ASSERT_TRUE(sameAsModel(state, compact));
        SilentFeedback window;
        std::vector<Taken> taken;
        auto chance = [&random](double p) { return std::bernoulli_distribution(p)(random); };
        while (state.passesLeft > 0 && steps < 1'000'000) {
            if (!taken.empty() && chance(0.08)) {
                for (int back = std::uniform_int_distribution<int>(1, 4)(random);
                     back > 0 && !taken.empty(); --back) {
                    const Taken& last = taken.back();
                    undoStep(state, last.model, &last.rowBeforeGather, window);
                    compact.stepBack(last.compact);
                    taken.pop_back();
                }
            } else {
                std::vector<Step> moves;
                appendLegalMoves(state, moves);
                const Step step = moves.empty() || chance(0.25)
                                      ? Step::deck()
                                      : moves[std::uniform_int_distribution<std::size_t>(
                                            0, moves.size() - 1)(random)];
                takeStep(state, step, window);
                taken.push_back({lastStepUndo(state), state.rowBeforeGather, compact.take(step)});
            }
            ++steps;
            ASSERT_TRUE(sameAsModel(state, compact)) << "after step " << steps;
            ASSERT_TRUE(keys.add(positionKey(state), compact.key())) << "after step " << steps;
        }
        gamesToTheEnd += state.passesLeft <= 0 ? 1 : 0;
    }
    EXPECT_GT(gamesToTheEnd, 30);
    EXPECT_GT(keys.size(), steps / 4) << "the walks kept coming back to few positions";
}

// A position laid out anyhow from a state in the middle of a pass, with the Row and the deck
// both holding cards, as the solver is asked about a game in progress.
TEST(CompactPosition, StartsFromAGameInTheMiddleOfAPass) {
    GameState state = dealtGame(7);
    SilentFeedback window;
    for (int click = 0; click < 3; ++click) {
        deckAction(state, window);
    }
    CompactPosition compact(state);
    EXPECT_TRUE(sameAsModel(state, compact));
    // Both feed the next five cards onto the five piles of the Row.
    takeStep(state, Step::deck(), window);
    compact.take(Step::deck());
    EXPECT_TRUE(sameAsModel(state, compact));
    EXPECT_EQ(CompactPosition(state).key(), compact.key());
}

// The search over compact positions is the search over the model's state, position for
// position: the same verdict, the same counts of positions and relaxed positions, the same line.
TEST(CompactPosition, SearchesAsTheModelDoes) {
    // The proof before the search with a smaller budget than the solver's, so that the deals
    // whose relaxed game takes long to settle do not make the test slow.
    const SolveLimits limits{std::chrono::minutes(10), 4000, 20'000, 100};
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const GameState deal = dealtGame(seed);
        Solver model(std::size_t{1} << 18, Positions::Model);
        Solver compact(std::size_t{1} << 18, Positions::Compact);
        const SolveResult expected = model.solve(deal, limits);
        const SolveResult result = compact.solve(deal, limits);
        EXPECT_EQ(result.verdict, expected.verdict);
        EXPECT_EQ(result.nodes, expected.nodes);
        EXPECT_EQ(result.relaxedNodes, expected.relaxedNodes);
        EXPECT_EQ(result.line, expected.line);
    }
}

}  // namespace
}  // namespace tarvel
