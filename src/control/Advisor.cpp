// SPDX-License-Identifier: GPL-3.0-or-later
// The advice on the game in play: one search at a time on a worker thread, its answer handed
// back to the window's thread, where everything else happens.
#include "control/Advisor.h"

#include <utility>
#include <vector>

namespace tarvel {

Advisor::Advisor(TableController& game, AdviceView& view, Post post, std::uint64_t budget)
    : game_(game), view_(view), post_(std::move(post)), budget_(budget), course_(game) {}

// The worker is stopped and joined before the assistant it uses goes.
Advisor::~Advisor() {
    cancelSearch();
}

void Advisor::askHint() {
    if (hint_) {
        return;
    }
    hint_ = true;
    proceed();
}

void Advisor::askWhereLost() {
    whereLost_ = true;
    proceed();
}

void Advisor::returnToWinnable() {
    if (!lost_ || lost_->answer != WhereLost::Answer::Step) {
        return;
    }
    const std::size_t index = lost_->index;
    GameState position = course_.positionBefore(index);
    course_.backTo(index);
    game_.returnTo(std::move(position));
    positionChanged();
    askHint();
}

void Advisor::playSolution() {
    solution_ = true;
    solutionStepOffered_ = false;
    proceed();
}

void Advisor::stopSolution() {
    solution_ = false;
}

void Advisor::setVerdictShown(bool shown) {
    if (shown == verdictShown_) {
        return;
    }
    verdictShown_ = shown;
    verdictTold_ = false;
    lossTold_ = false;
    proceed();
}

void Advisor::positionReplaced() {
    course_.startHere();
    positionChanged();
}

void Advisor::moved(PileRef from, PileRef to) {
    course_.moved(from, to);
    positionChanged();
}

void Advisor::deckUsed(bool gathered, bool selectionDropped) {
    course_.deckUsed(gathered, selectionDropped);
    positionChanged();
}

void Advisor::undone(const StepUndo& step) {
    course_.undone(step);
    positionChanged();
}

void Advisor::redone(const StepUndo& step, bool selectionDropped) {
    course_.redone(step, selectionDropped);
    positionChanged();
}

void Advisor::dealt() {
    course_.dealt();
    solution_ = false;
    positionChanged();
}

// Whatever was asked of the last position is dropped with it, but the solution plays on.
void Advisor::positionChanged() {
    cancelSearch();
    known_.reset();
    lost_.reset();
    hint_ = false;
    whereLost_ = false;
    solutionStepOffered_ = false;
    verdictTold_ = false;
    lossTold_ = false;
    view_.withdrawHint();
    if (verdictShown_) {
        view_.showVerdict(std::nullopt, std::nullopt);
    }
    proceed();
}

void Advisor::proceed() {
    if (searching() || !verdictWanted()) {
        return;
    }
    if (!known_) {
        startSearch(Search::Position);
        return;
    }
    answerRequests();
    // The view may have let the player take a step meanwhile (a message box's own events).
    if (known_ && known_->verdict == Verdict::NotWinnable && !lost_ &&
        (whereLost_ || verdictShown_) && !searching()) {
        startSearch(Search::WhereLost);
    }
}

// A lost hint goes on to where the game was lost. The view's message boxes run events, in which
// the player may take a step and so drop what is left to answer.
void Advisor::answerRequests() {
    const Hint known = *known_;
    const Verdict verdict = known.verdict;
    const std::uint64_t generation = generation_;
    const auto stillAsked = [this, generation] { return generation == generation_; };
    if (hint_) {
        hint_ = false;
        whereLost_ = whereLost_ || verdict == Verdict::NotWinnable;
        view_.showHint(game_.state(), known);
    }
    if (stillAsked() && solution_ && !solutionStepOffered_) {
        if (verdict == Verdict::Winnable) {
            solutionStepOffered_ = true;
            view_.playSolutionStep(known.step);
        } else {
            solution_ = false;
            view_.noSolution(verdict);
        }
    }
    if (stillAsked() && verdictShown_ && !verdictTold_) {
        verdictTold_ = true;
        view_.showVerdict(verdict, std::nullopt);
    }
    if (stillAsked() && whereLost_ && verdict != Verdict::NotWinnable) {
        whereLost_ = false;
        view_.notLost(verdict);
    }
    if (!stillAsked() || !lost_) {
        return;
    }
    if (verdictShown_ && !lossTold_) {
        lossTold_ = true;
        view_.showVerdict(verdict, lost_);
    }
    if (whereLost_) {
        whereLost_ = false;
        const WhereLost where = *lost_;
        view_.showWhereLost(where, losingStep(where));
    }
}

void Advisor::startSearch(Search kind) {
    if (worker_.joinable()) {
        worker_.join();
    }
    search_ = kind;
    const std::uint64_t generation = ++generation_;
    // Each answer is handed back only if no step was taken since its search began.
    auto answer = [this, generation](auto apply) {
        post_([this, generation, apply = std::move(apply)]() mutable {
            if (generation == generation_) {
                search_ = Search::None;
                apply();
                proceed();
            }
        });
    };
    if (kind == Search::Position) {
        worker_ = std::jthread([this, answer, position = game_.state()](std::stop_token stop) {
            if (const std::optional<Hint> hint = assistant_.hint(position, budget_, stop)) {
                answer([this, hint = *hint] { known_ = hint; });
            }
        });
        return;
    }
    worker_ = std::jthread(
        [this, answer, start = course_.start(),
         steps = Line(course_.steps().begin(), course_.steps().end())](std::stop_token stop) {
            if (const std::optional<WhereLost> where =
                    assistant_.whereLost(start, steps, budget_, stop)) {
                answer([this, where = *where] { lost_ = where; });
            }
        });
}

std::optional<PlayedStep> Advisor::losingStep(const WhereLost& where) const {
    if (where.answer != WhereLost::Answer::Step) {
        return std::nullopt;
    }
    return PlayedStep{course_.positionBefore(where.index), course_.steps()[where.index]};
}

void Advisor::cancelSearch() {
    ++generation_;
    search_ = Search::None;
    worker_.request_stop();
}

}  // namespace tarvel
