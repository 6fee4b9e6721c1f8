// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs' controls.
#include "ui/settingsdialog/DialogControls.h"

#include <QPainter>

#include "ui/art/CardImages.h"

namespace tarvel {

PickList::PickList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Qt emits currentRowChanged from inside setCurrentRow, so a change made by select() arrives
    // here while program_ is still active and goes unreported.
    connect(this, &QListWidget::currentRowChanged, this, [this] {
        if (!program_.active()) {
            Q_EMIT picked();
        }
    });
}

void PickList::select(int row) {
    // With 25 entries, rows 0 to 24 pass through, while 25 or -5 becomes -1.
    program_.run([this, row] { setCurrentRow(row >= 0 && row < count() ? row : -1); });
}

PickBox::PickBox(QWidget* parent) : QComboBox(parent) {
    // Adding the first entry to an empty box also makes it current, outside select(), so a
    // listener already connected to picked() would hear of it.
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!program_.active()) {
            Q_EMIT picked();
        }
    });
}

void PickBox::select(int row) {
    program_.run([this, row] { setCurrentIndex(row >= 0 && row < count() ? row : -1); });
}

CardPictureBox::CardPictureBox(CardImages& images, QWidget* parent)
    : QWidget(parent), images_(images) {
    // Qt does not clear the box before paintEvent, so the picture has to cover all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CardPictureBox::setPicture(std::int32_t picture) {
    picture_ = picture;
    update();
}

void CardPictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    images_.draw(painter, picture_, 0, 0);
}

IconBox::IconBox(QWidget* parent) : QWidget(parent) {}

void IconBox::setIcon(const QIcon& icon) {
    icon_ = icon;
    update();
}

void IconBox::paintEvent(QPaintEvent*) {
    if (!icon_.isNull()) {
        QPainter painter(this);
        icon_.paint(&painter, rect());
    }
}

void BevelLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // In a box 3 pixels high bottom is 2: the light line takes row 1, the dark one row 2, and row
    // 0 stays untouched.
    const int bottom = height() - 1;
    // Raised: the light edge above the shadow.
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, bottom - 1, width() - 1, bottom - 1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, bottom, width() - 1, bottom);
}

}  // namespace tarvel
