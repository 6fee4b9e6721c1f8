// SPDX-License-Identifier: GPL-3.0-or-later
// Rendering and caching of the card pictures.
#include "ui/art/CardImages.h"

#include <QColor>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>

#include "ui/art/Colours.h"
#include "ui/art/PictureNumbers.h"
#include "ui/art/VectorArt.h"

namespace tarvel {

namespace {

// A picture number outside the set can only come from a hand-edited skin setting. The
// empty-deck marker is drawn in its place: it is a valid, visibly "no card here" picture,
// and the table stays playable instead of crashing or drawing garbage.
std::int32_t drawable(std::int32_t picture) {
    return isPicture(picture) ? picture : kEmptyDeckImage;
}

int ratioKey(qreal ratio) {
    return static_cast<int>(std::lround(ratio * 1000.0));
}

// An opaque image of `pixels` with the art drawn at that scale from its 71 x 96.
QImage drawnArt(std::int32_t picture, QSize pixels, qreal scaleX, qreal scaleY) {
    // RGB32 has no alpha channel, so the result is opaque whatever the drawing does; the
    // table green underneath is what a stray transparent pixel would show anyway.
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(kTableGreen);
    const VectorArt art =
        VectorArt::named(QStringLiteral(":/cards/%1").arg(picture, 2, 10, QLatin1Char('0')));
    if (art.isValid()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Scaled here rather than through the image's pixel ratio, which a painter leaves
        // aside below 1: the help draws the cards smaller than on the table.
        painter.scale(scaleX, scaleY);
        art.render(painter, QRectF(0, 0, CardImages::kWidth, CardImages::kHeight));
    }
    return image;
}

// The sizes whose renderings are kept: the four that one scale's places can have.
constexpr std::size_t kKeptSizes = 4;

}  // namespace

qreal CardImages::usableRatio(qreal ratio) {
    return ratio > 0 && std::isfinite(ratio) ? ratio : 1.0;
}

QImage CardImages::renderImage(std::int32_t picture, qreal ratio) {
    ratio = usableRatio(ratio);
    const int w = static_cast<int>(std::ceil(kWidth * ratio - 1e-6));
    const int h = static_cast<int>(std::ceil(kHeight * ratio - 1e-6));
    QImage image = drawnArt(drawable(picture), QSize(w, h), ratio, ratio);
    image.setDevicePixelRatio(ratio);
    return image;
}

QImage CardImages::renderImage(std::int32_t picture, QSize pixels) {
    pixels = pixels.expandedTo(QSize(1, 1));
    return drawnArt(drawable(picture), pixels, qreal(pixels.width()) / kWidth,
                    qreal(pixels.height()) / kHeight);
}

QPixmap CardImages::render(std::int32_t picture, qreal ratio) {
    return QPixmap::fromImage(renderImage(picture, ratio));
}

void CardImages::prefetch(std::vector<std::int32_t> pictures, qreal ratio) {
    ratio = usableRatio(ratio);
    std::vector<Key> keys;
    for (const std::int32_t picture : pictures) {
        const Key key(drawable(picture), ratioKey(ratio));
        if (cache_.count(key) == 0 && std::find(keys.begin(), keys.end(), key) == keys.end()) {
            keys.push_back(key);
        }
    }
    prefetched_.push_back(std::async(std::launch::async, [keys = std::move(keys), ratio] {
        Rendered rendered;
        for (const Key& key : keys) {
            rendered.emplace_back(key, renderImage(key.first, ratio));
        }
        return rendered;
    }));
}

void CardImages::collectPrefetched() {
    for (std::future<Rendered>& batch : prefetched_) {
        for (auto& [key, image] : batch.get()) {
            cache_.emplace(key, QPixmap::fromImage(std::move(image)));
        }
    }
    prefetched_.clear();
}

QPixmap CardImages::pixmap(std::int32_t picture, qreal ratio) {
    collectPrefetched();
    picture = drawable(picture);
    ratio = usableRatio(ratio);
    const auto key = std::make_pair(picture, ratioKey(ratio));
    auto found = cache_.find(key);
    if (found == cache_.end()) {
        found = cache_.emplace(key, render(picture, ratio)).first;
    }
    return found->second;
}

QPixmap CardImages::pixmap(std::int32_t picture, QSize pixels) {
    picture = drawable(picture);
    keepSize(pixels);
    const SizedKey key(picture, pixels.width(), pixels.height());
    auto found = sized_.find(key);
    if (found == sized_.end()) {
        found = sized_.emplace(key, QPixmap::fromImage(renderImage(picture, pixels))).first;
    }
    return found->second;
}

void CardImages::renderAtSizes(const std::vector<std::pair<std::int32_t, QSize>>& wanted) {
    std::vector<std::pair<SizedKey, std::future<QImage>>> rendering;
    for (const auto& [number, pixels] : wanted) {
        keepSize(pixels);
        const std::int32_t picture = drawable(number);
        const SizedKey key(picture, pixels.width(), pixels.height());
        const bool queued = std::any_of(rendering.begin(), rendering.end(),
                                        [&key](const auto& item) { return item.first == key; });
        if (sized_.count(key) == 0 && !queued) {
            rendering.emplace_back(key, std::async(std::launch::async, [picture, pixels] {
                                       return renderImage(picture, pixels);
                                   }));
        }
    }
    for (auto& [key, image] : rendering) {
        sized_.emplace(key, QPixmap::fromImage(image.get()));
    }
}

void CardImages::keepSize(QSize pixels) {
    const auto kept = std::find(keptSizes_.begin(), keptSizes_.end(), pixels);
    if (kept != keptSizes_.end()) {
        std::rotate(kept, kept + 1, keptSizes_.end());
        return;
    }
    keptSizes_.push_back(pixels);
    if (keptSizes_.size() > kKeptSizes) {
        const QSize oldest = keptSizes_.front();
        keptSizes_.erase(keptSizes_.begin());
        std::erase_if(sized_, [oldest](const auto& entry) {
            return std::get<1>(entry.first) == oldest.width() &&
                   std::get<2>(entry.first) == oldest.height();
        });
    }
}

void CardImages::draw(QPainter& painter, std::int32_t picture, int x, int y) {
    const QPaintDevice* device = painter.device();
    const qreal ratio = device != nullptr ? device->devicePixelRatioF() : 1.0;
    // The pixmap carries its ratio, so it covers exactly kWidth x kHeight logical pixels.
    painter.drawPixmap(x, y, pixmap(picture, ratio));
}

}  // namespace tarvel
