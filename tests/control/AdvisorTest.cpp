// SPDX-License-Identifier: GPL-3.0-or-later
// The advice on the game in play through the controller, its searches on a worker thread:
// hints followed to the win, a lost deal, a search cancelled by a step, the verdict after
// each step, where a game was lost and the return, and the solution played out.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ModelFixtures.h"
#include "control/Advisor.h"
#include "control/EventRecorder.h"
#include "control/Narration.h"
#include "control/TableLayout.h"
#include "model/Rules.h"

namespace tarvel {
namespace {

using namespace std::chrono_literals;

// Small enough for a few seconds under the sanitizers. Seed 16 is won within 200 positions,
// seed 41 proved lost before any search, seed 1 stays undecided for minutes.
constexpr std::uint64_t kBudget = 20'000;

// What the window would show, in order.
struct ShownAdvice : AdviceView {
    // Kept both as the hint itself, for its step and verdict, and as the text made from it, which
    // takes its place among the other events.
    void showHint(const GameState& position, const Hint& hint) override {
        hints.push_back(hint);
        events.push_back(hintText(position, hint));
    }
    // Not recorded, so the expected event lists hold no entry for a hint taken back.
    void withdrawHint() override {}
    void showVerdict(std::optional<Verdict> verdict,
                     const std::optional<WhereLost>& whereLost) override {
        // No verdict is recorded as "verdict -", which lets a test see the moment the old verdict
        // is cleared.
        events.push_back("verdict " + (verdict ? verdictText(*verdict, whereLost) : "-"));
    }
    void showWhereLost(const WhereLost& answer,
                       const std::optional<PlayedStep>& losingStep) override {
        whereLost.push_back(answer);
        events.push_back(whereLostText(answer, losingStep));
        // Runs the return from inside the advisor's own call to the view, as a player's choice in
        // a message box would; only a game lost by a step has a position to go back to.
        if (returnWhenOffered && answer.answer == WhereLost::Answer::Step) {
            returnWhenOffered();
        }
    }
    void notLost(Verdict verdict) override { events.push_back(notLostText(verdict)); }
    // Only recorded: the test has to take the step itself, or the solution does not go on.
    void playSolutionStep(const Step& step) override { solutionSteps.push_back(step); }
    void noSolution(Verdict verdict) override { events.push_back(noSolutionText(verdict)); }

    std::vector<std::string> events;
    std::vector<Hint> hints;
    std::vector<WhereLost> whereLost;
    std::vector<Step> solutionSteps;
    std::function<void()> returnWhenOffered;
};

// The window's event loop: answers posted from the worker, run on the test's thread.
class Answers {
public:
    Advisor::Post post() {
        // Called on the worker's thread, so it does no more than queue the answer under the lock.
        // It keeps a pointer to this object, which must therefore outlive the advisor.
        return [this](std::function<void()> answer) {
            const std::lock_guard lock(mutex_);
            queue_.push_back(std::move(answer));
        };
    }
    // Runs the answers as they come until `done` holds; whether it did within the time.
    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds most = 60s) {
        const auto end = std::chrono::steady_clock::now() + most;
        // The condition is tested before the clock and before any answer is run, so one that
        // already holds succeeds at once.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            // The answer is moved out under the lock but run after it is released: an answer that
            // posted another on this thread would otherwise lock the same mutex twice, and the
            // worker could not post meanwhile.
            std::function<void()> answer;
            {
                const std::lock_guard lock(mutex_);
                if (!queue_.empty()) {
                    answer = std::move(queue_.front());
                    queue_.pop_front();
                }
            }
            if (answer) {
                answer();
            } else {
                std::this_thread::sleep_for(1ms);
            }
        }
        return true;
    }

private:
    std::mutex mutex_;
    std::deque<std::function<void()>> queue_;
};

// Joins a real controller to an advisor whose answers the test runs by hand. Steps go in as clicks
// on the controller, which tells the advisor as its observer; the advisor searches on its worker
// and posts answers to the queue, and runUntil carries them to the recording view. Nothing reaches
// the view from the queue unless a test calls runUntil.
class AdvisorTest : public ::testing::Test {
protected:
    explicit AdvisorTest(DealNumber deal = 314159) : controller(surface, deal) {
        controller.setObserver(&advisor);
    }

