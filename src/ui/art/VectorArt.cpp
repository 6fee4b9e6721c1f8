// SPDX-License-Identifier: GPL-3.0-or-later
// Vector pictures from SVG sources or from their recordings.
#include "ui/art/VectorArt.h"

#include <QDataStream>
#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QSaveFile>

#include <utility>

#if TARVEL_SVG_ART
#include <QSvgRenderer>
#endif

namespace tarvel {

namespace {

// Draws a picture from one of two sources, an SVG renderer or a recorded QPicture, chosen once in
// the constructor by the file's suffix; isValid(), defaultSize() and render() then follow that
// choice. record() writes the recordings that readRecording() loads, so the two must keep the same
// mark, stream version and field order. vectorIcon() wraps loaded art in an icon engine, which
// renders it for each size asked and shares it with its clones.
constexpr auto kRecordingSuffix = QLatin1StringView(".pic");
constexpr quint32 kRecordingMark = 0x54565231;  // "TVR1"
// Fixed for writer and reader alike, so that the fields keep one encoding whichever Qt runs either
// side.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;

// The canvas and the picture of a recording file; an empty canvas when the file is not one.
QSize readRecording(const QString& file, QPicture& picture) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        return {};
    }
    QDataStream stream(&in);
    stream.setVersion(kStreamVersion);
    quint32 mark = 0;
    QSize canvas;
    QByteArray data;
    // The order is that of record(). A file that ends too early sets the stream's status, which is
    // why the values are looked at only after it.
    stream >> mark >> canvas >> data;
    if (stream.status() != QDataStream::Ok || mark != kRecordingMark || canvas.isEmpty()) {
        return {};
    }
    // setData() copies the bytes, so the picture does not depend on the local array.
    picture.setData(data.constData(), static_cast<uint>(data.size()));
    // Reading the bounds checks the picture's own header; the art always draws something.
    return picture.boundingRect().isEmpty() ? QSize() : canvas;
}

}  // namespace

VectorArt VectorArt::named(const QString& name) {
    return VectorArt(name + suffix());
}

QString VectorArt::suffix() {
#if TARVEL_SVG_ART
    return QStringLiteral(".svg");
#else
    return kRecordingSuffix;
#endif
}

#if TARVEL_SVG_ART
bool VectorArt::record(const QString& svgFile, const QString& recordingFile) {
    QSvgRenderer renderer(svgFile);
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
        return false;
    }
    QPicture picture;
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(QPointF(), QSizeF(renderer.defaultSize())));
    // The picture's data are complete only once the painter has ended, so this comes before they
    // are copied.
    painter.end();
    const QByteArray data(picture.data(), picture.size());
    // The data go to a temporary file that replaces the target only at commit(); a failure before
    // that leaves an earlier recording as it was.
    QSaveFile out(recordingFile);
    if (!out.open(QIODevice::WriteOnly)) {
        return false;
    }
    QDataStream stream(&out);
    stream.setVersion(kStreamVersion);
    stream << kRecordingMark << renderer.defaultSize() << data;
    return stream.status() == QDataStream::Ok && out.commit();
}
#endif

VectorArt::VectorArt(const QString& file) {
    // The suffix decides, not the build: a build with SVG support still reads a recording that is
    // given by its file name.
    if (file.endsWith(kRecordingSuffix)) {
        // A recording that does not load leaves the picture empty, as a missing SVG does.
        canvas_ = readRecording(file, recording_);
        return;
    }
#if TARVEL_SVG_ART
    svg_ = std::make_unique<QSvgRenderer>(file);
#endif
}

// Defaulted here, below the include of QSvgRenderer, so that members are moved and destroyed where
// that type is complete.
VectorArt::VectorArt(VectorArt&&) noexcept = default;
VectorArt& VectorArt::operator=(VectorArt&&) noexcept = default;
VectorArt::~VectorArt() = default;

