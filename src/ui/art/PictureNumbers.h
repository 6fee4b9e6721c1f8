// SPDX-License-Identifier: GPL-3.0-or-later
// Which card picture stands for what: empty places, the backs, and the size of the set.
#pragma once

#include <cstdint>

#include "model/Cardunit.h"
#include "model/Table.h"

namespace tarvel {

// Pictures 0..51 are the faces (faceImage), then the two markers, then backs 1..25.
inline constexpr std::int32_t kPictureCount = 79;
inline constexpr std::int32_t kEmptyDeckImage = 53;
inline constexpr std::int32_t kBackCount = 25;

inline constexpr bool isBack(std::int32_t skin) {
    return skin >= 1 && skin <= kBackCount;
}
// A skin outside 1..25 (only a hand-edited settings file has one) draws the empty-deck
// marker: a visible "no card here", never a face.
inline constexpr std::int32_t backImage(std::int32_t skin) {
    return isBack(skin) ? kEmptyDeckImage + skin : kEmptyDeckImage;
}
inline constexpr bool isPicture(std::int32_t picture) {
    return picture >= 0 && picture < kPictureCount;
}

static_assert(kEmptyPileImage == kFaces, "the empty-pile marker follows the faces");
static_assert(backImage(kBackCount) == kPictureCount - 1, "the last back ends the set");

}  // namespace tarvel
