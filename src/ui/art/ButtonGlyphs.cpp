// SPDX-License-Identifier: GPL-3.0-or-later
// The button pictures, from the compiled-in resources.
#include "ui/art/ButtonGlyphs.h"

#include "ui/art/VectorArt.h"

namespace tarvel {

// Each call builds a new icon, with nothing cached here, and a glyph whose main art does not load
// gives a null icon. The final return serves a value that matches no enumerator.
QIcon buttonGlyph(ButtonGlyph glyph) {
    switch (glyph) {
        case ButtonGlyph::Ok:
            return vectorIcon(QStringLiteral(":/buttons/ok"));
        case ButtonGlyph::Cancel:
            return vectorIcon(QStringLiteral(":/buttons/cancel"));
        case ButtonGlyph::Help:
            return vectorIcon(QStringLiteral(":/buttons/help"),
                              QStringLiteral(":/buttons/help-disabled"));
    }
    return {};
}

}  // namespace tarvel
