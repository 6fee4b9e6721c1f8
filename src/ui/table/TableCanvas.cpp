// SPDX-License-Identifier: GPL-3.0-or-later
// The retained drawing surface of the table.
#include "ui/table/TableCanvas.h"

#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

#include "ui/art/CardImages.h"
#include "ui/art/Colours.h"
#include "ui/table/TableAccessible.h"

namespace tarvel {

namespace {

constexpr int kFrameWidth = 2;

// A frame round the picture at `origin`, its bands included.
QRect frameOutline(QPoint origin) {
    return QRect(
        origin - QPoint(kFrameWidth, kFrameWidth),
        QSize(CardImages::kWidth + 2 * kFrameWidth, CardImages::kHeight + 2 * kFrameWidth));
}

// The four bands of a frame round the picture at `origin`: top, bottom, left and right.
std::array<QRect, 4> frameBands(QPoint origin) {
    const QRect outer = frameOutline(origin);
    return {QRect(outer.topLeft(), QSize(outer.width(), kFrameWidth)),
            QRect(outer.left(), outer.bottom() - kFrameWidth + 1, outer.width(), kFrameWidth),
            QRect(outer.topLeft(), QSize(kFrameWidth, outer.height())),
            QRect(outer.right() - kFrameWidth + 1, outer.top(), kFrameWidth, outer.height())};
}

// The pixels a painter fills for a rectangle that lies at `area` on its device: each edge on the
// pixel nearest to it, as Qt's raster engine rounds them.
QRect filledPixels(const QRectF& area) {
    return QRect(QPoint(qRound(area.left()), qRound(area.top())),
                 QPoint(qRound(area.right()) - 1, qRound(area.bottom()) - 1));
}

int scaledSize(int size, double scale) {
    return std::max(1, qRound(size * scale));
}

}  // namespace

TableCanvas::TableCanvas(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setScaled(false);
    installTableAccessibility();
}

void TableCanvas::setScaled(bool scaled) {
    scaled_ = scaled;
    const double smallest = scaled ? kMinimumTableScale : 1.0;
    setMinimumSize(static_cast<int>(std::ceil(kTableWidth * smallest)),
                   static_cast<int>(std::ceil(kTableHeight * smallest)));
    updateFit();
}

void TableCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateFit();
}

void TableCanvas::updateFit() {
    const TableFit fit = scaled_ ? fitTable(width(), height()) : TableFit();
    if (fit == fit_) {
        return;
    }
    fit_ = fit;
    for (const TableControl& control : controls_) {
        layOut(control);
    }
    redrawAsked_ = true;
    update();
}

void TableCanvas::placeOnTable(QWidget* control, const QRect& geometry) {
    const auto* frame = qobject_cast<const QFrame*>(control);
    const bool framed = frame != nullptr && frame->frameShape() != QFrame::NoFrame;
    controls_.push_back({control, geometry,
                         control->testAttribute(Qt::WA_SetFont) ? control->font().pixelSize() : 0,
                         framed ? frame->lineWidth() : 0});
    layOut(controls_.back());
}

// A control inside another keeps its place in that one, scaled.
void TableCanvas::layOut(const TableControl& control) const {
    QWidget* widget = control.widget;
    if (widget == nullptr) {
        return;
    }
    const QRectF area =
        widget->parentWidget() == this
            ? tableTransform().mapRect(QRectF(control.geometry))
            : QTransform::fromScale(fit_.scale, fit_.scale).mapRect(QRectF(control.geometry));
    widget->setGeometry(filledPixels(area));
    if (control.fontPixels > 0) {
        QFont font = widget->font();
        font.setPixelSize(scaledSize(control.fontPixels, fit_.scale));
        widget->setFont(font);
    }
    if (control.lineWidth > 0) {
        static_cast<QFrame*>(widget)->setLineWidth(scaledSize(control.lineWidth, fit_.scale));
    }
}

QTransform TableCanvas::tableTransform() const {
    return QTransform(fit_.scale, 0, 0, fit_.scale, fit_.left, fit_.top);
}

// As a painter on the surface maps what it draws: the ratio below 1 is left aside.
QTransform TableCanvas::surfaceTransform() const {
    const qreal ratio = std::max(qreal(1), surface_.devicePixelRatio());
    QTransform transform = tableTransform();
    transform *= QTransform::fromScale(ratio, ratio);
    return transform;
}

QRect TableCanvas::onWidget(const QRect& table) const {
    return filledPixels(tableTransform().mapRect(QRectF(table)));
}

void TableCanvas::ensureSurface() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    const bool fits =
        surface_.size() == pixels && qFuzzyCompare(surface_.devicePixelRatio(), ratio);
    if (fits && !redrawAsked_) {
        return;
    }
    redrawAsked_ = false;
    if (!fits) {
        surface_ = QImage(pixels, QImage::Format_RGB32);
        surface_.setDevicePixelRatio(ratio);
    }
    surface_.fill(kTableGreen);
    Q_EMIT surfaceCleared();
}

// The platform's window is made at the first show; its exposes (the first one, a restore
// from minimised, an uncovering) ask for the whole table, as they do on the game's original
// platform, so that a frame a flash left behind goes. Qt itself would only show the image
// it keeps.
void TableCanvas::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    QWindow* handle = window()->windowHandle();
    if (handle != nullptr && handle != watchedWindow_) {
        if (watchedWindow_ != nullptr) {
            watchedWindow_->removeEventFilter(this);
        }
        handle->installEventFilter(this);
        watchedWindow_ = handle;
    }
}

