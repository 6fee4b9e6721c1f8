// SPDX-License-Identifier: GPL-3.0-or-later
// The table's drawing surface: a retained image that pictures and frames are drawn into at
// any time, shown by the widget, so that a frame drawn outside a repaint stays until it is
// drawn over.
#pragma once

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <QWindow>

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
    // The platform asked for the whole table (first show, a new size or screen density, the
    // window shown again after it was minimised or covered): the surface is plain table
    // green again and wants everything drawn anew.
    void surfaceCleared();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Makes the surface match the widget's size and pixel ratio, clearing it if it had to change.
    void ensureSurface();
    void requestUpdate(const QRect& area);

    QImage surface_;
    bool painting_ = false;
    // An expose of the window asked for the whole table; the next paint clears it first.
    bool exposed_ = false;
    QPointer<QWindow> watchedWindow_;
};

}  // namespace tarvel
