// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard cursor and its key map.
#include "control/KeyboardPlay.h"

#include <array>

namespace tarvel {

namespace {

// The places by number, as TableLayout numbers them.
enum Place : std::int32_t {
    // The values count up from 0 and index the rows of kArrowMap, so a place can be moved or added
    // only together with its row there and its entry in the layout.
    AtDeck,
    AtRow1,
    AtRow2,
    AtRow3,
    AtRow4,
    AtRow5,
    AtStore,
    AtInnerUp,
    AtInnerRight,
    AtInnerDown,
    AtInnerLeft,
    AtOuterUp,
    AtOuterRight,
    AtOuterDown,
    AtOuterLeft,
    AtBaseUpLeft,
    AtBaseUpRight,
    AtBaseDownRight,
    AtBaseDownLeft,
};
constexpr std::int32_t Edge = kNone;

// Lists the piles in the order of the names above and compares them with the layout's own table
// while compiling, so renumbering the layout cannot silently send the arrows astray.
constexpr bool namesMatchTheLayout() {
    const std::array<PileRef, kPlaceCount> piles{{
        kNoPile,         {Row, 0},        {Row, 1},        {Row, 2},        {Row, 3},
        {Row, 4},        {Store, 0},      {Inner, 0},      {Inner, 1},      {Inner, 2},
        {Inner, 3},      {Outer, 0},      {Outer, 1},      {Outer, 2},      {Outer, 3},
        {Foundation, 0}, {Foundation, 1}, {Foundation, 2}, {Foundation, 3},
    }};
    return piles == placePiles;
}
// The second condition catches a name added to or dropped from the enum, which the list of piles
// would not notice: the last name is 18 and there are 19 places.
static_assert(namesMatchTheLayout() && AtBaseDownLeft == kPlaceCount - 1);

// Where each arrow leads from each place: left, right, up, down.
constexpr std::array<std::array<std::int32_t, 4>, kPlaceCount> kArrowMap{{
    /* AtDeck */ {Edge, AtRow1, Edge, AtStore},
    /* AtRow1 */ {AtDeck, AtRow2, Edge, AtOuterLeft},
    /* AtRow2 */ {AtRow1, AtRow3, Edge, AtBaseUpLeft},
    /* AtRow3 */ {AtRow2, AtRow4, Edge, AtOuterUp},
    /* AtRow4 */ {AtRow3, AtRow5, Edge, AtBaseUpRight},
    /* AtRow5 */ {AtRow4, Edge, Edge, AtOuterRight},
    /* AtStore */ {Edge, AtOuterUp, AtDeck, Edge},
    /* AtInnerUp */ {AtBaseUpLeft, AtBaseUpRight, AtOuterUp, AtInnerDown},
    /* AtInnerRight */ {AtInnerLeft, AtOuterRight, AtBaseUpRight, AtBaseDownRight},
    /* AtInnerDown */ {AtBaseDownLeft, AtBaseDownRight, AtInnerUp, AtOuterDown},
    /* AtInnerLeft */ {AtOuterLeft, AtInnerRight, AtBaseUpLeft, AtBaseDownLeft},
    /* AtOuterUp */ {AtStore, Edge, AtRow3, AtInnerUp},
    /* AtOuterRight */ {AtInnerRight, Edge, AtRow5, Edge},
    /* AtOuterDown */ {Edge, Edge, AtInnerDown, Edge},
    /* AtOuterLeft */ {Edge, AtInnerLeft, AtRow1, Edge},
    /* AtBaseUpLeft */ {Edge, AtInnerUp, AtRow2, AtInnerLeft},
    /* AtBaseUpRight */ {AtInnerUp, Edge, AtRow4, AtInnerRight},
    /* AtBaseDownRight */ {AtInnerDown, Edge, AtInnerRight, Edge},
    /* AtBaseDownLeft */ {Edge, AtInnerDown, AtInnerLeft, Edge},
}};

// Empty for a key that is no arrow, which lets keyPressed test and convert in one step.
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
        default:
            return std::nullopt;
    }
}

bool isReading(TableKey key) {
    return key == TableKey::ReadRow || key == TableKey::ReadCross ||
           key == TableKey::ReadFoundations || key == TableKey::ReadDeckAndStore;
}

}  // namespace

std::int32_t placeTowards(std::int32_t from, Arrow arrow) {
    if (from < 0 || from >= kPlaceCount) {
        return Edge;
    }
    // The columns follow the order of Arrow: from Row 3, Down reads column 3 and gives the upper
    // outer pile.
    return kArrowMap[static_cast<std::size_t>(from)][static_cast<std::size_t>(arrow)];
}

void KeyboardCursor::keyPressed(TableKey key, bool autoRepeat) {
    if (const std::optional<Arrow> arrow = arrowOf(key)) {
        const std::int32_t next = placeTowards(place_, *arrow);
        if (next != Edge) {
            moveTo(next);
        } else if (!autoRepeat) {
            // Spoken for a first press only. Holding Right from Row 4 moves to Row 5 and then
            // stays silent.
            speech_.say(edgeText());
        }
    } else if (key == TableKey::Home) {
        moveTo(kDeckPlace);
    } else if (autoRepeat) {
        // Stands after the arrows and Home, which do repeat, and before the readings and clicks,
        // which must not.
        return;
    } else if (isReading(key)) {
        read(key);
    } else {
        // Act and Cancel are only remembered here. A second one pressed meanwhile replaces the
        // first, whose release then does nothing.
        pressed_ = key;
    }
}

void KeyboardCursor::keyReleased(TableKey key, bool autoRepeat) {
    // With no press remembered, pressed_ equals no key, so a stray release is ignored.
    if (autoRepeat || pressed_ != key) {
        return;
    }
    // The click may open a message box, whose own keys the table must not see as held here.
    pressed_.reset();
    click(key);
}

void KeyboardCursor::hide() {
    // A mouse click between a key's press and its release calls off the key's click.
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
    // Moves first, because click() acts on place_.
    moveTo(place);
    click(TableKey::Act);
}

void KeyboardCursor::read(TableKey key) {
    const GameState& state = controller_.state();
    switch (key) {
        case TableKey::ReadRow:
            speech_.say(rowReading(state));
            break;
        case TableKey::ReadCross:
            speech_.say(crossReading(state));
            break;
        case TableKey::ReadFoundations:
            speech_.say(foundationsReading(state));
            break;
        // Stands for ReadDeckAndStore: keyPressed lets only the four reading keys through to here.
        default:
            speech_.say(deckAndStoreReading(state));
            break;
    }
}

void KeyboardCursor::moveTo(std::int32_t place) {
    place_ = place;
    shown_ = true;
    view_.showCursor(place_, true);
}

void KeyboardCursor::click(TableKey key) {
    // Keys go through the controller as mouse clicks at the centre of the place, so both ways of
    // playing meet the same rules and feedback.
    const Point centre = placeCentre(place_);
    if (key == TableKey::Cancel) {
        controller_.pointerReleased(MouseButton::Right, centre.x, centre.y);
        return;
    }
    // Act brings a hidden cursor back where it last stood and clicks there at once; Cancel above
    // leaves it hidden.
    if (!shown_) {
        moveTo(place_);
    }
    controller_.pointerReleased(MouseButton::Left, centre.x, centre.y);
}

}  // namespace tarvel
