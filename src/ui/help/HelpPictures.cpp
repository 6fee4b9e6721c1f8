// SPDX-License-Identifier: GPL-3.0-or-later
// The help file's pictures.
#include "ui/help/HelpPictures.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cmath>
#include <cstdint>

#include "control/TableLayout.h"
#include "ui/art/CardImages.h"
#include "ui/art/Colours.h"
#include "ui/art/Fonts.h"
#include "ui/art/PictureNumbers.h"

namespace tarvel {

namespace {

// The table is shown at three quarters of its size, small enough to sit beside its legend in
// a help window of ordinary width.
constexpr qreal kScale = 0.75;
// Every place of the table lies inside this part of it.
constexpr int kTableWidth = 575;
constexpr int kTableHeight = 545;
constexpr int kLegendWidth = 215;
constexpr int kBadgeRadius = 10;

// One kind of place: its number on the picture and in the legend, and what the legend calls it.
struct Place {
    int number;
    const char* name;
};

const Place kPlaces[] = {
    {1, QT_TRANSLATE_NOOP("tarvel::HelpPictures", "колода")},
    {2, QT_TRANSLATE_NOOP("tarvel::HelpPictures", "ряд из пяти стопок")},
    {3, QT_TRANSLATE_NOOP("tarvel::HelpPictures", "склад")},
    {4, QT_TRANSLATE_NOOP("tarvel::HelpPictures", "внутренние стопки креста")},
    {5, QT_TRANSLATE_NOOP("tarvel::HelpPictures", "внешние стопки креста")},
    {6, QT_TRANSLATE_NOOP("tarvel::HelpPictures", "базы в углах креста")},
};

int placeNumber(std::int32_t group) {
    switch (group) {
        case Row:
            return 2;
        case Store:
            return 3;
        case Inner:
            return 4;
        case Outer:
            return 5;
        default:
            return 6;
    }
}

// What the example lies on each place, in the order of hitTable: a game a few moves old, with
// one base started twice over, a store begun with the diamonds and the deck still full.
constexpr std::int32_t kExample[] = {
    8,  29, 23, 46,  // Inner 0..3: 9 of clubs, 4 of hearts, Jack of diamonds, 8 of spades
    18, 1,  36, 43,  // Outer 0..3: 6 of diamonds, 2 of clubs, Jack of hearts, 5 of spades
    51, 37, 52, 52,  // bases: King of spades, Queen of hearts, two empty places
    32, 11, 41, 22,
    4,   // the row: 7 of hearts, Queen of clubs, 3 of spades, 10 of diamonds, 5 of clubs
    14,  // the store: 2 of diamonds
};
static_assert(std::size(kExample) == hitTable.size());
constexpr std::int32_t kExampleBack = 65;  // the back a first run chooses

// A card drawn at the picture's scale, rendered for exactly the device pixels it covers and
// placed on whole device pixels, so that it is as sharp as the card on the table.
void drawCard(QPainter& painter, std::int32_t picture, Point origin, qreal ratio) {
    QImage card = CardImages::renderImage(picture, kScale * ratio);
    card.setDevicePixelRatio(ratio);
    const QPointF device(std::round(origin.x * kScale * ratio),
                         std::round(origin.y * kScale * ratio));
    painter.drawImage(device / ratio, card);
}

void drawBadge(QPainter& painter, QPointF centre, int number) {
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawEllipse(centre, kBadgeRadius, kBadgeRadius);
    painter.setFont(dialogFont(true, 13));
    painter.drawText(QRectF(centre.x() - kBadgeRadius, centre.y() - kBadgeRadius, 2 * kBadgeRadius,
                            2 * kBadgeRadius),
                     Qt::AlignCenter, QString::number(number));
}

// Low on the card, where the pictures of the court cards leave the card plain.
QPointF badgeCentre(Point origin) {
    return QPointF((origin.x + kCardWidth / 2.0) * kScale,
                   (origin.y + 0.72 * kCardHeight) * kScale);
}

QImage tablePicture(qreal ratio) {
    const QSize size(static_cast<int>(kTableWidth * kScale) + kLegendWidth,
                     static_cast<int>(kTableHeight * kScale));
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(kTableGreen);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    drawCard(painter, kExampleBack, kDeckOrigin, ratio);
    for (std::size_t i = 0; i < hitTable.size(); ++i) {
        drawCard(painter, kExample[i], hitTable[i].origin, ratio);
    }
    drawBadge(painter, badgeCentre(kDeckOrigin), 1);
    for (const HitRow& row : hitTable) {
        drawBadge(painter, badgeCentre(row.origin), placeNumber(row.pile.group));
    }

    const qreal left = kTableWidth * kScale + 10;
    qreal y = 40;
    for (const Place& place : kPlaces) {
        drawBadge(painter, QPointF(left + kBadgeRadius, y), place.number);
        painter.setPen(Qt::white);
        painter.setFont(dialogFont(false, 13));
        painter.drawText(QRectF(left + 2 * kBadgeRadius + 8, y - 12, kLegendWidth, 24),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QCoreApplication::translate("tarvel::HelpPictures", place.name));
        y += 36;
    }
    return image;
}

}  // namespace

QImage helpPicture(const QUrl& name, qreal ratio) {
    ratio = CardImages::usableRatio(ratio);
    if (name.scheme() == QLatin1String("card")) {
        bool number = false;
        const int picture = name.path().toInt(&number);
        return number && isPicture(picture) ? CardImages::renderImage(picture, ratio) : QImage();
    }
    if (name.scheme() == QLatin1String("picture") && name.path() == QLatin1String("table")) {
        return tablePicture(ratio);
    }
    return QImage();
}

}  // namespace tarvel