    void layOut(GameState position) {
        controller.loadPosition(std::move(position));
        // Starts the advisor's course anew at the position just laid out; steps are counted from
        // here.
        advisor.positionReplaced();
    }
    // A step taken by clicks, as the player takes it.
    void take(const Step& step) {
        if (step.kind == Step::Kind::Deck) {
            click(kDeckPlace);
            return;
        }
        // A move is two clicks, the first selecting the source and the second naming the target,
        // while the deck needs one.
        click(placeOf(step.from));
        click(placeOf(step.to));
    }
    void click(std::int32_t place) {
        const Point centre = placeCentre(place);
        controller.pointerReleased(MouseButton::Left, centre.x, centre.y);
    }
    bool legal(const Step& step) const {
        if (step.kind == Step::Kind::Deck) {
            return true;
        }
        // isLegalMove judges the selected pile, so the source is selected on a copy and the game
        // in play keeps its own selection.
        GameState state = controller.state();
        state.selection = step.from;
        return hasCards(state, step.from.group, step.from.pile) &&
               isLegalMove(state, step.to.group, step.to.pile);
    }
    bool wonMessageShown() const {
        return std::find(surface.events.begin(), surface.events.end(),
                         std::string("message ") + kTextWin) != surface.events.end();
    }

    EventRecorder surface;
    TableController controller;
    ShownAdvice shown;
    Answers answers;
    // Declared last because it is built from the members above and is destroyed before them, while
    // the queue and the view still exist.
    Advisor advisor{controller, shown, answers.post(), kBudget};
};

class WinnableDealTest : public AdvisorTest {
protected:
    WinnableDealTest() : AdvisorTest(16) {}
};

TEST_F(WinnableDealTest, HintsFollowedFromTheDealWinIt) {
    for (int steps = 0; !wonMessageShown(); ++steps) {
        ASSERT_LT(steps, 1000) << "the hints lead nowhere";
        // The count before the question tells the new hint from those of earlier rounds.
        const std::size_t before = shown.hints.size();
        advisor.askHint();
        ASSERT_TRUE(answers.runUntil([&] { return shown.hints.size() > before; }));
        const Hint& hint = shown.hints.back();
        ASSERT_EQ(hint.verdict, Verdict::Winnable) << "step " << steps;
        ASSERT_TRUE(legal(hint.step)) << "step " << steps;
        take(hint.step);
    }
    EXPECT_EQ(controller.state().deal, DealNumber(16, 1)) << "the win deals the next one";
}

TEST_F(WinnableDealTest, TheSolutionPlaysOutToTheWinAndEndsThere) {
    advisor.playSolution();
    for (std::size_t taken = 0; !wonMessageShown(); ++taken) {
        ASSERT_LT(taken, 1000u);
        // The solution is asked for once and then comes a step at a time: after n steps taken the
        // wait is for step n + 1. Taking the last entry is right only while no step is handed out
        // before the previous one was taken.
        ASSERT_TRUE(answers.runUntil([&] { return shown.solutionSteps.size() > taken; }));
        ASSERT_TRUE(legal(shown.solutionSteps.back()));
        take(shown.solutionSteps.back());
    }
    EXPECT_FALSE(advisor.playingSolution());
    // A wait that is meant to run out: for 50 ms after the win no new search may begin.
    EXPECT_FALSE(answers.runUntil([&] { return advisor.searching(); }, 50ms));
}

TEST_F(AdvisorTest, AHintInALostPositionSaysSoAndGoesOnToWhereItWasLost) {
    layOut(test::lostByHand());
    advisor.askHint();
    // One question brings two answers, the hint without a step and then where the game was lost,
    // so waiting for the second covers both.
    ASSERT_TRUE(answers.runUntil([&] { return !shown.whereLost.empty(); }));
    ASSERT_EQ(shown.hints.size(), 1u);
    EXPECT_EQ(shown.hints[0].verdict, Verdict::NotWinnable);
    EXPECT_EQ(shown.whereLost[0].answer, WhereLost::Answer::FirstLost);
    // The texts say that there is no hint because the game can no longer be won, and that this
    // deal could not be won from the very start.
    EXPECT_EQ(shown.events,
              (std::vector<std::string>{"подсказки нет: партию уже не выиграть",
                                        "Эту раздачу нельзя было выиграть с самого начала."}));
}

// Seed 1's deal keeps a search busy far longer than the test waits.
TEST_F(AdvisorTest, AStepTakenWhileAHintIsSearchedCancelsItAndASecondAskAddsNothing) {
    // A budget of 2^40 positions, so that the search cannot end by itself before the step cancels
    // it.
    Advisor patient(controller, shown, answers.post(), std::uint64_t{1} << 40);
    controller.setObserver(&patient);
    layOut(TableController(surface, 1).state());
    // layOut tells only the fixture's advisor, so this one has to be told separately.
    patient.positionReplaced();
    patient.askHint();
    patient.askHint();
    EXPECT_TRUE(patient.searching());
    click(kDeckPlace);
    EXPECT_FALSE(patient.searching());
    // Goes on running answers for 300 ms, as one posted just before the cancel could still be
    // waiting in the queue.
    EXPECT_FALSE(answers.runUntil([&] { return !shown.hints.empty(); }, 300ms));
    EXPECT_TRUE(shown.events.empty());
}

