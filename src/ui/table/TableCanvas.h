// SPDX-License-Identifier: GPL-3.0-or-later
// The table's drawing surface: a retained image that pictures and frames are drawn into at
// any time, shown by the widget, so that a frame drawn outside a repaint stays until it is
// drawn over.
#pragma once

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QTransform>
#include <QWidget>
#include <QWindow>

#include <optional>
#include <utility>
#include <vector>

#include "control/TableLayout.h"

class QPainter;

namespace tarvel {

class CardImages;
class TablePlaces;

class TableCanvas : public QWidget {
    Q_OBJECT

public:
    explicit TableCanvas(QWidget* parent = nullptr);

    // Whether the table grows with the widget: scaled uniformly to the largest size that fits,
    // centred on the green, down to the smallest scale. Otherwise it lies at its own size at the
    // top left, and the widget is never smaller than all of it.
    void setScaled(bool scaled);
    bool scaled() const { return scaled_; }

    // A control that lies on the table, at `geometry` in the original's pixels of its parent
    // (the canvas, or another control on it): its place, its font and its frame's line grow
    // with the table.
    void placeOnTable(QWidget* control, const QRect& geometry);

    // A rectangle of the original's table on the widget, in logical pixels, each edge on the
    // pixel nearest to it.
    QRect onWidget(const QRect& table) const;

    // Both draw in the original's pixels of the table, at the resolution of the screen the
    // window is on. The pictures are drawn in their order, each at the origin beside it.
    void drawPictures(CardImages& images, const std::vector<std::pair<int, QPoint>>& pictures);
    // A border two pixels wide directly around the 71 x 96 picture at `origin`.
    void drawFrame(QPoint origin, const QColor& colour);

    // The keyboard cursor: a dotted ring round the picture at `origin`, outside the band a
    // frame takes, shown over the surface; none for no origin.
    void showCursorRing(std::optional<QPoint> origin);
    // The ring's outline in logical pixels: one pixel wide, with kCursorGap pixels between it
    // and the picture (a frame's two and one of the table's green).
    static QRect cursorRing(QPoint origin);
    static constexpr int kCursorGap = 3;

    const QImage& surface() const { return surface_; }

    // What assistive technology reads of the places; none until the window gives it.
    void setPlaces(TablePlaces* places) { places_ = places; }
    TablePlaces* places() const { return places_; }

    // The words of the last step's result, for a screen reader to speak.
    void setSpokenResult(const QString& text);
    const QString& spokenResult() const { return spokenResult_; }

Q_SIGNALS:
    // At the table's pixel under the pointer, in the original's pixels.
    void mouseReleased(Qt::MouseButton button, QPoint position);
    // The key events the table takes: it accepts those it uses.
    void keyPressed(QKeyEvent* event);
    void keyReleased(QKeyEvent* event);
    // The table took the keyboard: at start, or back from a menu, a dialog or another window.
    void focusReceived();
    // New words for a screen reader.
    void resultSpoken(const QString& text);
    // The platform asked for the whole table (first show, a new size or screen density, the
    // window shown again after it was minimised or covered): the surface is plain table
    // green again and wants everything drawn anew.
    void surfaceCleared();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    struct TableControl {
        QPointer<QWidget> widget;
        QRect geometry;
        int fontPixels;  // 0: the font is its parent's
        int lineWidth;   // 0: no frame
    };

    // Makes the surface match the widget's size and pixel ratio, clearing it if it had to change.
    void ensureSurface();
    // The table's place and scale for the widget's size, and its controls there.
    void updateFit();
    void layOut(const TableControl& control) const;
    // Asks for a repaint of the widget's pixels under a rectangle of the table.
    void requestUpdate(const QRect& table);
    // From the table's pixels to the widget's logical ones, and on to the surface's own.
    QTransform tableTransform() const;
    QTransform surfaceTransform() const;
    void drawPicture(CardImages& images, int picture, QPoint origin);
    // The surface's pixels of a picture on a scaled table: what a frame's bands leave inside.
    QRect scaledPictureCell(QPoint origin) const;
    static void drawCursorRing(QPainter& painter, const QRect& ring);

    QImage surface_;
    bool painting_ = false;
    // An expose of the window or a new place of the table asked for the whole table; the next
    // paint clears it first.
    bool redrawAsked_ = false;
    bool scaled_ = false;
    TableFit fit_;
    std::vector<TableControl> controls_;
    QPointer<QWindow> watchedWindow_;
    std::optional<QPoint> cursorOrigin_;
    TablePlaces* places_ = nullptr;
    QString spokenResult_;
};

}  // namespace tarvel
