// SPDX-License-Identifier: GPL-3.0-or-later
// What the player waits for in the real window, on the offscreen platform: one click (the
// release handled by the table controller and the table repainted), opening the settings
// dialog the first time and again, and the table that grows with the window: its repaint at a
// scale, and a drag of the window's edge; and New game while only winnable deals are dealt.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QSizeF>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <thread>

#include "control/EventRecorder.h"
#include "ui/desktop/AppIdentity.h"
#include "ui/settingsdialog/SettingsDialog.h"
#include "ui/table/MainWindow.h"
#include "ui/table/TableCanvas.h"

namespace tarvel {
namespace {

struct Game {
    Game() {
        window.createSettingsDialog();
        window.show();
        QCoreApplication::processEvents();
    }
    EventRecorder messages;
    AppIdentity identity;
    MainWindow window{messages, identity, 1};
};

Game* gGame = nullptr;

// A release followed by the repaint it asked for, done at once rather than at the next pass
// of the event loop.
void release(Qt::MouseButton button, QPoint position) {
    TableCanvas& canvas = gGame->window.canvas();
    QMouseEvent event(QEvent::MouseButtonRelease, position, canvas.mapToGlobal(position), button,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &event);
    canvas.repaint();
}

// The right button: the controller repaints the whole table (19 pictures, 8 counters).
void BM_RightClick(benchmark::State& state) {
    for (auto _ : state) {
        release(Qt::RightButton, QPoint(700, 500));
    }
}
BENCHMARK(BM_RightClick)->Unit(benchmark::kMicrosecond);

// Selecting a pile (one frame) and clicking it again (frame erased, whole table repainted).
void BM_SelectAndDeselect(benchmark::State& state) {
    for (auto _ : state) {
        release(Qt::LeftButton, QPoint(349, 280));
        release(Qt::LeftButton, QPoint(349, 280));
    }
}
BENCHMARK(BM_SelectAndDeselect)->Unit(benchmark::kMicrosecond);

// A deck click and the Undo that takes it back, each with its repaint.
void BM_DeckClickAndUndo(benchmark::State& state) {
    for (auto _ : state) {
        release(Qt::LeftButton, QPoint(50, 50));
        gGame->window.controller().undo();
        gGame->window.canvas().repaint();
    }
}
BENCHMARK(BM_DeckClickAndUndo)->Unit(benchmark::kMicrosecond);

// The table growing with the window, or not, while it lives; the window the original's again
// after.
class TableScaling {
public:
    explicit TableScaling(bool on) { setScaling(on); }
    ~TableScaling() { setScaling(false); }
    TableScaling(const TableScaling&) = delete;
    TableScaling& operator=(const TableScaling&) = delete;