bool VectorArt::isValid() const {
#if TARVEL_SVG_ART
    if (svg_) {
        return svg_->isValid();
    }
#endif
    return !canvas_.isEmpty();
}

QSize VectorArt::defaultSize() const {
#if TARVEL_SVG_ART
    if (svg_) {
        return svg_->defaultSize();
    }
#endif
    return canvas_;
}

void VectorArt::render(QPainter& painter, const QRectF& bounds) const {
#if TARVEL_SVG_ART
    if (svg_) {
        svg_->render(&painter, bounds);
        return;
    }
#endif
    if (canvas_.isEmpty()) {
        return;
    }
    painter.save();
    painter.translate(bounds.topLeft());
    // The painter maps canvas units to the bounds: a 32 x 32 canvas in 16 x 16 bounds is scaled by
    // 0.5 each way. The axes scale apart, so bounds of another shape stretch the picture. The
    // empty-canvas check above keeps the divisor from being zero.
    painter.scale(bounds.width() / canvas_.width(), bounds.height() / canvas_.height());
    painter.drawPicture(0, 0, recording_);
    painter.restore();
}

namespace {

// Renders the art afresh for every size and pixel ratio asked, so that an icon is as sharp on
// any screen as its art allows.
class VectorIconEngine : public QIconEngine {
public:
    VectorIconEngine(std::shared_ptr<const VectorArt> art,
                     std::shared_ptr<const VectorArt> disabledArt)
        : art_(std::move(art)), disabledArt_(std::move(disabledArt)) {}

    QIconEngine* clone() const override { return new VectorIconEngine(art_, disabledArt_); }

    QString key() const override { return QStringLiteral("tarvel-vector"); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QSize natural = art_->defaultSize();
        // The largest size of the art's own shape that fits: 32 x 32 art asked for at 48 x 24
        // gives 24 x 24.
        return natural.isEmpty() ? QSize() : natural.scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QSize drawn = actualSize(size, mode, state);
        if (drawn.isEmpty()) {
            return {};
        }
        // Art of its own for the disabled mode is returned as drawn; without it, that mode goes
        // through the style below like the active and selected ones.
        const bool ownDisabledArt = mode == QIcon::Disabled && disabledArt_ != nullptr;
        const QPixmap picture = rendered(ownDisabledArt ? *disabledArt_ : *art_, drawn);
        if (mode == QIcon::Normal || ownDisabledArt) {
            return picture;
        }
        // Qt's own icon of that picture gives it the style's look for the mode.
        return QIcon(picture).pixmap(drawn, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const QPaintDevice* device = painter->device();
        const qreal ratio = device != nullptr ? device->devicePixelRatioF() : 1.0;
        // The pixmap is made in device pixels and drawn back into the logical rectangle: 18 x 18
        // at ratio 1.5 is rendered at 27 x 27.
        painter->drawPixmap(rect, pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state));
    }

private:
    static QPixmap rendered(const VectorArt& art, const QSize& size) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, so it is cleared before the art is drawn over
        // it.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        art.render(painter, QRectF(QPointF(), QSizeF(size)));
        painter.end();
        return QPixmap::fromImage(std::move(image));
    }

    std::shared_ptr<const VectorArt> art_;
    std::shared_ptr<const VectorArt> disabledArt_;
};

}  // namespace

QIcon vectorIcon(const QString& name, const QString& disabledName) {
    auto art = std::make_shared<const VectorArt>(VectorArt::named(name));
    // An icon holding an engine would not be null even with nothing to draw, so art that failed to
    // load is turned away here.
    if (!art->isValid()) {
        return {};
    }
    std::shared_ptr<const VectorArt> disabledArt;
    if (!disabledName.isEmpty()) {
        disabledArt = std::make_shared<const VectorArt>(VectorArt::named(disabledName));
    }
    // The icon takes ownership of the engine. A null disabledArt tells the engine to leave the
    // disabled look to the style.
    return QIcon(new VectorIconEngine(std::move(art), std::move(disabledArt)));
}

}  // namespace tarvel
