// SPDX-License-Identifier: GPL-3.0-or-later
// The worker that decides deals ahead, and taking the next winnable one.
#include "assist/WinnableDeals.h"

#include <algorithm>
#include <utility>

#include "assist/Search.h"
#include "model/MessageSink.h"

namespace tarvel {

// Worker and caller share the queue of verdicts and its count of wins under one mutex, and each
// signals the other through the same condition. At least one deal is kept ahead: with 0 the worker
// would wait for room for ever.
WinnableDeals::WinnableDeals(DealAfter deal, std::uint64_t budget, std::size_t ahead,
                             std::size_t remembered)
    : deal_(std::move(deal)),
      budget_(budget),
      ahead_(std::max<std::size_t>(ahead, 1)),
      remembered_(remembered),
      worker_([this](std::stop_token stop) { work(stop); }) {}

WinnableDeals::~WinnableDeals() = default;

std::optional<std::uint32_t> WinnableDeals::takeNext(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, wait, [this] { return winnableDecided_ > 0; })) {
        return std::nullopt;
    }
    // The count above zero means a win is in the queue, so the find succeeds. From {false, false,
    // true, false} the answer is 2 and {false} stays for the next call.
    const auto winnable = std::find(decided_.begin(), decided_.end(), true);
    const auto skipped = static_cast<std::uint32_t>(winnable - decided_.begin());
    decided_.erase(decided_.begin(), winnable + 1);
    --winnableDecided_;
    // Wakes the worker, which may be waiting for room.
    changed_.notify_all();
    return skipped;
}

bool WinnableDeals::ready() const {
    const std::lock_guard lock(mutex_);
    return winnableDecided_ > 0;
}

void WinnableDeals::work(std::stop_token stop) {
    for (std::uint32_t newGames = 1;; ++newGames) {
        {
            std::unique_lock lock(mutex_);
            // False only when a stop is asked while the queue is full; with room left, the stopped
            // search below ends the loop instead.
            if (!changed_.wait(lock, stop, [this] { return winnableDecided_ < ahead_; })) {
                return;
            }
        }
        // Searched without the lock, so that takeNext and ready need not wait for a whole search.
        const std::optional<SolveResult> result =
            searchWithin(deal_(newGames), budget_, stop, remembered_);
        if (!result) {
            return;
        }
        const std::lock_guard lock(mutex_);
        // An undecided deal counts as skipped, like a lost one.
        const bool winnable = result->verdict == Verdict::Winnable;
        decided_.push_back(winnable);
        winnableDecided_ += winnable ? 1 : 0;
        changed_.notify_all();
    }
}

namespace {

// A deal's texts are the model's internal-error reports only, which a worker has nobody to show.
class Unheard : public MessageSink {
public:
    void showMessage(std::string_view) override {}
};

}  // namespace

WinnableDeals::DealAfter dealsAfter(const GameState& table, const RandomSource& random,
                                    bool tableFirst) {
    return [deck = table.deck, random = random, deal = table.deal, shuffled = std::uint32_t{0},
            tableFirst](std::uint32_t newGames) mutable {
        // The deck is shuffled on from the last call, so the numbers asked must not go down.
        // Asking for 3 takes 3 shuffles in all, or 2 with the table's deal first.
        const std::uint32_t shuffles = tableFirst ? newGames - 1 : newGames;
        for (; shuffled < shuffles; ++shuffled) {
            deck.shuffle(random);
        }
        GameState state;
        // Dealt from a copy, so that the kept deck stays as the next shuffle needs it.
        state.deck = deck;
        state.deal = {deal.seed, deal.newGames + shuffled};
        Unheard unheard;
        dealAgain(state, unheard);
        return state;
    };
}

}  // namespace tarvel
