// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's key map, and keys against the clicks they stand for: the same game, the same
// frames, the same messages.
#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "ModelFixtures.h"
#include "SpeechRecorder.h"
#include "control/EventRecorder.h"
#include "control/KeyboardPlay.h"
#include "control/TableLayout.h"
#include "model/Invariants.h"
#include "model/Rules.h"

namespace tarvel {
namespace {

using test::lay;
using Events = std::vector<std::string>;

// Places are numbered from the deck at 0: Row 1 to 5, Store 6, Inner 7 to 10, Outer 11 to 14,
// foundations 15 to 18. The names count piles from 1 and the model from 0, so kInner3 is pile 2 of
// Inner.
constexpr std::int32_t kRow1 = 1;
constexpr std::int32_t kRow2 = 2;
constexpr std::int32_t kRow5 = 5;
constexpr std::int32_t kStore = 6;
constexpr std::int32_t kInner1 = 7;
constexpr std::int32_t kInner2 = 8;
constexpr std::int32_t kInner3 = 9;
constexpr std::int32_t kInner4 = 10;
constexpr std::int32_t kOuter1 = 11;
constexpr std::int32_t kOuter2 = 12;
constexpr std::int32_t kOuter3 = 13;
constexpr std::int32_t kOuter4 = 14;
constexpr std::int32_t kBase1 = 15;
constexpr std::int32_t kBase2 = 16;
constexpr std::int32_t kBase3 = 17;
constexpr std::int32_t kBase4 = 18;

constexpr Arrow kArrows[] = {Arrow::Left, Arrow::Right, Arrow::Up, Arrow::Down};

Arrow opposite(Arrow arrow) {
    switch (arrow) {
        case Arrow::Left:
            return Arrow::Right;
        case Arrow::Right:
            return Arrow::Left;
        case Arrow::Up:
            return Arrow::Down;
        case Arrow::Down:
            // Leaves the switch for the return below it, so that the function ends in a return
            // whatever the value.
            break;
    }
    return Arrow::Up;
}

// How far the place lies that way from the other, between the middles of their pictures.
std::int32_t distanceTowards(std::int32_t from, std::int32_t to, Arrow arrow) {
    const Point a = placeCentre(from);
    const Point b = placeCentre(to);
    switch (arrow) {
        case Arrow::Left:
            return a.x - b.x;
        case Arrow::Right:
            return b.x - a.x;
        case Arrow::Up:
            // The table's y grows downwards, so a place higher up has the smaller y: from y 300 to
            // y 100 is 200 upwards.
            return a.y - b.y;
        case Arrow::Down:
            break;
    }
    return b.y - a.y;
}

TEST(KeyMap, EveryArrowLeadsThatWayAndTheOppositeOneLeadsBack) {
    for (std::int32_t from = 0; from < kPlaceCount; ++from) {
        for (const Arrow arrow : kArrows) {
            const std::int32_t to = placeTowards(from, arrow);
            SCOPED_TRACE(::testing::Message() << "from " << from << " arrow "
                                              << static_cast<int>(arrow) << " to " << to);
            // The edge of the table: no place lies that way, and there is nothing to lead back
            // from.
            if (to == kNone) {
                continue;
            }
            ASSERT_GE(to, 0);
            ASSERT_LT(to, kPlaceCount);
            // Only the direction is asked for, not a straight line, so a neighbour may also lie
            // somewhat to the side.
            EXPECT_GT(distanceTowards(from, to, arrow), 0) << "it lies that way on the table";
            EXPECT_EQ(placeTowards(to, opposite(arrow)), from);
        }
    }
}

// Where a player coming from the Row lands in the cross and back: each Row pile stands over a
// column of it, and the rows of the cross run across it.
TEST(KeyMap, TheRowStandsOverTheColumnsOfTheCross) {
    // The inner arms by where they stand in the cross. They are numbered clockwise from the top,
    // so the left one is the fourth.
    const std::int32_t kInnerUp = kInner1;
    const std::int32_t kInnerRight = kInner2;
    const std::int32_t kInnerDown = kInner3;
    const std::int32_t kInnerLeft = kInner4;
    // Each list is a full walk downwards from its first place. All 19 places stand once in the
    // columns and once in the rows, so the two tables together fix every Down and Right arrow; the
    // test above ties Up and Left to them.
    const std::vector<std::vector<std::int32_t>> columns{
        {kDeckPlace, kStore},
        {kRow1, kOuter4},
        {kRow2, kBase1, kInnerLeft, kBase4},
        {3, kOuter1, kInnerUp, kInnerDown, kOuter3},
        {4, kBase2, kInnerRight, kBase3},
        {kRow5, kOuter2},
    };
    const std::vector<std::vector<std::int32_t>> rows{
        {kDeckPlace, kRow1, kRow2, 3, 4, kRow5},
        {kStore, kOuter1},
        {kBase1, kInnerUp, kBase2},
        {kOuter4, kInnerLeft, kInnerRight, kOuter2},
        {kBase4, kInnerDown, kBase3},
        {kOuter3},
    };
    const auto walk = [](std::int32_t from, Arrow arrow) {
        std::vector<std::int32_t> line{from};
        // Goes on until no place is left that way, so arrows that led round in a ring would never
        // let it end.
        for (std::int32_t next = placeTowards(from, arrow); next != kNone;
             next = placeTowards(next, arrow)) {
            line.push_back(next);
        }
        return line;
    };
    for (const auto& column : columns) {
        EXPECT_EQ(walk(column.front(), Arrow::Down), column);
        // Nothing above the first place, so the column is whole and not the lower part of a longer
        // one.
        EXPECT_EQ(placeTowards(column.front(), Arrow::Up), kNone) << column.front();
    }
    for (const auto& row : rows) {
        EXPECT_EQ(walk(row.front(), Arrow::Right), row);
        EXPECT_EQ(placeTowards(row.front(), Arrow::Left), kNone) << row.front();
    }
    // Numbers just outside the range, on either side, have no neighbours and must not read past
    // the map.
    EXPECT_EQ(placeTowards(-1, Arrow::Left), kNone);
    EXPECT_EQ(placeTowards(kPlaceCount, Arrow::Left), kNone);
}

// The arrows that lead from one place to another, fewest first; empty where none do.
std::vector<TableKey> arrowsBetween(std::int32_t from, std::int32_t to) {
    const std::pair<Arrow, TableKey> arrows[] = {{Arrow::Left, TableKey::Left},
                                                 {Arrow::Right, TableKey::Right},
                                                 {Arrow::Up, TableKey::Up},
                                                 {Arrow::Down, TableKey::Down}};
    // A breadth-first search; the map holds the keys to each place found and also marks it as
    // seen. The start is entered with an empty path.
    std::map<std::int32_t, std::vector<TableKey>> paths{{from, {}}};
    std::deque<std::int32_t> queue{from};
    while (!queue.empty()) {
        const std::int32_t place = queue.front();
        queue.pop_front();
        for (const auto& [arrow, key] : arrows) {
            const std::int32_t next = placeTowards(place, arrow);
            // Asked with contains, because indexing the map would itself insert the place. The
            // first path found is a shortest one and is never replaced.
            if (next != kNone && !paths.contains(next)) {
                // The new entry may be inserted while the old path is being copied from; a
                // std::map keeps references to its elements valid then.
                paths[next] = paths[place];
                paths[next].push_back(key);
                queue.push_back(next);
            }
        }
    }
    // A path from a place to itself is empty too, so a caller that must tell this from an
    // unreachable place compares the two first.
    return paths.contains(to) ? paths[to] : std::vector<TableKey>{};
}

TEST(KeyMap, EveryPlaceCanBeReachedFromEveryOther) {
    for (std::int32_t from = 0; from < kPlaceCount; ++from) {
        for (std::int32_t to = 0; to < kPlaceCount; ++to) {
            // Left out because the path to the place itself is empty though nothing is wrong.
            if (from != to) {
                EXPECT_FALSE(arrowsBetween(from, to).empty()) << from << " to " << to;
            }
        }
    }
}

TEST(KeyMap, PlacesAreTheDeckAndTheEighteenPiles) {
    EXPECT_EQ(placeOrigin(kDeckPlace), kDeckOrigin);
    EXPECT_EQ(placeOf(kNoPile), -1);
    // Inner has piles 0 to 3, so this names no pile and gets no place.
    EXPECT_EQ(placeOf(PileRef{Inner, 4}), -1);
    for (const HitRow& row : hitTable) {
        const std::int32_t place = placeOf(row.pile);
        ASSERT_GT(place, kDeckPlace);
        EXPECT_EQ(placeOrigin(place), row.origin);
        const Point centre = placeCentre(place);
        // Takes the middle of the place back through the hit test, which is what lets the other
        // tests click a place by its centre.
        EXPECT_EQ(hitTest(centre.x, centre.y), row.pile) << "a click at the middle hits it";
    }
    const Point deck = placeCentre(kDeckPlace);
    // The deck is not among the hit rows, so it has a test of its own.
    EXPECT_TRUE(inDeck(deck.x, deck.y));
}

class CursorRecorder : public CursorView {
public:
    // Every call is kept, repeated ones too, so a needless second show or hide would be seen.
    void showCursor(std::int32_t place, bool shown) override { seen.emplace_back(place, shown); }
    std::vector<std::pair<std::int32_t, bool>> seen;
};

// One game played twice from the same start, by keys and by clicks.
class KeysAgainstClicks : public ::testing::Test {
protected:
    // Both games go on from this position.
    void start(const GameState& position) {
        keyGame.loadPosition(position);
        clickGame.loadPosition(position);
    }
    // A small table: Row 1 holds an Ace the empty store takes, Row 2 a card nothing takes, and
    // Row 4 the Two that follows the Ace when asked.
    void layOutSmallTable(bool withTwo = false) {
        GameState state = test::emptyTable();
        lay(state, Row, 0, {"AD"});
        if (withTwo) {
            // Pile 3 of Row, which is place 4; the flash test moves it onto the Ace in the store.
            lay(state, Row, 3, {"2D"});
        }
        lay(state, Row, 1, {"9C"});
        lay(state, Outer, 2, {"5S"});
        lay(state, Inner, 2, {"KH", "6S"});
        // Comes last, so that the deck gets only what was not laid out above.
        test::fillDeckWithTheRest(state);
        start(state);
    }

