// SPDX-License-Identifier: GPL-3.0-or-later
// Icon lookup over the compiled-in resources.
#include "AppIcons.h"

#include <QFile>
#include <QHash>

#include "DisguiseProgram.h"

namespace tarvel {

const QStringList& iconNames() {
    static const QStringList names = [] {
        QStringList list;
        for (const DisguiseProgram& program : kDisguisePrograms) {
            list.append(QString::fromLatin1(program.iconName));
        }
        list.append(QString::fromLatin1(kGameIconName));
        list.append(QString::fromLatin1(kSpareIconName));
        return list;
    }();
    return names;
}

QIcon loadIcon(const QString& name) {
    // Only the known names are looked up: a name with a path in it must not reach another
    // resource, and QIcon would otherwise make a non-null icon for a missing file. A name is
    // loaded once, so that the same icon is the same QIcon each time it is asked for.
    static QHash<QString, QIcon> loaded;
    if (!iconNames().contains(name)) {
        return {};
    }
    const auto found = loaded.constFind(name);
    if (found != loaded.constEnd()) {
        return *found;
    }
    const QString path = QStringLiteral(":/icons/%1.svg").arg(name);
    const QIcon icon = QFile::exists(path) ? QIcon(path) : QIcon();
    loaded.insert(name, icon);
    return icon;
}

QSize iconNaturalSize(const QString& name) {
    if (name == QLatin1String(kGameIconName) || name == QLatin1String(kSpareIconName) ||
        name == QLatin1String("WINCOM")) {
        return {32, 32};
    }
    return {16, 16};
}

}  // namespace tarvel
