// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts the windows share.
#include "Fonts.h"

#include <QString>
#include <QStringList>

namespace tarvel {

// Switches off glyph merging on its own copy of the font, leaving the caller's unchanged;
// dialogFont builds its family list and passes it through here.
QFont withoutFallback(QFont font) {
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QFont dialogFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    return withoutFallback(font);
}

}  // namespace tarvel
