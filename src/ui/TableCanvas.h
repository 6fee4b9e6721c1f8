// SPDX-License-Identifier: GPL-3.0-or-later
// The table's drawing surface: a retained image that pictures and frames are drawn into at
// any time, shown by the widget, so that a frame drawn outside a repaint stays until it is
// drawn over.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace tarvel {

class CardImages;

class TableCanvas : public QWidget {
    Q_OBJECT

public:
    explicit TableCanvas(QWidget* parent = nullptr);

    // Both draw in logical pixels, at the resolution of the screen the window is on.
    void drawPicture(CardImages& images, int picture, QPoint origin);
    // A border two pixels wide directly around the 71 x 96 picture at `origin`.
    void drawFrame(QPoint origin, const QColor& colour);

    const QImage& surface() const { return surface_; }

Q_SIGNALS:
    void mouseReleased(Qt::MouseButton button, QPoint position);
    // The platform asked for the whole table (first show, a new size or screen density):
    // the surface is plain table green again and wants everything drawn anew.
    void surfaceCleared();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Makes the surface match the widget's size and pixel ratio, clearing it if it had to change.
    void ensureSurface();
    void requestUpdate(const QRect& area);

    QImage surface_;
    bool painting_ = false;
};

}  // namespace tarvel
