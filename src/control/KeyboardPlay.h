// SPDX-License-Identifier: GPL-3.0-or-later
// Play with the keyboard: the cursor that stands on one of the table's places, the arrows that
// move it, and Space, Enter and Esc, which click where it stands.
#pragma once

#include <cstdint>
#include <optional>

#include "control/TableController.h"
#include "control/TableLayout.h"

namespace tarvel {

enum class Arrow { Left, Right, Up, Down };

// The nearest place that way, by the middles of the pictures: among the places lying that way
// within 45 degrees of the arrow, the one with the least distance along the arrow plus twice
// the distance across it, so that a place level with the start comes before a nearer one
// aside. The same place where none lies that way.
std::int32_t placeTowards(std::int32_t from, Arrow arrow);

enum class TableKey { Left, Right, Up, Down, Home, Act, Cancel };

// What the window shows of the cursor.
class CursorView {
public:
    virtual ~CursorView() = default;
    virtual void showCursor(std::int32_t place, bool shown) = 0;
};

class KeyboardCursor {
public:
    KeyboardCursor(TableController& controller, CursorView& view)
        : controller_(controller), view_(view) {}

    KeyboardCursor(const KeyboardCursor&) = delete;
    KeyboardCursor& operator=(const KeyboardCursor&) = delete;

    // The arrows and Home move the cursor when pressed, auto-repeated too. Act (Space, Enter)
    // is a left click on the cursor's place and Cancel (Esc) a right click; like a button they
    // click on the release, once however long the key is held, and only for a press the table
    // itself took: the release of a key whose press closed a message box does nothing.
    void keyPressed(TableKey key, bool autoRepeat);
    void keyReleased(TableKey key, bool autoRepeat);
    // The mouse clicked on the table: the cursor goes out of sight and stays where it was.
    void hide();
    // Moves the cursor to a place (assistive technology pressed it) and clicks it.
    void press(std::int32_t place);

    std::int32_t place() const { return place_; }
    bool shown() const { return shown_; }

private:
    void moveTo(std::int32_t place);
    void click(TableKey key);

    TableController& controller_;
    CursorView& view_;
    std::int32_t place_ = kDeckPlace;
    bool shown_ = false;
    std::optional<TableKey> pressed_;
};

}  // namespace tarvel
