// SPDX-License-Identifier: GPL-3.0-or-later
// Vector pictures drawn at whatever size and pixel ratio they are asked for.
#pragma once

#include <QIcon>
#include <QPicture>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>

class QPainter;
class QSvgRenderer;

namespace tarvel {

// One picture of the game's art. Where Qt's SVG module is at hand the art is the SVG source
// itself; a build without it (Windows) carries each picture as the drawing Qt's SVG renderer
// made of it at build time, recorded as a QPicture by tarvel-artrecord. A recording replays
// the same paths and gradients, so it is as sharp as the SVG at any scale. Its file holds a
// mark, the SVG's canvas size (a QPicture keeps only the bounds of what was drawn) and the
// QPicture's data, in a QDataStream of Qt 6.4.
class VectorArt {
public:
    // The art of a resource named without its suffix, e.g. ":/cards/00".
    static VectorArt named(const QString& name);
    // The suffix the build's art carries: ".svg", or ".pic" for recordings.
    static QString suffix();

#if TARVEL_SVG_ART
    // Records the drawing of an SVG file into a recording file, false when either fails.
    static bool record(const QString& svgFile, const QString& recordingFile);
#endif

    // An SVG file or a recording, told by its suffix. A file that is missing or cannot be
    // read gives a picture that is not valid and draws nothing.
    explicit VectorArt(const QString& file);
    VectorArt(VectorArt&&) noexcept;
    VectorArt& operator=(VectorArt&&) noexcept;
    ~VectorArt();

    bool isValid() const;
    // The size the art is drawn for, in logical pixels (the SVG's own width and height).
    QSize defaultSize() const;
    // Draws the whole picture stretched over `bounds`.
    void render(QPainter& painter, const QRectF& bounds) const;

private:
#if TARVEL_SVG_ART
    std::unique_ptr<QSvgRenderer> svg_;
#endif
    QPicture recording_;
    QSize canvas_;
};

// An icon drawn from vector art at every size it is asked for: the art named (as for
// VectorArt::named), and for the disabled look the art named `disabledName` when given, else
// the style's greyed rendering of the normal one. Null when the art is missing.
QIcon vectorIcon(const QString& name, const QString& disabledName = {});

}  // namespace tarvel
