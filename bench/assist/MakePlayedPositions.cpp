// SPDX-License-Identifier: GPL-3.0-or-later
// make_played_positions FIRST LAST: positions of random legal play, one from each deal of the
// seeds FIRST to LAST, as bench_assist reads them (tools/solve/PlayedGames.h).
#include <cstdint>
#include <iostream>
#include <random>
#include <string>

#include "tools/solve/PlayedGames.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: make_played_positions FIRST LAST\n";
        return 2;
    }
    const auto first = static_cast<std::uint32_t>(std::stoul(argv[1]));
    const auto last = static_cast<std::uint32_t>(std::stoul(argv[2]));
    // A fixed seed: the same file every time. A game of random play lasts some 130 to 190
    // steps, two thirds of them clicks on the deck, until no step is left (or for ever, a card
    // passed to and fro between two outer arms: such a game is cut); each position is drawn
    // evenly from the whole of its game.
    constexpr int kLongestGame = 400;
    std::mt19937 random(20270101);
    std::cout << "# Positions of random legal play: a deal's seed, then the steps taken from it\n"
                 "# (d: the deck; GP-GP: a move, the group and pile of its source and target).\n"
                 "# Made by make_played_positions "
              << first << ' ' << last << ".\n";
    for (std::uint32_t seed = first; seed <= last; ++seed) {
        tarvel::PlayedGame game = tarvel::playAtRandom(seed, kLongestGame, random);
        game.steps.resize(std::uniform_int_distribution<std::size_t>(0, game.steps.size())(random));
        std::cout << tarvel::playedGameLine(game) << '\n';
    }
    return 0;
}