    // The window resized so that the table's room is that size, and drawn there.
    static void giveTheTable(QSize room) {
        MainWindow& window = gGame->window;
        window.resize(window.size() + room - window.canvas().size());
        QCoreApplication::processEvents();
        window.canvas().repaint();
    }

private:
    static void setScaling(bool on) {
        gGame->window.preferences().options.tableScaling = on;
        gGame->window.applyOptions();
        QCoreApplication::processEvents();
    }
};

// The whole table repainted at a scale: its pictures already rendered for it, drawn again with
// the counters, and the widget painted. The argument is the screen's pixels for each of the
// original's, in tenths, whatever the screen's own ratio.
void BM_ScaledRepaint(benchmark::State& state) {
    const TableScaling scaling(true);
    const double pixels = static_cast<double>(state.range(0)) / 10;
    const double scale = pixels / gGame->window.canvas().devicePixelRatioF();
    TableScaling::giveTheTable((QSizeF(770, 536) * scale).toSize());
    for (auto _ : state) {
        gGame->window.controller().paintTable();
        gGame->window.canvas().repaint();
    }
    state.counters["ratio"] = gGame->window.canvas().devicePixelRatioF();
}
BENCHMARK(BM_ScaledRepaint)->Arg(10)->Arg(25)->Unit(benchmark::kMillisecond);

// A drag of the window's right edge by 200 pixels in steps of 10, and back in the next run,
// each step with its repaint. The first argument is the table's scale where the drag starts, in
// tenths; the second whether the table grows with the window: then each step is a new scale, its
// pictures rendered for it and the controls laid out anew; without, the same window sizes show
// what any resize of them costs. "per_resize" is the time of one step.
void BM_DragTheWindowEdge(benchmark::State& state) {
    const TableScaling scaling(state.range(1) != 0);
    constexpr int kSteps = 20;
    constexpr int kStep = 10;
    const double scale = static_cast<double>(state.range(0)) / 10;
    // Tall enough that the width decides the scale all the way.
    const QSize start = (QSizeF(770, 800) * scale).toSize();
    TableScaling::giveTheTable(start);
    int direction = 1;
    for (auto _ : state) {
        for (int step = 1; step <= kSteps; ++step) {
            const int grown = direction > 0 ? step : kSteps - step;
            TableScaling::giveTheTable(start + QSize(grown * kStep, 0));
        }
        direction = -direction;
    }
    state.counters["per_resize"] = benchmark::Counter(
        kSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DragTheWindowEdge)
    ->ArgsProduct({{10, 20}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Showing the dialog and drawing it, as the settings command does before the player sees it.
void openAndClose(SettingsDialog& dialog) {
    dialog.show();
    dialog.repaint();
    dialog.reject();
}

// The first opening in the life of the process (run it alone, so that it comes first): the
// dialog's first drawing with its styles and preview. "rendered" counts the card pictures
// rendered for it: the preview's back is the deck's, already drawn for the table, so none.
void BM_OpenSettingsFirstTime(benchmark::State& state) {
    std::size_t rendered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>();
        const std::size_t before = game->window.images().cachedCount();
        state.ResumeTiming();
        openAndClose(*game->window.settingsDialog());
        state.PauseTiming();
        rendered += game->window.images().cachedCount() - before;
        game.reset();
        state.ResumeTiming();
    }
    state.counters["rendered"] =
        benchmark::Counter(static_cast<double>(rendered), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OpenSettingsFirstTime)->Unit(benchmark::kMillisecond)->Iterations(1);

// The tenth opening and later ones.
void BM_OpenSettingsAgain(benchmark::State& state) {
    SettingsDialog& dialog = *gGame->window.settingsDialog();
    for (int i = 0; i < 9; ++i) {
        openAndClose(dialog);
    }
    const std::size_t before = gGame->window.images().cachedCount();
    for (auto _ : state) {
        openAndClose(dialog);
    }
    state.counters["rendered"] = static_cast<double>(gGame->window.images().cachedCount() - before);
}
BENCHMARK(BM_OpenSettingsAgain)->Unit(benchmark::kMicrosecond);

// New game while only winnable deals are dealt, once the background has decided the next one:
// taking it, shuffling past the deals skipped, laying the deal and repainting the table.
// "skipped" counts the deals passed over for each one dealt.
void BM_NewGameWithOnlyWinnableDeals(benchmark::State& state) {
    MainWindow& window = gGame->window;
    window.preferences().options.winnableOnly = true;
    window.applyOptions();
    std::uint32_t skipped = 0;
    for (auto _ : state) {
        state.PauseTiming();
        while (!window.winnableDeals()->ready()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const std::uint32_t before = window.controller().state().deal.newGames;
        state.ResumeTiming();
        window.controller().newGame();
        window.canvas().repaint();
        state.PauseTiming();
        skipped += window.controller().state().deal.newGames - before - 1;
        state.ResumeTiming();
    }
    window.preferences().options.winnableOnly = false;
    window.applyOptions();
    state.counters["skipped"] =
        benchmark::Counter(static_cast<double>(skipped), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NewGameWithOnlyWinnableDeals)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
}  // namespace tarvel

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QTemporaryDir home;
    const QString config = home.path() + QStringLiteral("/Ombrelux");
    QDir().mkpath(config);
    QFile conf(config + QStringLiteral("/Tarvel1.2.conf"));
    if (!conf.open(QIODevice::WriteOnly) ||
        conf.write("[General]\nskin=12\nsecurity=0\napplication=19\ncaption=x\n") < 0) {
        return 1;
    }
    conf.close();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    auto game = std::make_unique<tarvel::Game>();
    tarvel::gGame = game.get();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