    void tap(TableKey key) {
        cursor.keyPressed(key, false);
        cursor.keyReleased(key, false);
    }
    // Walks the cursor there with the arrows, then presses and releases Space there.
    void keyOn(std::int32_t place) {
        // The path is worked out once, before the first tap, so moving the cursor does not change
        // it on the way.
        for (const TableKey arrow : arrowsBetween(cursor.place(), place)) {
            tap(arrow);
        }
        // A failed assertion here leaves only this helper, not the test; the Space is then not
        // pressed and the two games drift apart.
        ASSERT_EQ(cursor.place(), place);
        tap(TableKey::Act);
    }
    void clickOn(std::int32_t place) {
        const Point centre = placeCentre(place);
        clickGame.pointerReleased(MouseButton::Left, centre.x, centre.y);
    }
    // The same place used both ways. A win deals anew from the one random source of the
    // program: both ways start from the same seed.
    void on(std::int32_t place) {
        // Seeded before each way, since the first one may draw numbers and leave the generator
        // elsewhere for the second.
        seedRandom(kDealSeed);
        keyOn(place);
        seedRandom(kDealSeed);
        clickOn(place);
    }
    void cancel() {
        tap(TableKey::Cancel);
        // The click game has no Esc; a release of the right button is its way to cancel.
        clickGame.pointerReleased(MouseButton::Right, 700, 500);
    }
    void ticks(int count) {
        for (int i = 0; i < count; ++i) {
            keyGame.flashTick();
            clickGame.flashTick();
        }
    }

