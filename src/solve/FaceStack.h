// SPDX-License-Identifier: GPL-3.0-or-later
// A pile as the solver keeps it: its faces bottom up and how many there are, so that its top
// is read without a scan.
#pragma once

#include <array>
#include <cstdint>

#include "model/Cardunit.h"

namespace tarvel {

// The top face of an empty pile.
inline constexpr std::uint8_t kNoFace = 0xFF;

struct FaceStack {
    // Faces as faceImage numbers them: suit * 13 + rank.
    std::array<std::uint8_t, kDeckSize> faces{};
    std::int32_t size = 0;

    bool empty() const { return size == 0; }
    std::uint8_t top() const { return faces[static_cast<std::size_t>(size - 1)]; }
    std::uint8_t topOrNone() const { return empty() ? kNoFace : top(); }
    void push(std::uint8_t face) { faces[static_cast<std::size_t>(size++)] = face; }
    std::uint8_t pop() { return faces[static_cast<std::size_t>(--size)]; }
};

inline std::int32_t suitOf(std::uint8_t face) {
    return face / kRanks;
}
inline std::int32_t rankOf(std::uint8_t face) {
    return face % kRanks;
}
inline std::uint8_t faceOf(std::int32_t suit, std::int32_t rank) {
    return static_cast<std::uint8_t>(suit * kRanks + rank);
}
inline std::uint8_t faceOf(const Card& card) {
    return faceOf(card.suit, card.rank);
}
inline Card cardOf(std::uint8_t face) {
    return Card(suitOf(face), rankOf(face));
}

}  // namespace tarvel
