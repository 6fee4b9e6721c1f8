// SPDX-License-Identifier: GPL-3.0-or-later
// The few palette changes the game's controls make: a text colour, a plain background.
#pragma once

#include <QColor>

class QWidget;

namespace tarvel {

void setTextColour(QWidget* widget, const QColor& colour);

// Fills the widget's background with the colour.
void setBackground(QWidget* widget, const QColor& colour);

}  // namespace tarvel
