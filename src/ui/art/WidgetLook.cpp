// SPDX-License-Identifier: GPL-3.0-or-later
// Palette changes of the game's controls.
#include "ui/art/WidgetLook.h"

#include <QPalette>
#include <QWidget>

namespace tarvel {

// Recolours a widget by editing a copy of its palette and setting that copy back, so the other
// colour roles keep their values.
void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // A plain child widget leaves its Window colour unpainted without this.
    widget->setAutoFillBackground(true);
}

}  // namespace tarvel
