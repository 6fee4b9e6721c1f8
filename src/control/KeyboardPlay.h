// SPDX-License-Identifier: GPL-3.0-or-later
// Play with the keyboard: the cursor that stands on one of the table's places, the arrows that
// move it, Space, Enter and Esc, which click where it stands, and the keys that read a part of
// the table aloud.
#pragma once

#include <cstdint>
#include <optional>

#include "control/Narration.h"
#include "control/TableController.h"
#include "control/TableLayout.h"

namespace tarvel {

enum class Arrow { Left, Right, Up, Down };

// The place that way, from a fixed map that a player can learn by ear: the deck and the Row
// are a line, the store lies under the deck and level with the upper outer pile, and the five
// Row piles stand over the five columns of the cross (the left outer pile; the left foundations
// and the left inner pile; the upper, inner and lower piles of the middle; the right foundations
// and the right inner pile; the right outer pile), whose rows run across it. An arrow and the
// opposite one lead back to the place left. kNone where nothing lies that way: the table's edge.
std::int32_t placeTowards(std::int32_t from, Arrow arrow);

enum class TableKey {
    Left,
    Right,
    Up,
    Down,
    Home,
    Act,
    Cancel,
    // The readings, which leave the cursor where it is.
    ReadRow,
    ReadCross,
    ReadFoundations,
    ReadDeckAndStore,
};

// What the window shows of the cursor.
class CursorView {
public:
    virtual ~CursorView() = default;
    virtual void showCursor(std::int32_t place, bool shown) = 0;
};

class KeyboardCursor {
public:
    KeyboardCursor(TableController& controller, CursorView& view, Speech& speech)
        : controller_(controller), view_(view), speech_(speech) {}

    KeyboardCursor(const KeyboardCursor&) = delete;
    KeyboardCursor& operator=(const KeyboardCursor&) = delete;

    // The arrows and Home move the cursor when pressed, auto-repeated too; an arrow towards the
    // edge of the table leaves the cursor where it is and says so, once for a held key. The
    // readings speak when pressed, not when repeated. Act (Space, Enter)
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
    void read(TableKey key);

    TableController& controller_;
    CursorView& view_;
    Speech& speech_;
    std::int32_t place_ = kDeckPlace;
    bool shown_ = false;
    std::optional<TableKey> pressed_;
};

}  // namespace tarvel
