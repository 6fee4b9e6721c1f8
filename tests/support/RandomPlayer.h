// SPDX-License-Identifier: GPL-3.0-or-later
// A random player for long walks through the game: clicks of all three buttons over the whole
// client area, aimed at the piles and the deck or anywhere, reproducible from its seed.
#pragma once

#include <cstdint>
#include <random>

#include "control/TableController.h"
#include "control/TableLayout.h"

namespace tarvel::test {

class RandomPlayer {
public:
    explicit RandomPlayer(std::uint32_t seed) : random_(seed) {}

    // Aimed clicks reach deep into a game (gathers, the last pass); the rest land anywhere
    // in the client area, edges and gaps included.
    void click(TableController& controller) {
        std::int32_t x = 0;
        std::int32_t y = 0;
        const int aim = pick(0, 29);
        if (aim < static_cast<int>(hitTable.size())) {
            const Point origin = hitTable[static_cast<std::size_t>(aim)].origin;
            x = origin.x + pick(0, kCardWidth);
            y = origin.y + pick(0, kCardHeight);
        } else if (aim < 26) {
            x = kDeckOrigin.x + pick(0, kCardWidth);
            y = kDeckOrigin.y + pick(0, kCardHeight);
        } else {
            x = pick(-2, 800);
            y = pick(-2, 560);
        }
        const int button = pick(0, 9);
        controller.pointerReleased(button < 6   ? MouseButton::Left
                                   : button < 8 ? MouseButton::Middle
                                                : MouseButton::Right,
                                   x, y);
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

private:
    std::mt19937 random_;
};

}  // namespace tarvel::test
