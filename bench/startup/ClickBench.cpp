// SPDX-License-Identifier: GPL-3.0-or-later
// What one click costs in the real window: the release handled by the table controller and
// the table repainted, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <memory>

#include "AppIdentity.h"
#include "MainUnit.h"
#include "TableCanvas.h"

namespace tarvel {
namespace {

class NoMessages : public MessageSink {
public:
    void showMessage(std::string_view) override {}
};

struct Game {
    AppIdentity identity;
    NoMessages messages;
    TfrmMain window{identity, messages, 1};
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
        gGame->window.controller().mnuUndoClick();
        gGame->window.canvas().repaint();
    }
}
BENCHMARK(BM_DeckClickAndUndo)->Unit(benchmark::kMicrosecond);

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
    game->window.show();
    QCoreApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
