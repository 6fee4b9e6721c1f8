// SPDX-License-Identifier: GPL-3.0-or-later
// Icon lookup over the compiled-in resources.
#include "AppIcons.h"

#include <QFile>

namespace tarvel {

const QStringList& iconNames() {
    static const QStringList names = {
        QStringLiteral("ACCESS"),      QStringLiteral("ACROBAT"),   QStringLiteral("BCB"),
        QStringLiteral("DREAMWIEVER"), QStringLiteral("EXCEL"),     QStringLiteral("IEXPLORER"),
        QStringLiteral("AVPCENTR"),    QStringLiteral("AVPSCANER"), QStringLiteral("NDD"),
        QStringLiteral("NU"),          QStringLiteral("OPERA"),     QStringLiteral("OUTLOOK"),
        QStringLiteral("PHOTOSHOP"),   QStringLiteral("THEBATH"),   QStringLiteral("WINAMP"),
        QStringLiteral("WINCOM"),      QStringLiteral("WINRAR"),    QStringLiteral("WINZIP"),
        QStringLiteral("WORD"),        QStringLiteral("WORDDOC"),   QStringLiteral("MAINICON"),
        QStringLiteral("AAMAIN"),
    };
    return names;
}

QIcon loadIcon(const QString& name) {
    // Only the known names are looked up: a name with a path in it must not reach another
    // resource, and QIcon would otherwise make a non-null icon for a missing file.
    if (!iconNames().contains(name)) {
        return {};
    }
    const QString path = QStringLiteral(":/icons/%1.svg").arg(name);
    if (!QFile::exists(path)) {
        return {};
    }
    QIcon icon(path);
    return icon;
}

QSize iconNaturalSize(const QString& name) {
    if (name == QLatin1String("MAINICON") || name == QLatin1String("AAMAIN") ||
        name == QLatin1String("WINCOM")) {
        return {32, 32};
    }
    return {16, 16};
}

}  // namespace tarvel
