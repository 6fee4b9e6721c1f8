// SPDX-License-Identifier: GPL-3.0-or-later
// The card pictures as rendered: size, opacity, the table-green corners, the markers, caching.
#include "ui/art/CardImages.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include "ui/art/PictureNumbers.h"

namespace tarvel {
namespace {

const QRgb kTableGreen = qRgb(0, 128, 0);
const QRgb kLime = qRgb(0, 255, 0);
const QRgb kBlack = qRgb(0, 0, 0);

QImage rendered(std::int32_t picture, qreal ratio) {
    QImage image =
        CardImages::render(picture, ratio).toImage().convertToFormat(QImage::Format_ARGB32);
    return image;
}

// Physical pixels that lie wholly outside the rounded corner at the given ratio: at 1x the
// corner pixel and its two neighbours along the edges, scaled up with the ratio.
std::vector<QPoint> cornerPixels(int ratio) {
    std::vector<QPoint> corner;
    for (int y = 0; y < ratio; ++y) {
        for (int x = 0; x < 2 * ratio; ++x) {
            corner.emplace_back(x, y);  // corner pixel and its neighbour along the top
            corner.emplace_back(y, x);  // and along the left edge
        }
    }
    std::vector<QPoint> all;
    const int w = CardImages::kWidth * ratio;
    const int h = CardImages::kHeight * ratio;
    for (const QPoint& p : corner) {
        all.emplace_back(p.x(), p.y());
        all.emplace_back(w - 1 - p.x(), p.y());
        all.emplace_back(p.x(), h - 1 - p.y());
        all.emplace_back(w - 1 - p.x(), h - 1 - p.y());
    }
    return all;
}

// Every picture but the empty-deck marker, whose border is square.
std::vector<int> roundedPictures() {
    std::vector<int> pictures;
    for (std::int32_t n = 0; n < kPictureCount; ++n) {
        if (n != kEmptyDeckImage) {
            pictures.push_back(n);
        }
    }
    return pictures;
}

class EveryPicture : public ::testing::TestWithParam<int> {};

TEST_P(EveryPicture, IsOpaqueAtNaturalSizeForEachRatio) {
    const std::int32_t picture = GetParam();
    for (const int ratio : {1, 2}) {
        const QPixmap pixmap = CardImages::render(picture, ratio);
        EXPECT_EQ(pixmap.size(), QSize(71 * ratio, 96 * ratio)) << "ratio " << ratio;
        EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
        EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(71, 96));
        const QImage image = rendered(picture, ratio);
        int translucent = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                translucent += qAlpha(image.pixel(x, y)) != 255;
            }
        }
        EXPECT_EQ(translucent, 0) << "ratio " << ratio;
    }
}

class RoundedPicture : public ::testing::TestWithParam<int> {};

