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

#include <optional>

class QPainter;

namespace tarvel {

class CardImages;
class TablePlaces;

class TableCanvas : public QWidget {
    Q_OBJECT

public:
    explicit TableCanvas(QWidget* parent = nullptr);

    // Both draw in logical pixels, at the resolution of the screen the window is on.
    void drawPicture(CardImages& images, int picture, QPoint origin);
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
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Makes the surface match the widget's size and pixel ratio, clearing it if it had to change.
    void ensureSurface();
    void requestUpdate(const QRect& area);
    static void drawCursorRing(QPainter& painter, const QRect& ring);

    QImage surface_;
    bool painting_ = false;
    // An expose of the window asked for the whole table; the next paint clears it first.
    bool exposed_ = false;
    QPointer<QWindow> watchedWindow_;
    std::optional<QPoint> cursorOrigin_;
    TablePlaces* places_ = nullptr;
    QString spokenResult_;
};

}  // namespace tarvel