bool TableCanvas::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedWindow_ && event->type() == QEvent::Expose &&
        watchedWindow_->isExposed()) {
        redrawAsked_ = true;
        update();
    }
    return QWidget::eventFilter(watched, event);
}

void TableCanvas::drawPictures(CardImages& images,
                               const std::vector<std::pair<int, QPoint>>& pictures) {
    ensureSurface();
    if (scaled_) {
        std::vector<std::pair<std::int32_t, QSize>> wanted;
        for (const auto& [picture, origin] : pictures) {
            wanted.emplace_back(picture, scaledPictureCell(origin).size());
        }
        images.renderAtSizes(wanted);
    }
    for (const auto& [picture, origin] : pictures) {
        drawPicture(images, picture, origin);
    }
}

// The original's table keeps its pictures as they always were drawn. A scaled one renders each
// for its cell, whose size in device pixels may differ by one from place to place: a frame then
// meets its picture at any scale.
void TableCanvas::drawPicture(CardImages& images, int picture, QPoint origin) {
    if (scaled_) {
        const QRect cell = scaledPictureCell(origin);
        // The surface's pixels as they are, for a picture copied in pixel for pixel.
        QImage pixels(surface_.bits(), surface_.width(), surface_.height(), surface_.bytesPerLine(),
                      surface_.format());
        QPainter(&pixels).drawPixmap(cell.topLeft(), images.pixmap(picture, cell.size()));
    } else {
        QPainter painter(&surface_);
        images.draw(painter, picture, origin.x(), origin.y());
    }
    requestUpdate(QRect(origin, QSize(CardImages::kWidth, CardImages::kHeight)));
}

QRect TableCanvas::scaledPictureCell(QPoint origin) const {
    const QTransform transform = surfaceTransform();
    std::array<QRect, 4> bands = frameBands(origin);
    for (QRect& band : bands) {
        band = filledPixels(transform.mapRect(QRectF(band)));
    }
    const auto& [top, bottom, left, right] = bands;
    return QRect(QPoint(left.right() + 1, top.bottom() + 1),
                 QPoint(right.left() - 1, bottom.top() - 1));
}

void TableCanvas::drawFrame(QPoint origin, const QColor& colour) {
    ensureSurface();
    QPainter painter(&surface_);
    painter.setTransform(tableTransform());
    for (const QRect& band : frameBands(origin)) {
        painter.fillRect(band, colour);
    }
    requestUpdate(frameOutline(origin));
}

// A repaint of the whole surface from within a paint event shows with that paint: asking
// for another would only paint everything a second time. The area takes in a pixel more each
// way, for edges that rounding put on a pixel the rectangle only touches.
void TableCanvas::requestUpdate(const QRect& table) {
    if (!painting_) {
        update(tableTransform().mapRect(QRectF(table)).toAlignedRect().adjusted(-1, -1, 1, 1));
    }
}

void TableCanvas::paintEvent(QPaintEvent*) {
    painting_ = true;
    ensureSurface();
    painting_ = false;
    // The painter is clipped to the area asked for, and the image carries its pixel ratio.
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), surface_);
    if (cursorOrigin_) {
        painter.setTransform(tableTransform());
        drawCursorRing(painter, cursorRing(*cursorOrigin_));
    }
}

void TableCanvas::mouseReleaseEvent(QMouseEvent* event) {
    const Point point = tablePoint(fit_, event->position().x(), event->position().y());
    Q_EMIT mouseReleased(event->button(), QPoint(point.x, point.y));
}

void TableCanvas::keyPressEvent(QKeyEvent* event) {
    event->ignore();
    Q_EMIT keyPressed(event);
    if (!event->isAccepted()) {
        QWidget::keyPressEvent(event);
    }
}

void TableCanvas::keyReleaseEvent(QKeyEvent* event) {
    event->ignore();
    Q_EMIT keyReleased(event);
    if (!event->isAccepted()) {
        QWidget::keyReleaseEvent(event);
    }
}

void TableCanvas::setSpokenResult(const QString& text) {
    spokenResult_ = text;
    Q_EMIT resultSpoken(text);
}

void TableCanvas::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    Q_EMIT focusReceived();
}

QRect TableCanvas::cursorRing(QPoint origin) {
    const int out = kCursorGap + 1;
    return QRect(origin - QPoint(out, out),
                 QSize(CardImages::kWidth + 2 * out, CardImages::kHeight + 2 * out));
}

// Every other logical pixel of the outline, as whole squares: the same dots at any pixel ratio,
// none of them reaching into the frame's band inside the ring. On a table shrunk below a device
// pixel for each of its own, a dot still takes one.
void TableCanvas::drawCursorRing(QPainter& painter, const QRect& ring) {
    const qreal size = std::max(qreal(1), 1 / painter.combinedTransform().m11());
    const auto dot = [&painter, size](int x, int y) {
        if ((x + y) % 2 == 0) {
            painter.fillRect(QRectF(x, y, size, size), kSilver);
        }
    };
    for (int x = ring.left(); x <= ring.right(); ++x) {
        dot(x, ring.top());
        dot(x, ring.bottom());
    }
    for (int y = ring.top() + 1; y < ring.bottom(); ++y) {
        dot(ring.left(), y);
        dot(ring.right(), y);
    }
}

void TableCanvas::showCursorRing(std::optional<QPoint> origin) {
    if (origin == cursorOrigin_) {
        return;
    }
    for (const std::optional<QPoint>& shown : {cursorOrigin_, origin}) {
        if (shown) {
            requestUpdate(cursorRing(*shown));
        }
    }
    cursorOrigin_ = origin;
}

}  // namespace tarvel
