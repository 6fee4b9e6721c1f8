// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads of the table: the table with one child for each of its 19
// places (a name that says what lies there, selected and focused states, a press that clicks
// the place), and a status line that speaks the result of each step.
#pragma once

#include <QAccessibleWidget>
#include <QString>

#include <array>

#include "control/TableLayout.h"

namespace tarvel {

class TableCanvas;

// What the table's places show, as the window knows it.
class TablePlaces {
public:
    virtual ~TablePlaces() = default;
    virtual QString placeName(int place) const = 0;
    virtual bool placeSelected(int place) const = 0;
    // The keyboard cursor's place, shown or not: assistive technology has its focus there
    // while the table has the keyboard.
    virtual int cursorPlace() const = 0;
    // Assistive technology pressed the place: the cursor goes there and clicks it.
    virtual void pressPlace(int place) = 0;
};

class PlaceAccessible;
class StatusLineAccessible;

// The table's children are its places, numbered as the layout numbers them, then the status
// line. The store caption and the counters panel are left out: the places' names carry
// what they show.
class TableAccessible : public QAccessibleWidget {
public:
    explicit TableAccessible(TableCanvas* canvas);
    ~TableAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    TableCanvas* canvas() const;
    // The notification that speaks the results: the status line's only child.
    QAccessibleInterface* spokenResult() const;

private:
    std::array<PlaceAccessible*, kPlaceCount> places_{};
    StatusLineAccessible* statusLine_ = nullptr;
};

// Tells assistive technology what changed on the table since it last told it: the places whose
// names changed, the selection, the place the keyboard cursor moved to, and the words of each
// step's result.
class PlaceAnnouncer {
public:
    // Takes the places as they are now as told.
    explicit PlaceAnnouncer(TableCanvas& canvas);

    void announceChanges();
    // The focus on the cursor's place, when the table has the keyboard.
    void announceFocus();
    // The player came back to the table (at start, from a menu, a dialog or another window):
    // the focus on the cursor's place, and what was said meanwhile, followed by the place.
    void arrived();
    // Words a screen reader speaks. What one step says is spoken as one text, once the step is
    // over; while the table does not have the keyboard (a message box is open), it waits for
    // the player to come back.
    void say(const QString& text);

private:
    void speakPending();
    void speak(const QString& text);

    TableCanvas& canvas_;
    std::array<QString, kPlaceCount> names_;
    int selected_ = -1;
    QString pending_;
    bool speaking_ = false;
};

// Makes Qt give the table its interface; once for the program.
void installTableAccessibility();

}  // namespace tarvel
