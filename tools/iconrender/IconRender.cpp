// SPDX-License-Identifier: GPL-3.0-or-later
// tarvel-iconrender: the game's icon as PNG files at the sizes a desktop's icon theme holds,
// rendered from its SVG at build time.
//
//   tarvel-iconrender SVG OUT_DIR NAME SIZE...   writes OUT_DIR/SIZExSIZE/apps/NAME.png
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Renders one SVG into a square PNG for each size on the command line, drawing anew from the
// vector source each time so that small sizes are not scaled-down large ones. The SVG is loaded
// once before the loop. Sizes are handled in order and the first failure ends the run, leaving the
// files already written in place.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: tarvel-iconrender SVG OUT_DIR NAME SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "tarvel-iconrender: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString outDir = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        // toInt gives 0 for text that is no number, so this one test covers words, zero and
        // negatives.
        if (size <= 0) {
            std::fprintf(stderr, "tarvel-iconrender: not a size: %s\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        // Both %2 marks take the size: 48 gives OUT_DIR/48x48/apps.
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(outDir).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(dir, name);
        // Saving does not create folders, so the path is made first.
        if (!QDir().mkpath(dir) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "tarvel-iconrender: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
