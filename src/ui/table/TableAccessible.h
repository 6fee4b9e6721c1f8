// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads of the table: the table with one child for each of its 19
// places (a name that says what lies there, selected and focused states, a press that clicks
// the place), followed by the controls that lie on it.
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
    // The keyboard cursor's place while it shows, else -1.
    virtual int cursorPlace() const = 0;
    // Assistive technology pressed the place: the cursor goes there and clicks it.
    virtual void pressPlace(int place) = 0;
};

class PlaceAccessible;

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

private:
    std::array<PlaceAccessible*, kPlaceCount> places_{};
};

// Tells assistive technology what changed on the table since it last told it: the places whose
// names changed, the selection, and the place the keyboard cursor moved to.
class PlaceAnnouncer {
public:
    // Takes the places as they are now as told.
    explicit PlaceAnnouncer(TableCanvas& canvas);

    void announceChanges();
    // The focus on a place, or on the table itself for -1.
    void announceFocus(int place);

private:
    TableCanvas& canvas_;
    std::array<QString, kPlaceCount> names_;
    int selected_ = -1;
};

// Makes Qt give the table its interface; once for the program.
void installTableAccessibility();

}  // namespace tarvel
