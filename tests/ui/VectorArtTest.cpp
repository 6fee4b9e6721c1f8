// SPDX-License-Identifier: GPL-3.0-or-later
// The art as a build without Qt's SVG module carries it: recordings made by tarvel-artrecord
// must draw what the SVG sources draw, at every scale, and damaged ones must draw nothing.
#include "ui/art/VectorArt.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tarvel {
namespace {

// Checks recorded art against its SVG source by drawing both through VectorArt and comparing
// pixels, and checks the refusals of the recorder and of the loader. The first test runs the
// recorder once over the source names into a temporary folder, then renders every pair at four
// scales and measures how far they differ. The second feeds VectorArt unusable or absent files and
// expects an untouched white canvas. The third starts the recorder with bad input and looks at its
// exit code. Files must be written and closed before another reader or process opens them.
const QString kSourceDir = QStringLiteral(TARVEL_ART_SOURCE_DIR);

// The size is rounded to whole pixels, so a default size of 71 by 96 at scale 1.25 becomes 89 by
// 120. The white fill matters because a new QImage holds undefined pixels, and it leaves an opaque
// background under transparent parts of the art.
QImage drawn(const VectorArt& art, qreal scale) {
    const QSize size = (QSizeF(art.defaultSize()) * scale).toSize();
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    art.render(painter, QRectF(QPointF(), QSizeF(size)));
    return image;
}

// The two figures catch different failures: one badly wrong pixel shows in the largest value, a
// slight shift over a wide area shows in the count.
struct Difference {
    int largest = 0;  // of any channel of any pixel
    int pixels = 0;   // that differ by more than a rounding in some channel
};

// Both images must have the same size, since b is read at the coordinates of a; the caller asserts
// this first. Alpha is not compared, as both were painted on opaque white. Channel differences of
// 1, 3 and 0 make 3 for the pixel, which also counts it.
Difference difference(const QImage& a, const QImage& b) {
    Difference found;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int channel =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
            found.largest = std::max(found.largest, channel);
            found.pixels += channel > 2;
        }
    }
    return found;
}

// A crash becomes -1, so it cannot pass for the exit code 0 of a complete recording.
int runRecorder(const QStringList& arguments) {
    QProcess recorder;
    recorder.start(QStringLiteral(TARVEL_ART_RECORDER_PATH), arguments);
    recorder.waitForFinished(60000);
    return recorder.exitStatus() == QProcess::NormalExit ? recorder.exitCode() : -1;
}

// Names stay relative to the source folder, because the recorder joins the same name to both its
// source and its output folder.
QStringList everySvg() {
    QStringList names;
    QDirIterator it(kSourceDir, {QStringLiteral("*.svg")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        names.append(QDir(kSourceDir).relativeFilePath(it.next()));
    }
    // The slash limits this to the top-level folder; a file called helpful.svg would stay in the
    // list.
    names.removeIf([](const QString& name) { return name.startsWith(QLatin1String("help/")); });
    return names;
}

TEST(VectorArt, EveryRecordingDrawsWhatItsSvgDrawsAtEveryScale) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QStringList names = everySvg();
    // With no names the loop below would pass without having compared anything.
    ASSERT_FALSE(names.isEmpty());
    ASSERT_EQ(runRecorder(QStringList{kSourceDir, out.path()} + names), 0);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const VectorArt svg(QDir(kSourceDir).filePath(name));
        // Mirrors the recorder's naming: cards/00.svg loses its last four characters and is read
        // back as cards/00.pic.
        const VectorArt recording(
            QDir(out.path()).filePath(name.chopped(4) + QStringLiteral(".pic")));
        ASSERT_TRUE(recording.isValid());
        EXPECT_EQ(recording.defaultSize(), svg.defaultSize());
        for (const qreal scale : {1.0, 1.25, 2.0, 0.5}) {
            const QImage expected = drawn(svg, scale);
            const QImage actual = drawn(recording, scale);
            ASSERT_EQ(actual.size(), expected.size()) << scale;
            // The same paths through the same rasteriser, given in single rather than double
            // precision: a few edge pixels shaded a little differently, nothing more.
            const Difference found = difference(actual, expected);
            EXPECT_LE(found.largest, 24) << "scale " << scale;
            // The allowance is a fiftieth of the area plus a fixed 8, which keeps small pictures
            // from failing over a few edge pixels: 100 by 100 allows 208, 10 by 10 allows 10.
            EXPECT_LE(found.pixels, 8 + actual.width() * actual.height() / 50) << "scale " << scale;
        }
    }
}

TEST(VectorArt, ADamagedOrMissingRecordingDrawsNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* file;
        QByteArray content;
    } cases[] = {
        {"empty.pic", QByteArray()},
        {"garbage.pic", QByteArray("QPIC\x01\x02 not a picture at all", 26)},
        {"text.pic", QByteArray("<svg xmlns='http://www.w3.org/2000/svg'/>")},
    };
    for (const auto& c : cases) {
        // The QFile closes at the end of each round, which flushes the content before VectorArt
        // reads it.
        QFile file(dir.filePath(QString::fromLatin1(c.file)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
    }
    // The last name was not written above, so it covers the absent file.
    for (const QString& name : {QStringLiteral("empty.pic"), QStringLiteral("garbage.pic"),
                                QStringLiteral("text.pic"), QStringLiteral("missing.pic")}) {
        SCOPED_TRACE(name.toStdString());
        const VectorArt art(dir.filePath(name));
        EXPECT_FALSE(art.isValid());
        QImage image(20, 20, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        art.render(painter, QRectF(0, 0, 20, 20));
        painter.end();
        QImage white(20, 20, QImage::Format_ARGB32);
        white.fill(Qt::white);
        EXPECT_EQ(image, white);
    }
    EXPECT_TRUE(vectorIcon(dir.filePath(QStringLiteral("missing"))).isNull());
}

TEST(VectorArt, TheRecorderRefusesWhatIsNotAnSvgPicture) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QFile broken(out.filePath(QStringLiteral("broken.svg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<svg");
    // This object lives until the test ends, so without the explicit close the recorder process
    // could find the text still in the buffer.
    broken.close();
    const struct {
        const char* what;
        QStringList arguments;
    } cases[] = {
        {"too few arguments", {kSourceDir}},
        {"not an svg name", {kSourceDir, out.path(), QStringLiteral("cards/00.png")}},
        {"a missing file", {kSourceDir, out.path(), QStringLiteral("cards/nothing.svg")}},
        {"a broken file", {out.path(), out.path(), QStringLiteral("broken.svg")}},
    };
    for (const auto& c : cases) {
        EXPECT_NE(runRecorder(c.arguments), 0) << c.what;
    }
    // A refused picture must not leave an output file that a later build step could take for a
    // recording.
    EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("broken.pic"))));
}

}  // namespace
}  // namespace tarvel
