// SPDX-License-Identifier: GPL-3.0-or-later
// The retained drawing surface of the table.
#include "ui/table/TableCanvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "ui/art/CardImages.h"
#include "ui/art/Colours.h"
#include "ui/table/TableAccessible.h"

namespace tarvel {

namespace {

constexpr int kFrameWidth = 2;

}  // namespace

TableCanvas::TableCanvas(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    installTableAccessibility();
}

void TableCanvas::ensureSurface() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    const bool fits =
        surface_.size() == pixels && qFuzzyCompare(surface_.devicePixelRatio(), ratio);
    if (fits && !exposed_) {
        return;
    }
    exposed_ = false;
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
        exposed_ = true;
        update();
    }
    return QWidget::eventFilter(watched, event);
}

void TableCanvas::drawPicture(CardImages& images, int picture, QPoint origin) {
    ensureSurface();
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

void TableCanvas::paintEvent(QPaintEvent*) {
    painting_ = true;
    ensureSurface();
    painting_ = false;
    // The painter is clipped to the area asked for, and the image carries its pixel ratio.
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), surface_);
    if (cursorOrigin_) {
        drawCursorRing(painter, cursorRing(*cursorOrigin_));
    }
}

void TableCanvas::mouseReleaseEvent(QMouseEvent* event) {
    Q_EMIT mouseReleased(event->button(), event->position().toPoint());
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
// none of them reaching into the frame's band inside the ring.
void TableCanvas::drawCursorRing(QPainter& painter, const QRect& ring) {
    const auto dot = [&painter](int x, int y) {
        if ((x + y) % 2 == 0) {
            painter.fillRect(QRect(x, y, 1, 1), kSilver);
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
            update(cursorRing(*shown));
        }
    }
    cursorOrigin_ = origin;
}

}  // namespace tarvel
