// SPDX-License-Identifier: GPL-3.0-or-later
// Icon lookup over the compiled-in resources.
#include "ui/art/AppIcons.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

#include <utility>

#include "ui/art/VectorArt.h"
#include "ui/desktop/DisguiseProgram.h"

namespace tarvel {

const QStringList& iconNames() {
    static const QStringList names = [] {
        QStringList list;
        for (const DisguiseProgram& program : kDisguisePrograms) {
            list.append(QString::fromLatin1(program.iconName));
        }
        list.append(QString::fromLatin1(kGameIconName));
        return list;
    }();
    return names;
}

namespace {

// A name is loaded once, so that the same icon is the same QIcon each time it is asked for.
QHash<QString, QIcon>& loadedIcons() {
    static QHash<QString, QIcon> loaded;
    return loaded;
}

QString iconPath(const QString& name) {
    return QStringLiteral(":/icons/") + name;
}

}  // namespace

QIcon loadIcon(const QString& name) {
    // Only the known names are looked up: a name with a path in it must not reach another
    // resource, and QIcon would otherwise make a non-null icon for a missing file.
    QHash<QString, QIcon>& loaded = loadedIcons();
    if (!iconNames().contains(name)) {
        return {};
    }
    const auto found = loaded.constFind(name);
    if (found != loaded.constEnd()) {
        return *found;
    }
    const QIcon icon = vectorIcon(iconPath(name));
    loaded.insert(name, icon);
    return icon;
}

QSize iconNaturalSize(const QString& name) {
    if (name == QLatin1String(kGameIconName) || name == QLatin1String("WINCOM")) {
        return {32, 32};
    }
    return {16, 16};
}

// The sizes Qt's X11 window icon takes of an icon that has no sizes of its own.
std::vector<QImage> renderIcon(const QString& name) {
    std::vector<QImage> renderings;
    if (!iconNames().contains(name)) {
        return renderings;
    }
    const VectorArt art = VectorArt::named(iconPath(name));
    if (!art.isValid()) {
        return renderings;
    }
    for (const int size : {16, 32, 64, 128}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        art.render(painter, QRectF(0, 0, size, size));
        painter.end();
        renderings.push_back(std::move(image));
    }
    return renderings;
}

void provideRenderings(const QString& name, const std::vector<QImage>& renderings) {
    if (renderings.empty() || loadedIcons().contains(name)) {
        return;
    }
    QIcon icon;
    for (const QImage& image : renderings) {
        icon.addPixmap(QPixmap::fromImage(image));
    }
    loadedIcons().insert(name, icon);
}

}  // namespace tarvel
