// SPDX-License-Identifier: GPL-3.0-or-later
// The 79 card pictures, rendered from their SVG sources on first use per device pixel ratio.
#pragma once

#include <QPixmap>
#include <QtGlobal>

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <future>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "control/TableLayout.h"

class QPainter;

namespace tarvel {

class CardImages {
public:
    static constexpr int kWidth = kCardWidth;
    static constexpr int kHeight = kCardHeight;

    CardImages() = default;
    CardImages(const CardImages&) = delete;
    CardImages& operator=(const CardImages&) = delete;

    // Draws the picture opaque at its natural 71 x 96 logical size, top-left at (x, y),
    // rendered for the pixel ratio of the device the painter is on.
    void draw(QPainter& painter, std::int32_t picture, int x, int y);

    // The picture as a pixmap of 71 x 96 logical pixels carrying the given pixel ratio.
    QPixmap pixmap(std::int32_t picture, qreal ratio);

    // The picture stretched over exactly that many device pixels, for a table drawn at a scale
    // of its own, whose places are whole device pixels of their own size. The renderings of the
    // last few sizes asked for are kept: the places at one scale differ by a pixel at most.
    QPixmap pixmap(std::int32_t picture, QSize pixels);
    // Renders those of these pictures at these sizes that are not kept yet, all at once on worker
    // threads: a table at a new scale has them at hand sooner than one by one.
    void renderAtSizes(const std::vector<std::pair<std::int32_t, QSize>>& wanted);

    // Starts rendering these pictures on a worker thread, so that the first paint finds them
    // ready while the window is still being built; the next pixmap() or draw() collects them,
    // with those of any other batch still under way.
    void prefetch(std::vector<std::int32_t> pictures, qreal ratio);

    // How many renderings are held: tests and benchmarks use it to see that nothing is
    // rendered before it is asked for.
    std::size_t cachedCount() const { return cache_.size() + sized_.size(); }

    // A pixel ratio to render at: the given one, or 1 for one that is not a positive number.
    static qreal usableRatio(qreal ratio);

    // Renders without touching the cache.
    static QPixmap render(std::int32_t picture, qreal ratio);
    // The same as an image, which unlike a pixmap may be made on any thread.
    static QImage renderImage(std::int32_t picture, qreal ratio);
    static QImage renderImage(std::int32_t picture, QSize pixels);

private:
    // Ratios are keyed in thousandths so that 1.25 from one screen and from another match.
    using Key = std::pair<std::int32_t, int>;
    using Rendered = std::vector<std::pair<Key, QImage>>;
    using SizedKey = std::tuple<std::int32_t, int, int>;

    void collectPrefetched();
    // Notes a size as the latest asked for, dropping the renderings of the oldest beyond the few.
    void keepSize(QSize pixels);

    std::map<Key, QPixmap> cache_;
    std::vector<std::future<Rendered>> prefetched_;
    std::map<SizedKey, QPixmap> sized_;
    std::vector<QSize> keptSizes_;
};

}  // namespace tarvel
