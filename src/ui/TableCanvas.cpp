// SPDX-License-Identifier: GPL-3.0-or-later
// The retained drawing surface of the table.
#include "TableCanvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "CardImages.h"
#include "Colours.h"

namespace tarvel {

namespace {

// Pictures and frames are painted into a retained image, and paintEvent copies the exposed part of
// it to the widget. Drawing and painting both call ensureSurface first, which replaces the image
// when the size or pixel ratio has changed and then emits surfaceCleared. A directly connected
// receiver can draw from within that signal: the new image is already in place, so the nested
// ensureSurface returns early.
constexpr int kFrameWidth = 2;

}  // namespace

TableCanvas::TableCanvas(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableCanvas::ensureSurface() {
    const qreal ratio = devicePixelRatioF();
    // Rounded to whole pixels: a 101 x 50 widget at ratio 1.5 gets a 152 x 75 image.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (surface_.size() == pixels && qFuzzyCompare(surface_.devicePixelRatio(), ratio)) {
        return;
    }
    surface_ = QImage(pixels, QImage::Format_RGB32);
    surface_.setDevicePixelRatio(ratio);
    surface_.fill(kTableGreen);
    Q_EMIT surfaceCleared();
}

void TableCanvas::drawPicture(CardImages& images, int picture, QPoint origin) {
    ensureSurface();
    // Opened only after ensureSurface, which may replace the image the painter would be holding.
    QPainter painter(&surface_);
    images.draw(painter, picture, origin.x(), origin.y());
    requestUpdate(QRect(origin, QSize(CardImages::kWidth, CardImages::kHeight)));
}

void TableCanvas::drawFrame(QPoint origin, const QColor& colour) {
    ensureSurface();
    const QRect outer(
        origin - QPoint(kFrameWidth, kFrameWidth),
        QSize(CardImages::kWidth + 2 * kFrameWidth, CardImages::kHeight + 2 * kFrameWidth));
    QPainter painter(&surface_);
    painter.fillRect(QRect(outer.topLeft(), QSize(outer.width(), kFrameWidth)), colour);
    // QRect::bottom() is top + height - 1, hence the + 1: for origin y 10 the frame spans 8 to 107
    // and this strip starts at 106.
    painter.fillRect(
        QRect(outer.left(), outer.bottom() - kFrameWidth + 1, outer.width(), kFrameWidth), colour);
    painter.fillRect(QRect(outer.topLeft(), QSize(kFrameWidth, outer.height())), colour);
    painter.fillRect(
        QRect(outer.right() - kFrameWidth + 1, outer.top(), kFrameWidth, outer.height()), colour);
    requestUpdate(outer);
}

// A repaint of the whole surface from within a paint event shows with that paint: asking
// for another would only paint everything a second time.
void TableCanvas::requestUpdate(const QRect& area) {
    if (!painting_) {
        update(area);
    }
}

void TableCanvas::paintEvent(QPaintEvent* event) {
    painting_ = true;
    ensureSurface();
    painting_ = false;
    QPainter painter(this);
    const qreal ratio = surface_.devicePixelRatio();
    const QRect area = event->rect();
    // The source rectangle counts image pixels, not logical ones: at ratio 2, x 10 reads from 20.
    const QRectF source(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio);
    painter.drawImage(QRectF(area), surface_, source);
}

void TableCanvas::mouseReleaseEvent(QMouseEvent* event) {
    Q_EMIT mouseReleased(event->button(), event->position().toPoint());
}

}  // namespace tarvel
