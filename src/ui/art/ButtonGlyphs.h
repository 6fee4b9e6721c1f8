// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the dialogs' buttons.
#pragma once

#include <QIcon>
#include <QSize>

namespace tarvel {

enum class ButtonGlyph { Ok, Cancel, Help };

// The size the glyphs are drawn for, and the size a button shows them at.
inline constexpr QSize kButtonGlyphSize(18, 18);

// The help glyph has an image of its own for a disabled button; the others let the style
// grey them.
QIcon buttonGlyph(ButtonGlyph glyph);

}  // namespace tarvel
