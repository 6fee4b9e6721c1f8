// SPDX-License-Identifier: GPL-3.0-or-later
// What the card pictures cost: the first paint, the whole set, a table paint from the cache, and
// a new table's pictures rendered for the cells of a new scale.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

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

// The 13 distinct pictures of a new table rendered for the cells of a scale (the empty-pile
// marker at its four cell sizes): one after another, or all at once on worker threads as a
// scaled table asks for them. The first argument is the screen's pixels for each of the
// original's; the second 1 for all at once.
void BM_NewScalePictures(benchmark::State& state) {
    const double pixels = static_cast<double>(state.range(0));
    const QSize cell(qRound(CardImages::kWidth * pixels), qRound(CardImages::kHeight * pixels));
    std::vector<std::pair<std::int32_t, QSize>> wanted;
    for (const std::int32_t picture : kFirstPaint) {
        wanted.emplace_back(picture, cell);
    }
    for (const QSize wider : {QSize(1, 0), QSize(0, 1), QSize(1, 1)}) {
        wanted.emplace_back(tarvel::kEmptyPileImage, cell + wider);
    }
    for (auto _ : state) {
        CardImages images;
        if (state.range(1) != 0) {
            images.renderAtSizes(wanted);
        } else {
            for (const auto& [picture, size] : wanted) {
                images.pixmap(picture, size);
            }
        }
        benchmark::DoNotOptimize(images.cachedCount());
    }
    state.counters["pictures"] = static_cast<double>(wanted.size());
}
BENCHMARK(BM_NewScalePictures)
    ->ArgsProduct({{1, 2, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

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