    // Compares the two games by position, selection, flash and undo, and then by all that their
    // surfaces were told. The events are compared from the last time they were taken, so a
    // difference shows up even after the states have met again.
    void expectSameGame() {
        const GameState& keyed = keyGame.state();
        const GameState& clicked = clickGame.state();
        EXPECT_EQ(test::positionOf(keyed), test::positionOf(clicked));
        EXPECT_EQ(keyed.selection, clicked.selection);
        EXPECT_EQ(keyed.frameKind, clicked.frameKind);
        EXPECT_EQ(keyed.flashTarget, clicked.flashTarget);
        EXPECT_EQ(keyed.flashPhase, clicked.flashPhase);
        EXPECT_EQ(keyed.undoTo, clicked.undoTo);
        EXPECT_EQ(keyed.undoFrom, clicked.undoFrom);
        EXPECT_EQ(keyGame.undoAvailable(), clickGame.undoAvailable());
        EXPECT_EQ(keyGame.timerActive(), clickGame.timerActive());
        // One game is enough here, as the positions were just found equal.
        EXPECT_EQ(findInconsistency(keyed), "");
        // Frames, paints, the timer, Undo and the messages, in their order.
        EXPECT_EQ(keySurface.events, clickSurface.events);
    }

    static constexpr std::uint32_t kDealSeed = 99;

