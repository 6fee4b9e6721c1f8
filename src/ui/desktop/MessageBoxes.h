// SPDX-License-Identifier: GPL-3.0-or-later
// The game's message boxes: plain ones for the game's texts, and the error box that reports
// an exception.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "model/MessageSink.h"
#include "ui/desktop/AppIdentity.h"

namespace tarvel {

// A modal box with the application title as caption and one OK button; returns once the
// player has closed it.
class MessageBoxes : public MessageSink {
public:
    explicit MessageBoxes(const AppIdentity& identity) : identity_(identity) {}

    void setParentWindow(QWidget* parent) { parent_ = parent; }
    void showMessage(std::string_view text) override;

private:
    const AppIdentity& identity_;
    QPointer<QWidget> parent_;
};

// A plain box that offers one thing besides closing it: whether the player took the offer.
bool offerInMessage(const AppIdentity& identity, QWidget* parent, const QString& text,
                    const QString& offer);

// The error box's text: a full stop is added after a text whose last character comes after
// '.' in the character table, so "...'skin'" stays as it is and "...Tarvel1.2" gains one.
QString errorBoxText(const QString& text);

// A stop icon, the application title as caption, one OK button.
void showErrorBox(const AppIdentity& identity, const QString& text);

}  // namespace tarvel
