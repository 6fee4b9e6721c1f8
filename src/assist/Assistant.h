// SPDX-License-Identifier: GPL-3.0-or-later
// The solver brought to the game in play: the next step of a winning line, whether the
// position can still be won, and where a lost game was lost.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stop_token>

#include "assist/Search.h"
#include "model/Table.h"
#include "solve/Solver.h"
#include "solve/Steps.h"

namespace tarvel {

// The game's own budget for a hint, in positions searched: the largest of those measured whose
// slowest hint on positions of real play stays well under a second (bench/README.md).
inline constexpr std::uint64_t kHintBudget = 60'000;

// What a hint says of a position; its verdict answers whether the position can still be won.
struct Hint {
    // Winnable: the step is the next one of a line proved to win. NotWinnable: the position is
    // proved lost, and there is no step. Undecided: the budget ran out before a verdict, and
    // the step is the search's guess (the solver's promising line, Solver.h).
    Verdict verdict = Verdict::Undecided;
    // In a won position, whose win the game announces at the next click, a click on the deck.
    Step step;

    friend bool operator==(const Hint&, const Hint&) = default;
};

// A step of the game in play and the position it was taken in.
struct PlayedStep {
    GameState before;
    Step step;
};

// The position that the steps, taken in turn as clicks take them, lead to from `position`.
GameState positionAfter(GameState position, std::span<const Step> steps);

// Where a lost game was lost.
struct WhereLost {
    enum class Answer {
        // The position before step `index` is proved winnable, the one after it is not.
        Step,
        // The game's first position is proved lost already: no step of it lost the game.
        FirstLost,
        // No position is proved winnable within the budget, nor the first one lost.
        Unproved,
    };

    Answer answer = Answer::Unproved;
    std::size_t index = 0;
    // For a step: whether the position it led to is proved lost, rather than left undecided.
    bool provedLosing = false;
};

// Asks the solver about the game in play, on the thread that calls it, one call at a time;
// any other thread may stop a call through its stop token, which then answers nothing and
// leaves the assistant as it was. It searches only when asked, and holds the solver's memory
// (Search.h) only while it searches. What it keeps between calls is the last winning line it
// found: while the game follows that line, hints continue it without a search.
class Assistant {
public:
    explicit Assistant(std::size_t remembered = kAssistRemembered) : remembered_(remembered) {}

    // The hint for the position, from the line kept when the position is the one its next step
    // is taken in or the one that step leads to, otherwise from a search of `budget`
    // positions. The same position, budget and kept line give the same hint on any machine.
    std::optional<Hint> hint(const GameState& position, std::uint64_t budget = kHintBudget,
                             std::stop_token stop = {});

    // The game from `start` (its deal, say) up to a position now known to be lost, given as
    // the steps taken from there. Finds, searching the positions with `budget` each, the step
    // after which no win is proved any more: as winning positions come before lost ones in a
    // game, halving the steps between the last position proved winnable and the first not
    // proved so finds it in a few searches, each position played out anew from the start, so
    // that a long game holds no more than one position at a time. The winning line of its
    // position is kept, for the hint there.
    std::optional<WhereLost> whereLost(const GameState& start, std::span<const Step> steps,
                                       std::uint64_t budget = kHintBudget,
                                       std::stop_token stop = {});

private:
    // The winning line kept, from the position its next step is taken in.
    struct KeptLine {
        GameState at;
        Line line;
        std::size_t next = 0;
    };

    std::optional<Hint> hintFromKeptLine(const GameState& position);
    void keep(const GameState& position, Line line);

    std::size_t remembered_;
    std::optional<KeptLine> kept_;
};

}  // namespace tarvel
