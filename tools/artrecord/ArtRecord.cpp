// SPDX-License-Identifier: GPL-3.0-or-later
// tarvel-artrecord: records the drawing Qt's SVG renderer makes of each picture of the game's
// art, for builds whose Qt has no SVG module (Windows); the game replays the recordings at any
// size (ui/art/VectorArt).
//
//   tarvel-artrecord SOURCE_DIR OUT_DIR NAME.svg...   writes OUT_DIR/NAME.pic for each NAME
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

#include "ui/art/VectorArt.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: tarvel-artrecord SOURCE_DIR OUT_DIR NAME.svg...\n");
        return 2;
    }
    const QDir sourceDir(QString::fromLocal8Bit(argv[1]));
    const QDir outDir(QString::fromLocal8Bit(argv[2]));
    bool recordedAll = true;
    for (int i = 3; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        if (!name.endsWith(QLatin1String(".svg"))) {
            std::fprintf(stderr, "tarvel-artrecord: not an SVG file: %s\n", argv[i]);
            recordedAll = false;
            continue;
        }
        const QString target = outDir.filePath(name.chopped(4) + QStringLiteral(".pic"));
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) ||
            !tarvel::VectorArt::record(sourceDir.filePath(name), target)) {
            std::fprintf(stderr, "tarvel-artrecord: cannot record %s\n", argv[i]);
            recordedAll = false;
        }
    }
    return recordedAll ? 0 : 1;
}
