// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's advice on the game in play, searched beside the window: the hint, whether the
// position can still be won, where a lost game was lost, and the solution played out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <thread>

#include "assist/Assistant.h"
#include "control/GameCourse.h"
#include "control/TableController.h"

namespace tarvel {

// What the window shows of the advice. Every call comes on the window's own thread.
class AdviceView {
public:
    virtual ~AdviceView() = default;
    // The hint asked for, in the position in play; a lost one has no step to show.
    virtual void showHint(const GameState& position, const Hint& hint) = 0;
    // The hint shown is no longer the position's: a step was taken.
    virtual void withdrawHint() = 0;
    // Whether the position in play can still be won, while that is shown: nothing while it is
    // searched; for a lost one, once it is found, where it was lost.
    virtual void showVerdict(std::optional<Verdict> verdict,
                             const std::optional<WhereLost>& whereLost) = 0;
    // Where the game was lost, as the player asked or a lost hint leads to; for a step, that
    // step with the position it was taken in.
    virtual void showWhereLost(const WhereLost& answer,
                               const std::optional<PlayedStep>& losingStep) = 0;
    // The position is not proved lost: where it was lost has no answer.
    virtual void notLost(Verdict verdict) = 0;
    // The solution's next step, for the window to take at the eye's pace.
    virtual void playSolutionStep(const Step& step) = 0;
    // The solution cannot be shown: no win is proved from the position.
    virtual void noSolution(Verdict verdict) = 0;
};

class Advisor : public PlayObserver {
public:
    // `post` runs a function on the window's thread, later, from any thread; it must drop the
    // function once the advisor is gone.
    using Post = std::function<void(std::function<void()>)>;

    Advisor(TableController& game, AdviceView& view, Post post, std::uint64_t budget = kHintBudget);
    ~Advisor() override;
    Advisor(const Advisor&) = delete;
    Advisor& operator=(const Advisor&) = delete;

    // A second request while the first is searched does nothing more.
    void askHint();
    void askWhereLost();
    // Back to the position before the step a WhereLost answer named, the position from which
    // a win is proved; the hint there follows.
    void returnToWinnable();
    // The solution is played out step by step until it is stopped or the game is won.
    void playSolution();
    void stopSolution();
    bool playingSolution() const { return solution_; }
    void setVerdictShown(bool shown);
    // The position in play came from elsewhere: the course starts at it.
    void positionReplaced();
    // Whether a search is running.
    bool searching() const { return search_ != Search::None; }
    const GameCourse& course() const { return course_; }

    void moved(PileRef from, PileRef to) override;
    void deckUsed(bool gathered, bool selectionDropped) override;
    void undone(const StepUndo& step) override;
    void redone(const StepUndo& step, bool selectionDropped) override;
    void dealt() override;

private:
    enum class Search { None, Position, WhereLost };

    void positionChanged();
    // Starts the search the requests need, or answers them from what is known.
    void proceed();
    void answerRequests();
    void startSearch(Search kind);
    void cancelSearch();
    bool verdictWanted() const { return hint_ || whereLost_ || solution_ || verdictShown_; }
    std::optional<PlayedStep> losingStep(const WhereLost& where) const;

    TableController& game_;
    AdviceView& view_;
    Post post_;
    std::uint64_t budget_;
    GameCourse course_;
    // The answers for the position in play.
    std::optional<Hint> known_;
    std::optional<WhereLost> lost_;
    // What the player asked for and has not been answered yet.
    bool hint_ = false;
    bool whereLost_ = false;
    bool solution_ = false;
    bool solutionStepOffered_ = false;
    bool verdictShown_ = false;
    // What the shown verdict already says of the position in play.
    bool verdictTold_ = false;
    bool lossTold_ = false;
    Search search_ = Search::None;
    // Which search an answer belongs to: a step taken meanwhile makes it another's.
    std::uint64_t generation_ = 0;
    // Used on the worker thread only while a search runs, and joined before any other use.
    Assistant assistant_;
    std::jthread worker_;
};

}  // namespace tarvel
