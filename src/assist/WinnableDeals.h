// SPDX-License-Identifier: GPL-3.0-or-later
// The next deals decided ahead of time on a worker thread, so that New game can skip at once
// to the next one proved winnable.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "assist/Assistant.h"
#include "model/Table.h"

namespace tarvel {

// Decides the deals that follow the one on the table, in order, each with a search of `budget`
// positions, and keeps `ahead` deals proved winnable decided beyond the one the player was
// last given; then it waits until one is taken. The worker thread starts with the object and
// is stopped and joined when it goes. Only one search runs at a time, with the memory of one
// (Search.h), and none while it waits.
class WinnableDeals {
public:
    // The deal that `newGames` New games (1 for the next) after the deal on the table when
    // this object was made would give. Called on the worker thread, it must not touch what the
    // game in play uses, such as the game's random source, and must not throw.
    using DealAfter = std::function<GameState(std::uint32_t newGames)>;

    explicit WinnableDeals(DealAfter deal, std::uint64_t budget = kHintBudget,
                           std::size_t ahead = 2, std::size_t remembered = kAssistRemembered);
    ~WinnableDeals();
    WinnableDeals(const WinnableDeals&) = delete;
    WinnableDeals& operator=(const WinnableDeals&) = delete;

    // Takes the next deal proved winnable after the one last taken (at first, the one on the
    // table), waiting up to `wait` for it to be decided: how many deals before it were skipped,
    // proved lost or left undecided. The deal is skipped + 1 New games after the one last
    // taken. Nothing when none was decided in time; nothing is taken then.
    std::optional<std::uint32_t> takeNext(std::chrono::milliseconds wait = {});
    // Whether the next winnable deal is decided already, so that takeNext answers at once.
    bool ready() const;

private:
    void work(std::stop_token stop);

    DealAfter deal_;
    std::uint64_t budget_;
    std::size_t ahead_;
    std::size_t remembered_;
    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    // Whether each deal decided after the one last taken is proved winnable, in order.
    std::deque<bool> decided_;
    std::size_t winnableDecided_ = 0;
    // Last, so that it stops and is joined before anything it uses goes.
    std::jthread worker_;
};

// The deals that New games after the table's deal would give, from copies of the table's deck
// and of the game's random source as they are now, for WinnableDeals to ask in order (1, 2, 3,
// ...). With `tableFirst`, the table's own deal comes first, for a start that must itself be a
// winnable deal.
WinnableDeals::DealAfter dealsAfter(const GameState& table, const RandomSource& random,
                                    bool tableFirst);

}  // namespace tarvel
