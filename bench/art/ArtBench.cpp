// SPDX-License-Identifier: GPL-3.0-or-later
// What the card pictures cost: the first paint, the whole set, and a table paint from the cache.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "ui/art/CardImages.h"
#include "ui/art/Colours.h"
#include "ui/art/PictureNumbers.h"

namespace {

using tarvel::CardImages;

// What a fresh table shows: the tops of the four inner and four outer arms (a few court
// cards among them), the empty marker for the foundations, the store and the Row, and the
// first-run back on the deck.
constexpr std::array<std::int32_t, 10> kFirstPaint = {0, 17, 30, 44, 11, 25, 36, 49, 52, 65};

QImage tableSurface(qreal ratio) {
    QImage image(static_cast<int>(640 * ratio), static_cast<int>(520 * ratio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(tarvel::kTableGreen);
    return image;
}

void BM_FirstPaintPictures(benchmark::State& state) {
    const qreal ratio = static_cast<qreal>(state.range(0));
    QImage surface = tableSurface(ratio);
    for (auto _ : state) {
        CardImages images;  // a fresh start: nothing rendered yet
        QPainter painter(&surface);
        int x = 0;
        for (const std::int32_t picture : kFirstPaint) {
            images.draw(painter, picture, x, 10);
            x += 60;
        }
        benchmark::DoNotOptimize(images.cachedCount());
    }
    state.counters["pictures"] = kFirstPaint.size();
}
BENCHMARK(BM_FirstPaintPictures)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_WholeSet(benchmark::State& state) {
    const qreal ratio = static_cast<qreal>(state.range(0));
    for (auto _ : state) {
        CardImages images;
        for (std::int32_t n = 0; n < tarvel::kPictureCount; ++n) {
            benchmark::DoNotOptimize(images.pixmap(n, ratio));
        }
    }
}
BENCHMARK(BM_WholeSet)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// One table paint: the deck, the store, five Row piles, four foundations and eight arms.
void BM_TablePaintFromCache(benchmark::State& state) {
    const qreal ratio = static_cast<qreal>(state.range(0));
    QImage surface = tableSurface(ratio);
    CardImages images;
    const std::array<std::int32_t, 19> pictures = {65, 52, 3,  16, 29, 42, 7,  52, 52, 52,
                                                   12, 0,  13, 26, 39, 10, 23, 36, 49};
    for (const std::int32_t picture : pictures) {
        images.pixmap(picture, ratio);
    }
    for (auto _ : state) {
        QPainter painter(&surface);
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            images.draw(painter, pictures[i], static_cast<int>(i % 7) * 80,
                        static_cast<int>(i / 7) * 100);
        }
    }
}
BENCHMARK(BM_TablePaintFromCache)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
