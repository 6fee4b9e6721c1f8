// SPDX-License-Identifier: GPL-3.0-or-later
// The hint: winning lines followed to the win, losses, guesses, the line kept and forgotten,
// the same answer every time, cancelling; and where a lost game was lost.
#include <gtest/gtest.h>

#include <future>
#include <random>
#include <thread>

#include "ModelFixtures.h"
#include "assist/Assistant.h"
#include "control/EventRecorder.h"
#include "model/Invariants.h"
#include "model/Play.h"
#include "tools/solve/PlayedGames.h"
#include "tools/solve/SolveTool.h"

namespace tarvel {
namespace {

using test::foundationsShort;
using test::lay;
using test::lostByHand;
using test::spadesAceTooSoon;

// Budgets small enough for the tests' few seconds, and under the sanitizers. Seed 3 is left
// undecided at 2,000 positions, seed 16 won within 200, seed 41 proved lost before any search.
constexpr std::uint64_t kBudget = 20'000;

// A stop token already stopped: a hint that needs a search then answers nothing, so a hint
// that answers came from the kept line.
std::stop_token stopped() {
    // The token shares the stop state with its source, so it stays stopped after this local source
    // is gone.
    std::stop_source source;
    source.request_stop();
    return source.get_token();
}

// Takes the state by value because it changes the selection; the caller's position stays as it
// was. A step on the deck passes without asking the model.
bool allowed(GameState state, const Step& step) {
    if (step.kind == Step::Kind::Deck) {
        return true;
    }
    // isLegalMove is told only where the card goes, so the pile it comes from has to be selected
    // first.
    state.selection = step.from;
    return isLegalMove(state, step.to.group, step.to.pile);
}

// The ace of spades still has to go home: it lies on inner pile 2, and the foundation at index 3
// is one card short.
GameState oneCardLeft() {
    GameState state = foundationsShort({0, 0, 0, 1});
    lay(state, Inner, 2, {"AS"});
    return state;
}

TEST(Hint, AnswersByWhatTheSearchShows) {
    struct Case {
        const char* what;
        GameState position;
        std::uint64_t budget;
        Hint expected;
    };
    const Case cases[] = {
        {"the last card onto its foundation",
         oneCardLeft(),
         kBudget,
         {Verdict::Winnable, Step::move({Inner, 2}, {Foundation, 3})}},
        {"a position laid out lost", lostByHand(), kBudget, {Verdict::NotWinnable, {}}},
        {"a won position: the click at which the game announces it",
         test::allOnFoundations(),
         kBudget,
         {Verdict::Winnable, Step::deck()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Checks the laid-out position itself first, so that a hint is not judged on a table that
        // could not occur.
        ASSERT_EQ(findInconsistency(c.position), "");
        EXPECT_EQ(Assistant().hint(c.position, c.budget), c.expected);
    }
}

// Undecided is still an answer: the optional is filled and its step can be taken. An empty
// optional is what a cancelled search gives.
TEST(Hint, AGuessIsALegalStepTowardsTheFoundations) {
    const GameState deal = dealtGame(3);
    const std::optional<Hint> hint = Assistant().hint(deal, 2000);
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->verdict, Verdict::Undecided);
    EXPECT_TRUE(allowed(deal, hint->step));
}

TEST(Hint, TheSamePositionAndBudgetGiveTheSameHintTwiceAndInAFreshAssistant) {
    // The three deals bring up different outcomes: 16 is won, 3 stays undecided at 2,000 positions
    // and 41 is proved lost. The second call may use what the first one kept while a fresh
    // assistant has nothing, and both must agree with the first.
    const std::pair<std::uint32_t, std::uint64_t> deals[] = {{16, kBudget}, {3, 2000}, {41, 1000}};
    for (const auto& [seed, budget] : deals) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const GameState deal = dealtGame(seed);
        Assistant assistant;
        const std::optional<Hint> first = assistant.hint(deal, budget);
        ASSERT_TRUE(first);
        EXPECT_EQ(assistant.hint(deal, budget), first);
        EXPECT_EQ(Assistant().hint(deal, budget), first);
    }
}

// Positions of real play: a few random legal steps from deals. From each one shown winnable
// the hints are followed through the model until every card lies on the foundations, each
// hint after the first coming from the kept line, without a search.
TEST(Hint, FollowingWinnableHintsFromPositionsOfRealPlayWins) {
    // The seed is fixed and the engine's numbers are laid down by the standard, so every run plays
    // the same games.
    std::mt19937 random(20270101);
    int followed = 0;
    for (std::uint32_t seed = 2; seed < 10; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The remainder gives 0 to 11 steps, so a game may also stay at its deal.
        const PlayedGame played = playAtRandom(seed, static_cast<int>(random() % 12), random);
        // The game goes through its text form and back, and the position read from it is the one
        // played on. If none was read, at() throws and the test fails.
        std::istringstream text(playedGameLine(played));
        GameState state = readPlayedPositions(text).positions.at(0);
        Assistant assistant;
        std::optional<Hint> hint = assistant.hint(state, kBudget);
        ASSERT_TRUE(hint);
        if (hint->verdict != Verdict::Winnable) {
            continue;
        }
        ++followed;
        EventRecorder window;
        // The hint in hand always belongs to the current position: it is checked, its step taken,
        // and the next one asked for. The loop therefore ends holding the hint for the won
        // position, which is checked after it.
        for (int steps = 0; !allCardsOnFoundations(state); ++steps) {
            ASSERT_TRUE(hint) << "no hint without a search after " << steps << " steps";
            ASSERT_EQ(hint->verdict, Verdict::Winnable);
            ASSERT_TRUE(allowed(state, hint->step)) << "step " << steps << " is refused";
            takeStep(state, hint->step, window);
            // With a stopped token a line that was not kept shows as an empty answer, which the
            // first check of the next round reports, instead of being hidden by a new search.
            hint = assistant.hint(state, kBudget, stopped());
        }
        // No step on the way may raise a message, not even the one that brings the last card home;
        // the win is announced at the click on the deck that the last hint names.
        EXPECT_EQ(window.messages(), std::vector<std::string>{});
        EXPECT_EQ(hint, (Hint{Verdict::Winnable, Step::deck()})) << "once won";
    }
    // Deals without a proved win are skipped above, so without this count the test could pass
    // having followed nothing. At least 4 of the 8 seeds, 2 to 9, must be followed.
    EXPECT_GE(followed, 4) << "too few positions shown winnable for the test to mean much";
}

TEST(Hint, AStepOffTheKeptLineForgetsIt) {
    const GameState deal = dealtGame(16);
    Assistant assistant;
    const std::optional<Hint> hint = assistant.hint(deal, kBudget);
    ASSERT_TRUE(hint);
    ASSERT_EQ(hint->verdict, Verdict::Winnable);
    EXPECT_EQ(assistant.hint(deal, kBudget, stopped()), hint) << "asked again, not searched";

    Step other;
    // The first legal step that differs from the hinted one will do to leave the kept line.
    for (const Step& step : legalSteps(deal)) {
        if (step != hint->step) {
            other = step;
            break;
        }
    }
    ASSERT_NE(other, hint->step);
    GameState offLine = deal;
    SilentFeedback window;
    takeStep(offLine, other, window);
    // The order matters. The deal was answered above with the same stopped token, so its empty
    // answer in the second check shows that asking about the other position dropped the line.
    EXPECT_EQ(assistant.hint(offLine, kBudget, stopped()), std::nullopt);
    EXPECT_EQ(assistant.hint(deal, kBudget, stopped()), std::nullopt) << "back on the line";
}

TEST(Hint, ACancelledSearchAnswersNothingAndTheAssistantServesOn) {
    const GameState deal = dealtGame(3);
    Assistant assistant;
    EXPECT_EQ(assistant.hint(deal, kBudget, stopped()), std::nullopt) << "stopped before";

    // Seed 1 stays undecided after minutes of search: only the stop ends this one in time.
    const GameState undecided = dealtGame(1);
    std::stop_source stop;
    // Set by the worker just before it calls hint, so the pause below is counted from a running
    // thread and not from one still being started.
    std::promise<void> started;
    // The packaged task hands the result to a future, which can be waited for with a time limit;
    // joining the thread could not be.
    std::packaged_task<std::optional<Hint>()> search([&] {
        started.set_value();
        return assistant.hint(undecided, 100'000'000, stop.get_token());
    });
    std::future<std::optional<Hint>> cancelled = search.get_future();
    // Declared after everything the task refers to, so it is destroyed first: its destructor joins
    // the thread while the assistant, the position and the stop source still exist.
    std::jthread worker(std::move(search));
    started.get_future().wait();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    stop.request_stop();
    ASSERT_EQ(cancelled.wait_for(std::chrono::seconds(30)), std::future_status::ready)
        << "the search went on";
    EXPECT_EQ(cancelled.get(), std::nullopt) << "stopped while searching";

    // Asked only once the worker's answer is in, so the assistant is not used by two threads at
    // once. The answer must equal a fresh assistant's: the two cancelled searches may leave
    // nothing behind that alters it.
    const std::optional<Hint> after = assistant.hint(deal, 2000);
    ASSERT_TRUE(after);
    EXPECT_EQ(after, Assistant().hint(deal, 2000));
}

// A game as played: its first position and its steps, each one the rules allow where it is
// taken.
struct Game {
    GameState start;
    Line steps;
};

Game played(const GameState& start, const Line& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Step i is judged in the position after steps 0 to i - 1, replayed from the start each
        // time. A refused step is reported with its index, and the game is still returned.
        EXPECT_TRUE(allowed(positionAfter(start, std::span(steps).first(i)), steps[i])) << i;
    }
    return {start, steps};
}

TEST(WhereLost, NamesTheStepAfterWhichNoWinIsProved) {
    const Step aceTooSoon = Step::move({Outer, 0}, {Foundation, 3});
    // Three copies of one move: each takes the card then on top of inner pile 1 to the foundation
    // at index 2. With the ace's step added behind them the losing step has index 3, and with it
    // put in front, index 0.
    const Line heartsHome(3, Step::move({Inner, 1}, {Foundation, 2}));
    Line lastStepLoses = heartsHome;
    lastStepLoses.push_back(aceTooSoon);
    Line firstStepLoses = {aceTooSoon};
    firstStepLoses.insert(firstStepLoses.end(), heartsHome.begin(), heartsHome.end());

    struct Case {
        const char* what;
        Game game;
        std::uint64_t budget;
        WhereLost expected;
    };
    // The index counts steps from 0 and points at the losing step itself. The answers that name no
    // step are expected with index 0 and provedLosing false. The budget of 10 in the last row is
    // far too small to prove anything about that deal.
    const Case cases[] = {
        {"the last step",
         played(spadesAceTooSoon(), lastStepLoses),
         kBudget,
         {WhereLost::Answer::Step, 3, true}},
        {"the first step",
         played(spadesAceTooSoon(), firstStepLoses),
         kBudget,
         {WhereLost::Answer::Step, 0, true}},
        {"a game lost from its first position",
         played(lostByHand(), {Step::deck()}),
         kBudget,
         {WhereLost::Answer::FirstLost, 0, false}},
        {"nothing proved within the budget",
         played(dealtGame(3), {Step::deck()}),
         10,
         {WhereLost::Answer::Unproved, 0, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Assistant assistant;
        const std::optional<WhereLost> found =
            assistant.whereLost(c.game.start, c.game.steps, c.budget);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->answer, c.expected.answer);
        EXPECT_EQ(found->index, c.expected.index);
        EXPECT_EQ(found->provedLosing, c.expected.provedLosing);
        if (found->answer == WhereLost::Answer::Step) {
            // Replays the steps before the losing one and leaves that one out: for index 3, the
            // three hearts. The stopped token then shows that whereLost itself kept the winning
            // line from there, and its first step must not be the ace's.
            const GameState before =
                positionAfter(c.game.start, std::span(c.game.steps).first(found->index));
            const std::optional<Hint> there = assistant.hint(before, c.budget, stopped());
            ASSERT_TRUE(there) << "the winning line there is kept";
            EXPECT_EQ(there->verdict, Verdict::Winnable);
            EXPECT_NE(there->step, aceTooSoon);
        }
    }
}

// Being cancelled is kept apart from finding no proof: the optional is empty, where a used-up
// budget gives the answer Unproved.
TEST(WhereLost, ACancelledSearchAnswersNothing) {
    const Game game = played(spadesAceTooSoon(), {Step::deck()});
    EXPECT_EQ(Assistant().whereLost(game.start, game.steps, kBudget, stopped()), std::nullopt);
}

}  // namespace
}  // namespace tarvel
