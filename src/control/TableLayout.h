// SPDX-License-Identifier: GPL-3.0-or-later
// Where the piles, the deck and the store lie on the table, and which pile a point hits.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/Table.h"

namespace tarvel {

inline constexpr std::int32_t kCardWidth = 71;
inline constexpr std::int32_t kCardHeight = 96;

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

inline constexpr Point kDeckOrigin{24, 10};

// The whole layout: the counters panel ends at x = 769, the lowest frame at y = 535.
inline constexpr std::int32_t kTableWidth = 770;
inline constexpr std::int32_t kTableHeight = 536;

// The table grown or shrunk uniformly to fill an area: a point (x, y) of the table lies at
// (left + x * scale, top + y * scale) of the area. The default is the table as it is, at the
// area's top left.
struct TableFit {
    double scale = 1.0;
    double left = 0.0;
    double top = 0.0;

    friend bool operator==(const TableFit&, const TableFit&) = default;
};

// The smallest scale the table is drawn at: its cards still show their indices.
inline constexpr double kMinimumTableScale = 0.5;

// The largest table that fits an area of that size, centred in it, never below the smallest
// scale.
TableFit fitTable(double width, double height);

// The table's pixel nearest to a point of the area, in the coordinates the table's hit tests
// take; at the default fit the point itself, rounded.
Point tablePoint(const TableFit& fit, double x, double y);

struct HitRow {
    Point origin;
    PileRef pile;
};

// The 18 pile rectangles in the order a click searches them.
inline constexpr std::array<HitRow, 18> hitTable{{
    {{314, 232}, {Inner, 0}},
    {{402, 288}, {Inner, 1}},
    {{314, 334}, {Inner, 2}},
    {{226, 288}, {Inner, 3}},
    {{314, 128}, {Outer, 0}},
    {{490, 288}, {Outer, 1}},
    {{314, 438}, {Outer, 2}},
    {{138, 288}, {Outer, 3}},
    {{226, 184}, {Foundation, 0}},
    {{402, 184}, {Foundation, 1}},
    {{402, 400}, {Foundation, 2}},
    {{226, 400}, {Foundation, 3}},
    {{105, 10}, {Row, 0}},
    {{186, 10}, {Row, 1}},
    {{267, 10}, {Row, 2}},
    {{348, 10}, {Row, 3}},
    {{429, 10}, {Row, 4}},
    {{24, 126}, {Store, 0}},
}};

inline constexpr std::int32_t kPlaceCount = 19;
inline constexpr std::int32_t kDeckPlace = 0;

// The places of the table, numbered as the help lists them: the deck (which is no pile, so
// kNoPile stands for it), the five Row piles, the store, the four inner and the four outer
// piles of the cross, and the four foundations. The keyboard cursor stands on one of them.
inline constexpr std::array<PileRef, kPlaceCount> placePiles{{
    kNoPile,         {Row, 0},        {Row, 1},        {Row, 2},        {Row, 3},
    {Row, 4},        {Store, 0},      {Inner, 0},      {Inner, 1},      {Inner, 2},
    {Inner, 3},      {Outer, 0},      {Outer, 1},      {Outer, 2},      {Outer, 3},
    {Foundation, 0}, {Foundation, 1}, {Foundation, 2}, {Foundation, 3},
}};

// The top-left corner of a pile's picture, or none for a pair that names no pile of the table.
std::optional<Point> pileOrigin(PileRef pile);

// Strictly inside a picture: its left column and top row miss, its right column and bottom
// row hit.
bool insidePicture(Point origin, std::int32_t x, std::int32_t y);

// The top-left corner of a place's picture; the deck for a number out of range.
Point placeOrigin(std::int32_t place);
// The middle of a place's picture: a click there lands on the place.
Point placeCentre(std::int32_t place);
// The place of a pile, or -1 for a pair that names no pile of the table.
std::int32_t placeOf(PileRef pile);

bool inDeck(std::int32_t x, std::int32_t y);

// The pile under a point, or (-1, -1).
PileRef hitTest(std::int32_t x, std::int32_t y);

}  // namespace tarvel
