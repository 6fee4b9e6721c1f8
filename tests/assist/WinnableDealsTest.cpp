// SPDX-License-Identifier: GPL-3.0-or-later
// The deals decided ahead: which are skipped, how many, and how far ahead the worker looks.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "ModelFixtures.h"
#include "assist/WinnableDeals.h"
#include "tools/solve/SolveTool.h"

namespace tarvel {
namespace {

constexpr std::uint64_t kBudget = 2000;
constexpr std::chrono::seconds kLongEnough{60};

GameState winnable() {
    GameState state = test::foundationsShort({0, 0, 0, 1});
    test::lay(state, Inner, 2, {"AS"});
    return state;
}

GameState lost() {
    GameState state = test::foundationsShort({2, 0, 2, 2});
    test::lay(state, Inner, 0, {"2C", "2H", "2S", "AS"});
    test::lay(state, Outer, 0, {"AC"});
    test::lay(state, Store, 0, {"AH"});
    return state;
}

// Deals by the New games that lead to them, counted from 1; winnable beyond the list. The
// worker asks for them on its own thread, and the highest asked is kept.
class Deals {
public:
    explicit Deals(std::vector<GameState> deals) : deals_(std::move(deals)) {}

    WinnableDeals::DealAfter callback() {
        return [this](std::uint32_t newGames) {
            {
                const std::lock_guard lock(mutex_);
                highest_ = std::max(highest_, newGames);
            }
            asked_.notify_all();
            return newGames <= deals_.size() ? deals_[newGames - 1] : winnable();
        };
    }

    void waitUntilAsked(std::uint32_t newGames) {
        std::unique_lock lock(mutex_);
        asked_.wait(lock, [&] { return highest_ >= newGames; });
    }

    std::uint32_t highest() {
        const std::lock_guard lock(mutex_);
        return highest_;
    }

private:
    std::vector<GameState> deals_;
    std::mutex mutex_;
    std::condition_variable asked_;
    std::uint32_t highest_ = 0;
};

TEST(WinnableDeals, SkipExactlyTheDealsProvedLostOrUndecidedAndCountThem) {
    // Seed 3 is left undecided at this budget.
    const GameState undecided = dealtGame(3);
    Deals deals({lost(), undecided, winnable(), winnable(), lost(), undecided, undecided,
                 winnable(), undecided});
    WinnableDeals ahead(deals.callback(), kBudget);
    for (const std::uint32_t skipped : {2U, 0U, 3U, 1U, 0U}) {
        EXPECT_EQ(ahead.takeNext(kLongEnough), skipped);
    }
}

TEST(WinnableDeals, DecideOnlyAFewWinnableDealsAhead) {
    Deals deals({});
    WinnableDeals ahead(deals.callback(), kBudget, 2);
    deals.waitUntilAsked(2);
    // Nothing to wait for but a worker that would go on: the two deals ahead are winnable.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(deals.highest(), 2U);
    EXPECT_EQ(ahead.takeNext(), 0U);
    deals.waitUntilAsked(3);
    EXPECT_EQ(ahead.takeNext(kLongEnough), 0U);
    EXPECT_EQ(ahead.takeNext(kLongEnough), 0U);
    EXPECT_LE(deals.highest(), 5U);
}

TEST(WinnableDeals, NothingDecidedYetAnswersNothingAtOnceAndTheWorkerStopsWhenItGoes) {
    // A budget that would take minutes: only the stop ends the search in time.
    Deals deals({dealtGame(1)});
    WinnableDeals ahead(deals.callback(), 100'000'000);
    deals.waitUntilAsked(1);
    EXPECT_EQ(ahead.takeNext(), std::nullopt);
}

}  // namespace
}  // namespace tarvel