TEST_P(RoundedPicture, CornersShowTheTableGreen) {
    const std::int32_t picture = GetParam();
    for (const int ratio : {1, 2}) {
        const QImage image = rendered(picture, ratio);
        for (const QPoint& p : cornerPixels(ratio)) {
            EXPECT_EQ(image.pixel(p), kTableGreen)
                << "ratio " << ratio << " pixel " << p.x() << "," << p.y();
        }
        // The card itself reaches the edges between the corners: a green corner must come
        // from the curve, not from a picture drawn too small.
        for (const QPoint& p :
             {QPoint(35 * ratio, 0), QPoint(0, 48 * ratio), QPoint(image.width() - 1, 48 * ratio),
              QPoint(35 * ratio, image.height() - 1)}) {
            EXPECT_NE(image.pixel(p), kTableGreen)
                << "ratio " << ratio << " edge " << p.x() << "," << p.y();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllPictures, EveryPicture, ::testing::Range(0, kPictureCount));
INSTANTIATE_TEST_SUITE_P(FacesEmptyPileAndBacks, RoundedPicture,
                         ::testing::ValuesIn(roundedPictures()));

TEST(CardPictures, AllPairwiseDifferent) {
    std::vector<QImage> images;
    for (std::int32_t n = 0; n < kPictureCount; ++n) {
        images.push_back(rendered(n, 1));
    }
    for (std::size_t i = 0; i < images.size(); ++i) {
        for (std::size_t j = i + 1; j < images.size(); ++j) {
            EXPECT_NE(images[i], images[j]) << "pictures " << i << " and " << j;
        }
    }
}

TEST(CardPictures, EmptyDeckIsGreenWithSquareBorderAndLimeRing) {
    const QImage image = rendered(kEmptyDeckImage, 1);
    for (int x = 0; x < 71; ++x) {
        EXPECT_EQ(image.pixel(x, 0), kBlack) << x;
        EXPECT_EQ(image.pixel(x, 95), kBlack) << x;
    }
    for (int y = 0; y < 96; ++y) {
        EXPECT_EQ(image.pixel(0, y), kBlack) << y;
        EXPECT_EQ(image.pixel(70, y), kBlack) << y;
    }
    // Green between the border and the ring, and in the ring's hole.
    for (const QPoint& p :
         {QPoint(1, 1), QPoint(8, 48), QPoint(35, 10), QPoint(35, 48), QPoint(60, 85)}) {
        EXPECT_EQ(image.pixel(p), kTableGreen) << p.x() << "," << p.y();
    }
    // A thick ring: lime at several pixels across its width on all four sides.
    for (const QPoint& p : {QPoint(17, 48), QPoint(18, 48), QPoint(53, 48), QPoint(52, 48),
                            QPoint(35, 30), QPoint(35, 66)}) {
        EXPECT_EQ(image.pixel(p), kLime) << p.x() << "," << p.y();
    }
}

TEST(CardPictures, EmptyPileIsGreenWithRegularSingleDots) {
    const QImage image = rendered(kEmptyPileImage, 1);
    EXPECT_EQ(image.pixel(35, 0), kBlack);  // the outline
    EXPECT_EQ(image.pixel(0, 48), kBlack);
    int dots = 0;
    int green = 0;
    // inside the outline, clear of its rounded corners
    for (int y = 3; y < 93; ++y) {
        for (int x = 3; x < 68; ++x) {
            const QRgb c = image.pixel(x, y);
            if (c == kBlack) {
                ++dots;
                // single dots: no black neighbour to the right or below
                EXPECT_NE(image.pixel(x + 1, y), kBlack) << x << "," << y;
                EXPECT_NE(image.pixel(x, y + 1), kBlack) << x << "," << y;
            } else {
                green += c == kTableGreen;
            }
        }
    }
    EXPECT_GT(dots, 200);
    EXPECT_EQ(dots + green, 65 * 90);  // nothing but dots on the green
}

QImage canvas(qreal ratio) {
    QImage image(static_cast<int>(100 * ratio), static_cast<int>(120 * ratio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

QImage drawnAt(CardImages& images, std::int32_t picture, qreal ratio, int x, int y) {
    QImage target = canvas(ratio);
    {
        QPainter painter(&target);
        images.draw(painter, picture, x, y);
    }
    return target;
}

// What draw() put down, cut out at the card's place in physical pixels.
QImage cardArea(const QImage& target, int x, int y) {
    const qreal r = target.devicePixelRatio();
    QImage part = target.copy(QRect(qRound(x * r), qRound(y * r), qRound(71 * r), qRound(96 * r)));
    part.setDevicePixelRatio(1.0);
    return part.convertToFormat(QImage::Format_ARGB32);
}

QImage expected(std::int32_t picture, qreal ratio) {
    QImage image = rendered(picture, ratio);
    image.setDevicePixelRatio(1.0);
    return image;
}

TEST(CardImagesDraw, UsesThePixelRatioOfTheDeviceItPaintsOn) {
    CardImages images;
    for (const qreal ratio : {1.0, 2.0}) {
        const QImage target = drawnAt(images, 37, ratio, 10, 12);
        EXPECT_EQ(cardArea(target, 10, 12), expected(37, ratio)) << "ratio " << ratio;
        // natural size: the pixel just past the card is untouched
        EXPECT_EQ(target.pixel(qRound(81 * ratio), qRound(60 * ratio)), qRgb(255, 255, 255));
        EXPECT_EQ(target.pixel(qRound(40 * ratio), qRound(108 * ratio)), qRgb(255, 255, 255));
    }
}

TEST(CardImagesDraw, PicturesOutsideTheSetDrawTheEmptyDeckMarker) {
    CardImages images;
    const QImage marker = expected(kEmptyDeckImage, 1.0);
    for (const std::int32_t picture :
         {-1, kPictureCount, backImage(26), backImage(0) - 100, INT_MIN, INT_MAX}) {
        EXPECT_EQ(cardArea(drawnAt(images, picture, 1.0, 3, 4), 3, 4), marker) << picture;
        QImage fromPixmap =
            images.pixmap(picture, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        fromPixmap.setDevicePixelRatio(1.0);
        EXPECT_EQ(fromPixmap, marker) << picture;
    }
}

TEST(CardImagesCache, RendersOnFirstUseOncePerPictureAndRatio) {
    CardImages images;
    EXPECT_EQ(images.cachedCount(), 0u);  // nothing is paid before the first paint
    images.pixmap(5, 1.0);
    images.pixmap(5, 1.0);
    EXPECT_EQ(images.cachedCount(), 1u);
    const QPixmap crisp = images.pixmap(5, 2.0);
    EXPECT_EQ(images.cachedCount(), 2u);
    EXPECT_EQ(crisp.devicePixelRatio(), 2.0);
    drawnAt(images, 5, 2.0, 0, 0);
    EXPECT_EQ(images.cachedCount(), 2u);
    // Out-of-range numbers share the marker's entry instead of growing the cache.
    images.pixmap(kEmptyDeckImage, 1.0);
    images.pixmap(-7, 1.0);
    images.pixmap(500, 1.0);
    EXPECT_EQ(images.cachedCount(), 3u);
}

TEST(CardImagesCache, PrefetchedPicturesAreTheSameAsRenderedOnes) {
    CardImages images;
    images.prefetch({12, 52, 65, 12, 500}, 2.0);
    // Collected by the first use: the listed pictures (a repeat and an out-of-range number
    // counted once each), and nothing rendered twice afterwards.
    const QImage shown = images.pixmap(65, 2.0).toImage();
    EXPECT_EQ(images.cachedCount(), 4u);
    EXPECT_EQ(shown, CardImages::render(65, 2.0).toImage());
    EXPECT_EQ(images.pixmap(500, 2.0).toImage(),
              CardImages::render(kEmptyDeckImage, 2.0).toImage());
    images.pixmap(12, 2.0);
    EXPECT_EQ(images.cachedCount(), 4u);
    // A picture that was not prefetched still renders on first use.
    images.pixmap(13, 2.0);
    EXPECT_EQ(images.cachedCount(), 5u);
}

// A picture for a place of a scaled table fills exactly the pixels asked for: at the sizes of a
// ratio it is that ratio's rendering, and at any other the card reaches every edge with its
// rounded corners green.
TEST(CardImagesAtASize, FillsExactlyThePixelsAskedFor) {
    CardImages images;
    for (const qreal ratio : {1.0, 2.0}) {
        const QSize pixels(qRound(71 * ratio), qRound(96 * ratio));
        QImage atRatio = rendered(37, ratio);
        atRatio.setDevicePixelRatio(1.0);
        EXPECT_EQ(images.pixmap(37, pixels).toImage().convertToFormat(QImage::Format_ARGB32),
                  atRatio)
            << "ratio " << ratio;
    }
    for (const QSize pixels : {QSize(102, 137), QSize(103, 138), QSize(178, 240)}) {
        SCOPED_TRACE(::testing::Message() << pixels.width() << "x" << pixels.height());
        const QImage image = images.pixmap(0, pixels).toImage();
        ASSERT_EQ(image.size(), pixels);
        const int right = pixels.width() - 1;
        const int bottom = pixels.height() - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
            EXPECT_EQ(image.pixel(corner), kTableGreen) << corner.x() << "," << corner.y();
        }
        for (const QPoint edge :
             {QPoint(pixels.width() / 2, 0), QPoint(0, pixels.height() / 2),
              QPoint(right, pixels.height() / 2), QPoint(pixels.width() / 2, bottom)}) {
            EXPECT_NE(image.pixel(edge), kTableGreen) << edge.x() << "," << edge.y();
        }
    }
}

// Renderings are kept for the four sizes last asked for: those that one scale's places can
// have, however long a window is resized. A size asked for again is kept as the latest.
TEST(CardImagesCache, KeepsTheRenderingsOfTheLastFourSizes) {
    CardImages images;
    const QSize sizes[] = {{100, 135}, {101, 135}, {100, 136}, {101, 136}, {120, 162}};
    std::vector<qint64> keys;
    for (const QSize& size : sizes) {
        keys.push_back(images.pixmap(5, size).cacheKey());
        EXPECT_EQ(images.pixmap(5, sizes[0]).cacheKey(), keys[0]) << "the first size is in use";
        EXPECT_LE(images.cachedCount(), 4U);
    }
    EXPECT_EQ(images.cachedCount(), 4U);
    EXPECT_EQ(images.pixmap(5, sizes[4]).cacheKey(), keys[4]);
    EXPECT_EQ(images.pixmap(5, sizes[3]).cacheKey(), keys[3]);
    EXPECT_NE(images.pixmap(5, sizes[1]).cacheKey(), keys[1]) << "the oldest went";
    // Pictures outside the set share the marker's rendering.
    images.pixmap(kEmptyDeckImage, sizes[4]);
    images.pixmap(-3, sizes[4]);
    EXPECT_EQ(images.cachedCount(), 5U);
}

// A table at a new scale asks for all its pictures at once: each is rendered once, what it
// renders is what a picture at that size is, and nothing is rendered again for the drawing.
TEST(CardImagesCache, RendersATablesPicturesAtOnce) {
    CardImages images;
    const QSize cell(102, 137);
    const QSize wider(103, 137);
    images.renderAtSizes({{0, cell}, {52, cell}, {52, wider}, {0, cell}, {500, cell}, {53, cell}});
    EXPECT_EQ(images.cachedCount(), 4U) << "the marker for 500 is 53's";
    for (const auto& [picture, size] :
         std::vector<std::pair<int, QSize>>{{0, cell}, {52, wider}, {53, cell}}) {
        EXPECT_EQ(images.pixmap(picture, size).toImage(), CardImages::renderImage(picture, size))
            << picture;
    }
    EXPECT_EQ(images.cachedCount(), 4U);
}

TEST(CardImagesRender, FractionalRatioCoversTheWholeCard) {
    const QPixmap pixmap = CardImages::render(0, 1.5);
    EXPECT_EQ(pixmap.size(), QSize(107, 144));
    EXPECT_EQ(pixmap.devicePixelRatio(), 1.5);
    // A broken ratio from a misbehaving device falls back to 1x rather than an empty pixmap.
    EXPECT_EQ(CardImages::render(0, 0.0).size(), QSize(71, 96));
}

}  // namespace
}  // namespace tarvel