    EventRecorder keySurface;
    // Two surfaces and two controllers share nothing but the deal number, so what one game does
    // cannot hide what the other left out.
    EventRecorder clickSurface;
    TableController keyGame{keySurface, 4242};
    TableController clickGame{clickSurface, 4242};
    CursorRecorder view;
    test::SpeechRecorder speech;
    // Bound to the key game alone; the click game never hears of a key.
    KeyboardCursor cursor{keyGame, view, speech};
};

TEST_F(KeysAgainstClicks, SelectingMovingAndRefusing) {
    layOutSmallTable();
    const struct {
        const char* what;
        std::int32_t place;  // -1: Esc against the right button
    } steps[] = {
        {"select Row 2", kRow2},
        {"a refused move onto the store", kStore},
        {"select Row 1", kRow1},
        {"the Ace onto the store", kStore},
        {"a foundation is never selected", kBase1},
        {"nor an empty place", kOuter1},
        {"select Inner 3", kInner3},
        {"Esc cancels", -1},
        {"Esc without a selection", -1},
        {"the deck", kDeckPlace},
        {"select Row 5, which the deck filled", kRow5},
        {"the same place again drops it", kRow5},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // Esc belongs to no place, so it does not go through the walk of the cursor.
        if (step.place < 0) {
            cancel();
        } else {
            on(step.place);
        }
        expectSameGame();
    }
    // Two empty lists would be equal as well, so something must have been recorded.
    EXPECT_FALSE(keySurface.events.empty());
    // The deck was the last step taken, as the selections after it change no cards; this takes it
    // back in both games.
    keyGame.undo();
    clickGame.undo();
    expectSameGame();
}

// Keys while a frame flashes, between the flash's steps, and a move onto the flashing pile.
TEST_F(KeysAgainstClicks, DuringAFlash) {
    layOutSmallTable(true);
    on(kRow2);
    on(kStore);
    ticks(1);
    // A selection made between two ticks, while the refused move's frame is still being shown.
    on(kRow1);
    ticks(1);
    on(kStore);
    expectSameGame();
    // Place 4 is Row 4 with the Two of diamonds, which the store takes after the Ace.
    on(4);
    on(kStore);
    ticks(1);
    expectSameGame();
    // Five more ticks see the flash out, and the timer must stop with it.
    ticks(5);
    expectSameGame();
    EXPECT_FALSE(keyGame.timerActive());
}

TEST_F(KeysAgainstClicks, AfterTheWinTheNextKeyAnnouncesItLikeTheNextClick) {
    // The deck, an ordinary pile and a foundation: the announcement does not depend on where the
    // key falls. The cursor keeps its place from one round to the next.
    for (const std::int32_t place : {kDeckPlace, kInner2, kBase3}) {
        SCOPED_TRACE(place);
        start(test::allOnFoundations());
        on(place);
        EXPECT_EQ(keySurface.messages(), (std::vector<std::string>{kTextWin}));
        expectSameGame();
        // Both lists are emptied, so the next round again expects a single win message.
        keySurface.take();
        clickSurface.take();
    }
}

TEST_F(KeysAgainstClicks, EnterOnTheDeckAfterTheFifthPassGivesTheLossTextAgain) {
    // Uses the deck until a message comes. The bound ends the loop if none does, and the assertion
    // after it then fails.
    for (int used = 0; keySurface.messages().empty() && used < 200; ++used) {
        on(kDeckPlace);
    }
    ASSERT_EQ(keySurface.messages(), (std::vector<std::string>{kTextLoss}));
    on(kDeckPlace);
    EXPECT_EQ(keySurface.messages(), (std::vector<std::string>{kTextLoss, kTextLoss}));
    expectSameGame();
}

TEST_F(KeysAgainstClicks, AHeldKeyClicksOnceAtItsRelease) {
    layOutSmallTable();
    for (const TableKey arrow : arrowsBetween(cursor.place(), kRow2)) {
        tap(arrow);
    }
    cursor.keyPressed(TableKey::Act, false);
    // A held key comes as pairs of release and press marked as repeats; such a release must not
    // count as letting go.
    for (int i = 0; i < 5; ++i) {
        cursor.keyReleased(TableKey::Act, true);
        cursor.keyPressed(TableKey::Act, true);
    }
    EXPECT_TRUE(keySurface.events.empty()) << "nothing before the release";
    // The one release not marked as a repeat, and so the one that clicks; it stands against a
    // single click in the other game.
    cursor.keyReleased(TableKey::Act, false);
    clickOn(kRow2);
    expectSameGame();
    // A held arrow moves at each repeat.
    cursor.keyPressed(TableKey::Right, false);
    cursor.keyPressed(TableKey::Right, true);
    cursor.keyPressed(TableKey::Right, true);
    // Three presses from Row 2 go over Row 3 and Row 4 to Row 5, and the releases are not needed
    // for that.
    EXPECT_EQ(cursor.place(), kRow5);
}

TEST_F(KeysAgainstClicks, AReleaseWithoutItsPressDoesNothing) {
    layOutSmallTable();
    // Leaves Row 2 selected, so that a stray Space or Esc would show by dropping the selection.
    on(kRow2);
    // The press went elsewhere (it closed a message box): only the release reaches the table.
    cursor.keyReleased(TableKey::Act, false);
    cursor.keyReleased(TableKey::Cancel, false);
    // Another key's release does not stand for the pressed one.
    cursor.keyPressed(TableKey::Cancel, false);
    cursor.keyReleased(TableKey::Act, false);
    expectSameGame();
    EXPECT_EQ(keyGame.state().selection, (PileRef{Row, 1}));
    // A mouse click in between forgets the press.
    cursor.hide();
    cursor.keyReleased(TableKey::Cancel, false);
    expectSameGame();
}

TEST(KeyboardCursor, ShowsAtTheFirstKeyThatMovesOrUsesItAndHidesAtAClick) {
    EventRecorder surface;
    TableController game(surface, 7);
    CursorRecorder view;
    test::SpeechRecorder speech;
    KeyboardCursor cursor(game, view, speech);
    using Seen = std::vector<std::pair<std::int32_t, bool>>;
    EXPECT_FALSE(cursor.shown());
    cursor.keyPressed(TableKey::Cancel, false);
    cursor.keyReleased(TableKey::Cancel, false);
    EXPECT_FALSE(cursor.shown()) << "Esc does not use the cursor";
    cursor.keyPressed(TableKey::Right, false);
    // Moved and shown in one call, at the new place; the cursor does not first appear on the deck.
    EXPECT_EQ(view.seen, (Seen{{1, true}}));
    cursor.hide();
    cursor.hide();
    EXPECT_EQ(view.seen, (Seen{{1, true}, {1, false}})) << "hidden once, in its place";
    cursor.keyPressed(TableKey::Act, false);
    cursor.keyReleased(TableKey::Act, false);
    cursor.keyPressed(TableKey::Act, false);
    cursor.keyReleased(TableKey::Act, false);
    EXPECT_EQ(view.seen, (Seen{{1, true}, {1, false}, {1, true}}))
        << "shown again by the first Space, in its place; not again by the second";
    // Goes to the deck from wherever the cursor is.
    cursor.keyPressed(TableKey::Home, false);
    EXPECT_EQ(cursor.place(), kDeckPlace);
    cursor.press(kStore);
    EXPECT_EQ(cursor.place(), kStore);
    // One past the last place and one before the first: both are ignored and the cursor stays on
    // the store.
    cursor.press(kPlaceCount);
    cursor.press(-1);
    EXPECT_EQ(cursor.place(), kStore) << "no place out of range";
}

TEST(KeyboardCursor, AnEdgeAndTheReadingsSpeakAndLeaveTheGameAsItIs) {
    EventRecorder surface;
    TableController game(surface, 7);
    game.pointerReleased(MouseButton::Left, placeCentre(kDeckPlace).x, placeCentre(kDeckPlace).y);
    // Drops what the click on the deck caused, so the check at the end sees only what the keys do.
    surface.take();
    CursorRecorder view;
    test::SpeechRecorder speech;
    KeyboardCursor cursor(game, view, speech);
    const test::Position before = test::positionOf(game.state());
    // The expected texts are made once, before any key, which holds because none of these keys
    // changes the game. Up and Left speak of the edge because the deck stands at the top left
    // corner of the key map.
    const struct {
        TableKey key;
        std::string said;
    } cases[] = {
        {TableKey::Up, edgeText()},
        {TableKey::Left, edgeText()},
        {TableKey::ReadRow, rowReading(game.state())},
        {TableKey::ReadCross, crossReading(game.state())},
        {TableKey::ReadFoundations, foundationsReading(game.state())},
        {TableKey::ReadDeckAndStore, deckAndStoreReading(game.state())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        cursor.keyPressed(c.key, false);
        // A repeat of the held key, which must add no second text.
        cursor.keyPressed(c.key, true);
        cursor.keyReleased(c.key, false);
        // Once, though the key is held.
        EXPECT_EQ(speech.take(), std::vector<std::string>{c.said});
        EXPECT_EQ(cursor.place(), kDeckPlace);
    }
    EXPECT_TRUE(view.seen.empty()) << "the cursor neither moved nor showed";
    EXPECT_TRUE(surface.events.empty()) << "nothing was clicked";
    EXPECT_EQ(test::positionOf(game.state()), before);
}

// A whole game by keys alone: every legal move the rules allow is made by walking the cursor
// to its source and its target, and the deck is used when none is left, until the loss text.
TEST(KeyboardGame, APlaythroughByKeysEndsInTheLossText) {
    EventRecorder surface;
    TableController game(surface, 2718);
    CursorRecorder view;
    test::SpeechRecorder speech;
    KeyboardCursor cursor(game, view, speech);
    const auto walkAndAct = [&cursor](std::int32_t place) {
        for (const TableKey arrow : arrowsBetween(cursor.place(), place)) {
            cursor.keyPressed(arrow, false);
            cursor.keyReleased(arrow, false);
        }
        cursor.keyPressed(TableKey::Act, false);
        cursor.keyReleased(TableKey::Act, false);
    };
    int rounds = 0;
    // Ends at the first message of any kind. A win or a run of 5000 rounds without a message both
    // fail the check after the loop.
    while (surface.messages().empty() && rounds < 5000) {
        // A copy, so that trying out selections leaves the game alone; only the keys change it.
        GameState state = game.state();
        bool moved = false;
        for (std::int32_t source = 1; source < kPlaceCount && !moved; ++source) {
            const PileRef from = placePiles[static_cast<std::size_t>(source)];
            // A foundation cannot be selected and an empty pile has nothing to move, so neither
            // can be a source.
            if (from.group == Foundation || !hasCards(state, from.group, from.pile)) {
                continue;
            }
            // Moves onto Outer piles are left out: two of them can pass a card to and fro.
            for (std::int32_t target = 1; target < kPlaceCount && !moved; ++target) {
                const PileRef to = placePiles[static_cast<std::size_t>(target)];
                state.selection = from;
                if (to != from && to.group != Outer && isLegalMove(state, to.group, to.pile)) {
                    walkAndAct(source);
                    // The first walk selected the source, so Space on the target now makes the
                    // move.
                    walkAndAct(target);
                    // Ends both loops: the copy no longer matches the game after a move, and the
                    // next round takes a new one.
                    moved = true;
                }
            }
        }
        if (!moved) {
            walkAndAct(kDeckPlace);
        }
        ++rounds;
        // Checked after each round, so a broken state is caught at the move that caused it.
        ASSERT_EQ(findInconsistency(game.state()), "");
    }
    EXPECT_EQ(surface.messages(), std::vector<std::string>{kTextLoss});
    // The loss text is due only when no pass through the deck is left.
    EXPECT_EQ(game.state().passesLeft, 0);
}

}  // namespace
}  // namespace tarvel
