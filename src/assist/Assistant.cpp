// SPDX-License-Identifier: GPL-3.0-or-later
// Hints from a kept winning line or from a search, and the search back through a lost game.
#include "assist/Assistant.h"

#include <algorithm>

#include "model/Play.h"

namespace tarvel {

namespace {

// Whether further play is the same from both: the cards of every pile, the deck's slots and
// the passes left. Exactly, not by the solver's position key, which takes foundations by suit:
// a kept line names its foundations by number.
bool samePlay(const GameState& a, const GameState& b) {
    const auto sameSlot = [](const Card& x, const Card& y) {
        return x.present == y.present && (!x.present || x.sameFace(y));
    };
    const auto sameDeckSlot = [](const Card& x, const Card& y) {
        return x.present == y.present && x.sameFace(y);
    };
    if (a.passesLeft != b.passesLeft ||
        !std::equal(a.deck.slots.begin(), a.deck.slots.end(), b.deck.slots.begin(), sameDeckSlot)) {
        return false;
    }
    for (std::int32_t group = 0; group < kGroups; ++group) {
        for (std::int32_t pile = 0; pile < kPilesPerGroup; ++pile) {
            const Pile& x = pileOf(a, group, pile);
            if (!std::equal(x.begin(), x.end(), pileOf(b, group, pile).begin(), sameSlot)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

std::optional<Hint> Assistant::hint(const GameState& position, std::uint64_t budget,
                                    std::stop_token stop) {
    if (std::optional<Hint> kept = hintFromKeptLine(position)) {
        return kept;
    }
    std::optional<SolveResult> result = searchWithin(position, budget, stop, remembered_);
    if (!result) {
        return std::nullopt;
    }
    switch (result->verdict) {
        case Verdict::Winnable:
            keep(position, std::move(result->line));
            return hintFromKeptLine(position);
        case Verdict::NotWinnable:
            return Hint{Verdict::NotWinnable, {}};
        case Verdict::Undecided:
            break;
    }
    // An undecided search has always taken a step from the start; the deck is only there so
    // that nothing can be read past the end of an empty line.
    const Line& guess = result->promising;
    return Hint{Verdict::Undecided, guess.empty() ? Step::deck() : guess.front()};
}

std::optional<Hint> Assistant::hintFromKeptLine(const GameState& position) {
    if (!kept_) {
        return std::nullopt;
    }
    KeptLine& kept = *kept_;
    if (!samePlay(position, kept.at)) {
        GameState after = kept.at;
        SilentFeedback window;
        if (kept.next < kept.line.size()) {
            takeStep(after, kept.line[kept.next], window);
        }
        if (kept.next == kept.line.size() || !samePlay(position, after)) {
            kept_.reset();
            return std::nullopt;
        }
        kept.at = std::move(after);
        ++kept.next;
    }
    return Hint{Verdict::Winnable,
                kept.next < kept.line.size() ? kept.line[kept.next] : Step::deck()};
}

void Assistant::keep(const GameState& position, Line line) {
    kept_ = KeptLine{position, std::move(line), 0};
}

GameState positionAfter(GameState position, std::span<const Step> steps) {
    SilentFeedback silent;
    for (const Step& step : steps) {
        takeStep(position, step, silent);
    }
    return position;
}

std::optional<WhereLost> Assistant::whereLost(const GameState& start, std::span<const Step> steps,
                                              std::uint64_t budget, std::stop_token stop) {
    // Positions 0 to steps.size() - 1 are those the steps were taken in; steps.size() is the
    // position now, known to be lost.
    std::int64_t winnable = -1;  // the last position proved winnable
    auto notWinnable = static_cast<std::int64_t>(steps.size());  // the first after it not proved
    const auto positionBefore = [&](std::int64_t index) {
        return positionAfter(start, steps.first(static_cast<std::size_t>(index)));
    };
    bool provedLost = true;
    Line line;
    while (notWinnable - winnable > 1) {
        const std::int64_t middle = winnable + (notWinnable - winnable) / 2;
        std::optional<SolveResult> result =
            searchWithin(positionBefore(middle), budget, stop, remembered_);
        if (!result) {
            return std::nullopt;
        }
        if (result->verdict == Verdict::Winnable) {
            winnable = middle;
            line = std::move(result->line);
        } else {
            notWinnable = middle;
            provedLost = result->verdict == Verdict::NotWinnable;
        }
    }
    if (winnable < 0) {
        return WhereLost{provedLost ? WhereLost::Answer::FirstLost : WhereLost::Answer::Unproved};
    }
    keep(positionBefore(winnable), std::move(line));
    return WhereLost{WhereLost::Answer::Step, static_cast<std::size_t>(winnable), provedLost};
}

}  // namespace tarvel
