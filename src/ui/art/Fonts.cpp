// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' fonts.
#include "ui/art/Fonts.h"

#include <QStringList>

namespace tarvel {

QFont withoutFallback(QFont font) {
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QFont dialogFont(bool bold, int pixelSize) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return withoutFallback(font);
}

QFont serifFont(int pixelSize) {
    QFont font;
    // Where Times New Roman is missing, Liberation Serif has the same metrics.
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return withoutFallback(font);
}

}  // namespace tarvel
