// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard cursor and its key map.
#include "control/KeyboardPlay.h"

#include <cstdlib>
#include <limits>

namespace tarvel {

namespace {

// How far `to` lies from `from` along the arrow (positive that way) and across it.
struct Offset {
    std::int32_t along;
    std::int32_t across;
};

// Screen y grows downwards, so Up negates dy. From (100,100) to (130,80), Right gives along 30 and
// across 20, while Up gives along 20 and across 30.
Offset offsetTowards(Point from, Point to, Arrow arrow) {
    const std::int32_t dx = to.x - from.x;
    const std::int32_t dy = to.y - from.y;
    switch (arrow) {
        case Arrow::Left:
            return {-dx, std::abs(dy)};
        case Arrow::Right:
            return {dx, std::abs(dy)};
        case Arrow::Up:
            return {-dy, std::abs(dx)};
        case Arrow::Down:
            return {dy, std::abs(dx)};
    }
    return {0, 0};
}

std::optional<Arrow> arrowOf(TableKey key) {
    switch (key) {
        case TableKey::Left:
            return Arrow::Left;
        case TableKey::Right:
            return Arrow::Right;
        case TableKey::Up:
            return Arrow::Up;
        case TableKey::Down:
            return Arrow::Down;
        // Home, Act and Cancel have no direction; keyPressed handles them itself.
        default:
            return std::nullopt;
    }
}

}  // namespace

std::int32_t placeTowards(std::int32_t from, Arrow arrow) {
    const Point start = placeCentre(from);
    std::int32_t best = from;
    std::int32_t bestDistance = std::numeric_limits<std::int32_t>::max();
    for (std::int32_t place = 0; place < kPlaceCount; ++place) {
        const Offset offset = offsetTowards(start, placeCentre(place), arrow);
        // The start has along 0 and so drops out here. A place at exactly 45 degrees, across equal
        // to along, still counts.
        if (offset.along <= 0 || offset.across > offset.along) {
            continue;
        }
        // A level place 100 away scores 100 and beats one at along 60, across 30, which scores
        // 120. On a tie the lower place number stays.
        const std::int32_t distance = offset.along + 2 * offset.across;
        if (distance < bestDistance) {
            best = place;
            bestDistance = distance;
        }
    }
    return best;
}

// Moving leaves pressed_ alone: with Act held, an arrow moves the cursor and the release clicks
// the new place. A second click key replaces the first, whose release then does nothing.
void KeyboardCursor::keyPressed(TableKey key, bool autoRepeat) {
    if (const std::optional<Arrow> arrow = arrowOf(key)) {
        moveTo(placeTowards(place_, *arrow));
    } else if (key == TableKey::Home) {
        moveTo(kDeckPlace);
    } else if (!autoRepeat) {
        pressed_ = key;
    }
}

void KeyboardCursor::keyReleased(TableKey key, bool autoRepeat) {
    // An empty pressed_ differs from every key, so a release without a recorded press ends here
    // too.
    if (autoRepeat || pressed_ != key) {
        return;
    }
    // The click may open a message box, whose own keys the table must not see as held here.
    pressed_.reset();
    click(key);
}

void KeyboardCursor::hide() {
    // A key held down while the cursor is hidden loses its click.
    pressed_.reset();
    if (shown_) {
        shown_ = false;
        view_.showCursor(place_, false);
    }
}

void KeyboardCursor::press(std::int32_t place) {
    if (place < 0 || place >= kPlaceCount) {
        return;
    }
    moveTo(place);
    click(TableKey::Act);
}

void KeyboardCursor::moveTo(std::int32_t place) {
    place_ = place;
    shown_ = true;
    view_.showCursor(place_, true);
}

// Sends the middle of the place's picture to the controller as a button release, so a key follows
// the same path as the mouse. Cancel returns before the cursor is shown, so it leaves a hidden one
// hidden; Act brings it back where it stood and clicks in one go.
void KeyboardCursor::click(TableKey key) {
    const Point centre = placeCentre(place_);
    if (key == TableKey::Cancel) {
        controller_.pointerReleased(MouseButton::Right, centre.x, centre.y);
        return;
    }
    if (!shown_) {
        moveTo(place_);
    }
    controller_.pointerReleased(MouseButton::Left, centre.x, centre.y);
}

}  // namespace tarvel