TEST_F(AdvisorTest, TheVerdictFollowsEachStepAndNamesTheStepThatLostTheGame) {
    layOut(test::spadesAceTooSoon());
    advisor.setVerdictShown(true);
    ASSERT_TRUE(answers.runUntil([&] { return !shown.events.empty(); }));
    take(Step::move({Inner, 1}, {Foundation, 2}));
    // One verdict for the starting position, then two events for the step: the old verdict cleared
    // and the new one shown.
    ASSERT_TRUE(answers.runUntil([&] { return shown.events.size() == 3; }));
    take(Step::move({Outer, 0}, {Foundation, 3}));
    // Three more: cleared, lost, and lost again with the step named, once the search for that step
    // has answered.
    ASSERT_TRUE(answers.runUntil([&] { return shown.events.size() == 6; }));
    EXPECT_EQ(shown.events,
              (std::vector<std::string>{
                  "verdict можно выиграть", "verdict -", "verdict можно выиграть", "verdict -",
                  "verdict уже не выиграть", "verdict уже не выиграть: проиграна ходом 2"}));
}

TEST_F(AdvisorTest, WhereItWasLostNamesTheLosingStepAndTheReturnGoesBackBeforeIt) {
    layOut(test::spadesAceTooSoon());
    const Step heartHome = Step::move({Inner, 1}, {Foundation, 2});
    const Step aceTooSoon = Step::move({Outer, 0}, {Foundation, 3});
    take(heartHome);
    // The last position that can still be won, kept to compare with where the return leads.
    const GameState winnable = controller.state();
    take(aceTooSoon);
    take(heartHome);
    shown.returnWhenOffered = [this] { advisor.returnToWinnable(); };
    advisor.askWhereLost();
    // The test asks for no hint itself; the one awaited here comes with the return.
    ASSERT_TRUE(answers.runUntil([&] { return !shown.hints.empty(); }));

    ASSERT_EQ(shown.whereLost.size(), 1u);
    EXPECT_EQ(shown.whereLost[0].answer, WhereLost::Answer::Step);
    // The index counts from 0, so 1 is the second step, which the text calls step 2.
    EXPECT_EQ(shown.whereLost[0].index, 1u);
    EXPECT_EQ(shown.events[0],
              "Партия проиграна ходом 2 (туз пик с верхней внешней на левую нижнюю базу). До "
              "этого хода её можно было выиграть.");
    EXPECT_EQ(test::positionOf(controller.state()), test::positionOf(winnable));
    // The steps after the return point are gone for good: they cannot be undone, and the course
    // keeps only the step before the losing one.
    EXPECT_FALSE(controller.undoAvailable());
    EXPECT_EQ(advisor.course().steps().size(), 1u);
    EXPECT_EQ(shown.hints[0].verdict, Verdict::Winnable);
    EXPECT_NE(shown.hints[0].step, aceTooSoon);
}

TEST_F(AdvisorTest, WhereItWasLostAskedOfAWinnableGameSaysItCanStillBeWon) {
    layOut(test::spadesAceTooSoon());
    advisor.askWhereLost();
    ASSERT_TRUE(answers.runUntil([&] { return !shown.events.empty(); }));
    EXPECT_EQ(shown.events, (std::vector<std::string>{"Эту партию ещё можно выиграть."}));
    // A game not lost is answered through notLost, so showWhereLost is not called.
    EXPECT_TRUE(shown.whereLost.empty());
}

TEST_F(AdvisorTest, UndoTakesTheStepOffTheCourse) {
    layOut(test::spadesAceTooSoon());
    take(Step::move({Inner, 1}, {Foundation, 2}));
    take(Step::move({Inner, 1}, {Foundation, 2}));
    ASSERT_EQ(advisor.course().steps().size(), 2u);
    controller.undo();
    ASSERT_EQ(advisor.course().steps().size(), 1u);
    // With one step left, the position before step 1 is the one after the last step, which is the
    // position in play.
    EXPECT_EQ(test::positionOf(advisor.course().positionBefore(1)),
              test::positionOf(controller.state()));
    // Undo past the course's start, as a kept game's: the course starts where undo leaves it.
    take(Step::move({Inner, 1}, {Foundation, 2}));
    // Empties the course but leaves the controller its undo, so the next undo takes back a step
    // the course does not know.
    advisor.positionReplaced();
    ASSERT_TRUE(controller.undoAvailable());
    controller.undo();
    EXPECT_TRUE(advisor.course().steps().empty());
    EXPECT_EQ(test::positionOf(advisor.course().positionBefore(0)),
              test::positionOf(controller.state()));
    controller.newGame();
    EXPECT_TRUE(advisor.course().steps().empty());
}

}  // namespace
}  // namespace tarvel
