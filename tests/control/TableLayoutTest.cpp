// SPDX-License-Identifier: GPL-3.0-or-later
// Pile positions, frame keys, the strict hit-test rectangles, and the table fitted to an area.
#include <gtest/gtest.h>

#include "control/TableLayout.h"

namespace tarvel {
namespace {

// Pins the geometry that turns a click into a pile and a pile into its drawing position. The hit
// tests exclude a picture's left column and top row but include the column and row one card size
// further on, so an origin itself never hits its own pile. The deck follows the same edge rule
// through a separate function, and the pile lookup does not report it. The remaining tests check
// that no two pile rectangles overlap and that unknown piles have no origin.
struct HitCase {
    std::int32_t x;
    std::int32_t y;
    PileRef expected;
};

TEST(HitTest, PictureEdgesFollowTheStrictRule) {
    const PileRef inner0{Inner, 0};
    const HitCase cases[] = {
        // Inner pile 0 at (314, 232): its left column and top row miss, its right column
        // (384) and bottom row (327) hit.
        {314, 280, kNoPile},
        {315, 280, inner0},
        {384, 280, inner0},
        {385, 280, kNoPile},
        {350, 232, kNoPile},
        {350, 233, inner0},
        {350, 327, inner0},
        {350, 328, kNoPile},
        {105 + 81 * 3 + 1, 11, {Row, 3}},
        {429 + 70, 10 + 95, {Row, 4}},
        {25, 127, {Store, 0}},
        {403, 401, {Foundation, 2}},
        {491, 289, {Outer, 1}},
        {139, 383, {Outer, 3}},
        {-5, -5, kNoPile},
        {700, 500, kNoPile},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(hitTest(c.x, c.y), c.expected);
    }
}

TEST(HitTest, DeckRectangleFollowsTheSameRule) {
    const struct {
        std::int32_t x;
        std::int32_t y;
        bool inside;
    } cases[] = {
        {24, 50, false}, {25, 50, true}, {94, 50, true},  {95, 50, false},
        {50, 10, false}, {50, 11, true}, {50, 105, true}, {50, 106, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(inDeck(c.x, c.y), c.inside);
        EXPECT_EQ(hitTest(c.x, c.y), kNoPile) << "the deck is no pile";
    }
}

TEST(HitTest, NoTwoPileRectanglesOverlap) {
    for (std::size_t a = 0; a < hitTable.size(); ++a) {
        for (std::size_t b = a + 1; b < hitTable.size(); ++b) {
            const Point pa = hitTable[a].origin;
            const Point pb = hitTable[b].origin;
            // Sharing an edge counts as apart. A pile at x hits from x + 1 to x + kCardWidth, so a
            // neighbour starting at x + kCardWidth first hits one pixel later and no click can
            // belong to both.
            const bool apart = pa.x + kCardWidth <= pb.x || pb.x + kCardWidth <= pa.x ||
                               pa.y + kCardHeight <= pb.y || pb.y + kCardHeight <= pa.y;
            EXPECT_TRUE(apart) << a << " and " << b;
        }
    }
}

// An origin is the corner where the picture is drawn, one pixel up and left of the first point
// that hits: the Store is at 24, 126 and answers from 25, 127. A pile number past the end of its
// group gives no value, so callers must check before using the result.
TEST(PileOrigin, PlacesEveryPileOfTheTable) {
    const struct {
        PileRef pile;
        std::optional<Point> origin;
    } cases[] = {
        {{Inner, 0}, Point{314, 232}},
        {{Inner, 3}, Point{226, 288}},
        {{Foundation, 2}, Point{402, 400}},
        {{Outer, 2}, Point{314, 438}},
        {{Store, 0}, Point{24, 126}},
        {{Row, 3}, Point{348, 10}},
        {kNoPile, std::nullopt},
        {{Inner, 4}, std::nullopt},
        {{Store, 1}, std::nullopt},
        {{-1, 0}, std::nullopt},
        // pairs whose numbers, run together as text, would read as a pile's: 0 12 as 1 2
        {{Inner, 12}, std::nullopt},
        {{0, 44}, std::nullopt},
        {{-1, 10}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pile.group << " " << c.pile.pile);
        EXPECT_EQ(pileOrigin(c.pile), c.origin);
    }
}

TEST(FitTable, TheLargestUniformScaleThatFitsCentredInTheArea) {
    const struct {
        double width;
        double height;
        TableFit fit;
    } cases[] = {
        {770, 536, {1.0, 0, 0}},         // the table as it is
        {1925, 1340, {2.5, 0, 0}},       // two and a half times
        {1540, 536, {1.0, 385, 0}},      // wider: green left and right
        {770, 1072, {1.0, 0, 268}},      // taller: green above and below
        {1155, 1000, {1.5, 0, 98}},      // the width decides
        {385, 268, {0.5, 0, 0}},         // the smallest scale
        {100, 100, {0.5, -142.5, -84}},  // an area below it: the table is cut, still centred
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(fitTable(c.width, c.height), c.fit);
    }
}

// A point of the area goes back to the table's pixel under it, the way a click reaches the hit
// tests; the table as it is takes the point rounded, as the window always did.
TEST(FitTable, APointGoesBackToTheTablePixelUnderIt) {
    const struct {
        TableFit fit;
        double x;
        double y;
        Point table;
    } cases[] = {
        {{}, 350, 280, {350, 280}},
        {{}, 314.5, 232.49, {315, 232}},
        {{2.5, 0, 0}, 2.5 * 315, 2.5 * 233, {315, 233}},
        {{2.5, 0, 0}, 2.5 * 314 + 1.2, 2.5 * 232 + 1.3, {314, 233}},
        {{1.0, 385, 0}, 385 + 25, 127, {25, 127}},
        {{1.5, 0, 98}, 1.5 * 403, 98 + 1.5 * 401, {403, 401}},
        {{1.5, 0, 98}, 10, 20, {7, -52}},  // in the green above the table
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " at scale " << c.fit.scale);
        EXPECT_EQ(tablePoint(c.fit, c.x, c.y), c.table);
    }
}

}  // namespace
}  // namespace tarvel
