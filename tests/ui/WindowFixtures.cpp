// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the window tests.
#include "WindowFixtures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>

#include "CardImages.h"
#include "HelpWindow.h"

namespace tarvel::test {

PrivateSettings::PrivateSettings(const QByteArray& conf) {
    const QString config = dir_.path() + QStringLiteral("/config");
    QDir().mkpath(config + QStringLiteral("/Ombrelux"));
    qputenv("HOME", QFile::encodeName(dir_.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    if (!conf.isEmpty()) {
        QFile file(config + QStringLiteral("/Ombrelux/Tarvel1.2.conf"));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(conf);
        }
    }
}

bool showsPicture(const QImage& surface, int picture, QPoint origin) {
    const qreal ratio = surface.devicePixelRatio();
    const QImage expected =
        CardImages::render(picture, ratio).toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint device = (QPointF(origin) * ratio).toPoint();
    const QImage shown =
        surface.copy(QRect(device, expected.size())).convertToFormat(QImage::Format_RGB32);
    return shown == expected;
}

HelpWindow* existingHelpWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<HelpWindow*>(widget)) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace tarvel::test
