// SPDX-License-Identifier: GPL-3.0-or-later
// The game's message boxes: plain ones for the game's texts, and the error box that reports
// an exception.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <string_view>

#include "model/MessageSink.h"
#include "ui/desktop/AppIdentity.h"

namespace tarvel {

// The texts that the model and the settings store give the game's message boxes, in their
// source language, for the translations (the store's errors are the original's English texts
// and are shown as they are).
extern const std::array<const char*, 7> kSinkTexts;

// A text of the model or the settings store as the player reads it: translated when the
// translation has it, as it is otherwise.
QString shownText(std::string_view text);

// A modal box with the application title as caption and one OK button, for a text of the model
// or the settings store; returns once the player has closed it.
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
