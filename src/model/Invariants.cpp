// SPDX-License-Identifier: GPL-3.0-or-later
// The invariant checker used by the tests and the replay tool.
#include "model/Invariants.h"

#include <array>

namespace tarvel {

namespace {

// Each group has five piles in storage, but the table uses one Store pile, five Row piles and four
// in each other group. Inner 4, for example, must stay empty.
bool isTablePile(std::int32_t group, std::int32_t pile) {
    switch (group) {
        case Store:
            return pile == 0;
        case Row:
            return pile < kRowPiles;
        default:
            return pile < kArms;
    }
}

std::string pileName(std::int32_t group, std::int32_t pile) {
    return "pile " + std::to_string(group) + " " + std::to_string(pile);
}

std::string checkPileShape(const GameState& state, std::int32_t group, std::int32_t pile) {
    const Pile& cards = pileOf(state, group, pile);
    const std::int32_t size = pileSize(state, group, pile);
    // The size counts present slots wherever they lie, so a gap shows up within the first that
    // many. With cards in slots 0 and 2 the size is 2, and slot 1 is reported.
    for (std::int32_t i = 0; i < size; ++i) {
        if (!cards[static_cast<std::size_t>(i)].present) {
            return pileName(group, pile) + " has a gap at slot " + std::to_string(i);
        }
    }
    if (size > 0 && !isTablePile(group, pile)) {
        return pileName(group, pile) + " is outside the table but holds cards";
    }
    // Inner pile 2 is checked against entry 6, Outer pile 2 against entry 2. Foundation, Store and
    // Row piles give kNone and have no counter to compare.
    const std::int32_t counter = crossCountIndex(group, pile);
    if (counter != kNone && state.crossCounts[static_cast<std::size_t>(counter)] != size) {
        return "counter " + std::to_string(counter) + " reads " +
               std::to_string(state.crossCounts[static_cast<std::size_t>(counter)]) + " but " +
               pileName(group, pile) + " holds " + std::to_string(size);
    }
    return {};
}

}  // namespace

std::string findInconsistency(const GameState& state) {
    std::array<int, kFaces> faceCounts{};
    auto count = [&faceCounts](const Card& card) {
        // A slot keeps its suit and rank after its card has left, so counting absent slots would
        // count moved cards again.
        if (card.present) {
            ++faceCounts[static_cast<std::size_t>(faceImage(card))];
        }
    };
    for (const Card& slot : state.deck.slots) {
        count(slot);
    }
    for (std::int32_t group = 0; group < kGroups; ++group) {
        for (std::int32_t pile = 0; pile < kPilesPerGroup; ++pile) {
            // The first problem found ends the check, so a shape error is reported ahead of any
            // wrong face count it may have caused.
            if (std::string problem = checkPileShape(state, group, pile); !problem.empty()) {
                return problem;
            }
            for (const Card& slot : pileOf(state, group, pile)) {
                count(slot);
            }
        }
    }
    for (std::int32_t face = 0; face < kFaces; ++face) {
        // Two packs give two of each face. A higher count means a card was duplicated, a lower one
        // that a card was lost.
        if (faceCounts[static_cast<std::size_t>(face)] != 2) {
            return "face " + std::to_string(face) + " is in play " +
                   std::to_string(faceCounts[static_cast<std::size_t>(face)]) + " times";
        }
    }
    return {};
}

}  // namespace tarvel
