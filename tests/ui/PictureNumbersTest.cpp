// SPDX-License-Identifier: GPL-3.0-or-later
// Which picture each place of the table shows.
#include "ui/art/PictureNumbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "control/EventRecorder.h"
#include "model/Cardunit.h"
#include "model/Table.h"

namespace tarvel {
namespace {

struct FaceCase {
    std::int32_t suit;
    std::int32_t rank;
    std::int32_t picture;
};

TEST(PictureNumbers, FacesFollowSuitThenRank) {
    const FaceCase cases[] = {
        {0, kAce, 0},   {1, kAce, 13}, {2, kAce, 26},  {3, kAce, 39},
        {3, kKing, 51}, {2, 11, 37},   {0, kKing, 12}, {1, 9, 22},
    };
    for (const FaceCase& c : cases) {
        EXPECT_EQ(faceImage(Card(c.suit, c.rank)), c.picture)
            << "suit " << c.suit << " rank " << c.rank;
    }
}

TEST(PictureNumbers, MarkersAndBacks) {
    EXPECT_EQ(emptyPileImage(), 52);
    EXPECT_EQ(emptyDeckImage(), 53);
    EXPECT_EQ(backImage(1), 54);
    EXPECT_EQ(backImage(12), 65);  // the first-run back
    EXPECT_EQ(backImage(25), 78);
    // Every back is a picture of the set, and none of them is a face or a marker.
    for (std::int32_t skin = 1; skin <= kBackCount; ++skin) {
        EXPECT_TRUE(isPicture(backImage(skin))) << skin;
        EXPECT_GT(backImage(skin), emptyDeckImage()) << skin;
    }
    // A hand-edited skin outside the backs shows the empty-deck marker, never a face, and
    // the arithmetic stays in range at the extremes.
    for (const std::int32_t skin : {0, 26, -1, -5, -53, -60, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(backImage(skin), emptyDeckImage()) << skin;
    }
    EXPECT_TRUE(isPicture(0));
    EXPECT_TRUE(isPicture(78));
    EXPECT_FALSE(isPicture(79));
    EXPECT_FALSE(isPicture(-1));
}

TEST(PictureNumbers, PileShowsItsTopCardThenTheEmptyMarker) {
    GameState state;
    EventRecorder messages;
    pushCard(state, Store, 0, Card(2, 11));  // the hearts Queen
    EXPECT_EQ(topImageIndex(state, Store, 0), 37);
    topCard(state, Store, 0, false, messages);
    EXPECT_EQ(topImageIndex(state, Store, 0), emptyPileImage());
    EXPECT_TRUE(messages.messages().empty());
}

}  // namespace
}  // namespace tarvel
