// SPDX-License-Identifier: GPL-3.0-or-later
// What the player waits for in the real window, on the offscreen platform: one click (the
// release handled by the table controller and the table repainted), and opening the settings
// dialog the first time and again.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <memory>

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
