// SPDX-License-Identifier: GPL-3.0-or-later
// The button pictures, from the compiled-in resources.
#include "ui/art/ButtonGlyphs.h"

namespace tarvel {

QIcon buttonGlyph(ButtonGlyph glyph) {
    switch (glyph) {
        case ButtonGlyph::Ok:
            return QIcon(QStringLiteral(":/buttons/ok.svg"));
        case ButtonGlyph::Cancel:
            return QIcon(QStringLiteral(":/buttons/cancel.svg"));
        case ButtonGlyph::Help: {
            QIcon icon(QStringLiteral(":/buttons/help.svg"));
            icon.addFile(QStringLiteral(":/buttons/help-disabled.svg"), {}, QIcon::Disabled);
            return icon;
        }
    }
    return {};
}

}  // namespace tarvel
