// SPDX-License-Identifier: GPL-3.0-or-later
// What play costs: a deal, a deal by its number, a deck click, a move with its undo, and a whole
// game of clicks.
#include <benchmark/benchmark.h>

#include <random>
#include <string_view>

#include "control/TableController.h"
#include "control/TableLayout.h"
#include "model/Deal.h"
#include "model/Play.h"
#include "model/Undo.h"

namespace tarvel {
namespace {

// The controller draws through a surface as well: one that shows nothing either.
class SilentWindow : public SilentFeedback, public TableSurface {
public:
    void showMessage(std::string_view) override {}
    void drawFrame(PileRef, FrameKind) override {}
    void setUndoAvailable(bool) override {}
    void setRedoAvailable(bool) override {}
    void paintTable(const GameState&) override {}
    void setTimerActive(bool) override {}
};

GameState dealtState(std::uint32_t seed, SilentWindow& window) {
    GameState state;
    seedRandom(seed);
    newDeal(state, window);
    state.selection = kNoPile;
    return state;
}

void BM_NewDeal(benchmark::State& bench) {
    SilentWindow window;
    GameState state = dealtState(1, window);
    for (auto _ : bench) {
        newDeal(state, window);
        benchmark::DoNotOptimize(state.deck.slots.data());
    }
}
BENCHMARK(BM_NewDeal);

// A deal laid by its number N/k: one shuffle for the seed's deal and one for each New game.
void BM_LayDealByNumber(benchmark::State& bench) {
    SilentWindow window;
    GameState state;
    const DealNumber number(1767225600, static_cast<std::uint32_t>(bench.range(0)));
    for (auto _ : bench) {
        layDeal(state, number, window);
        benchmark::DoNotOptimize(state.deck.slots.data());
    }
}
BENCHMARK(BM_LayDealByNumber)->Arg(0)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One feed of the Row, taken back each time so that every iteration does the same work.
void BM_DeckActionWithUndo(benchmark::State& bench) {
    SilentWindow window;
    GameState state = dealtState(2, window);
    for (auto _ : bench) {
        deckAction(state, window);
        undoLast(state, window);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DeckActionWithUndo);

// The costliest deck action: gathering a full Row of 60 cards, then its undo.
void BM_GatherWithUndo(benchmark::State& bench) {
    SilentWindow window;
    GameState state = dealtState(3, window);
    while (state.deck.hasCards()) {
        deckAction(state, window);
    }
    for (auto _ : bench) {
        deckAction(state, window);
        undoLast(state, window);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GatherWithUndo);

void BM_MoveWithUndo(benchmark::State& bench) {
    SilentWindow window;
    GameState state = dealtState(4, window);
    for (auto _ : bench) {
        state.selection = {Inner, 0};
        performMove(state, Foundation, 0, window);
        undoLast(state, window);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MoveWithUndo);

// A whole game driven through the controller: random clicks over the client area, most of
// them aimed at piles and the deck, until the fifth pass is used up.
void BM_RandomGameOfClicks(benchmark::State& bench) {
    SilentWindow window;
    std::int64_t clicks = 0;
    std::uint32_t seed = 0;
    for (auto _ : bench) {
        TableController controller(window, ++seed);
        std::mt19937 random(seed);
        auto pick = [&random](int high) {
            return std::uniform_int_distribution<int>(0, high)(random);
        };
        while (controller.state().passesLeft > 0) {
            const int aim = pick(static_cast<int>(hitTable.size()) + 4);
            const Point origin = aim < static_cast<int>(hitTable.size())
                                     ? hitTable[static_cast<std::size_t>(aim)].origin
                                     : kDeckOrigin;
            controller.pointerReleased(pick(9) < 8 ? MouseButton::Left : MouseButton::Right,
                                       origin.x + 1 + pick(69), origin.y + 1 + pick(94));
            ++clicks;
        }
    }
    bench.counters["clicks/game"] =
        benchmark::Counter(static_cast<double>(clicks) / static_cast<double>(bench.iterations()));
}
BENCHMARK(BM_RandomGameOfClicks)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvel

BENCHMARK_MAIN();
