// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the dialogs' buttons.
#pragma once

#include <QIcon>

namespace tarvel {

enum class ButtonGlyph { Ok, Cancel, Help };

// The help glyph has an image of its own for a disabled button; the others let the style
// grey them.
QIcon buttonGlyph(ButtonGlyph glyph);

}  // namespace tarvel
