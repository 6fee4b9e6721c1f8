// SPDX-License-Identifier: GPL-3.0-or-later
// Which picture each place of the table shows, and that every number has its picture.
#include "ui/art/PictureNumbers.h"

#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>

#include "control/EventRecorder.h"
#include "model/Cardunit.h"
#include "model/Table.h"

namespace tarvel {
namespace {

// The resources hold a picture for every number and nothing else: what the build compiles in,
// what the art generator writes and what the code counts agree.
TEST(PictureNumbers, TheResourcesHoldOnePicturePerNumber) {
    QStringList expected;
    for (std::int32_t picture = 0; picture < kPictureCount; ++picture) {
        expected.append(QStringLiteral("%1.svg").arg(picture, 2, 10, QLatin1Char('0')));
    }
    EXPECT_EQ(QDir(QStringLiteral(":/cards")).entryList(QDir::Files, QDir::Name), expected);
}

// The faces of the 52 cards, the two markers and the 25 backs share out the pictures: each
// picture stands for one of them.
TEST(PictureNumbers, FacesMarkersAndBacksEachHaveAPictureOfTheirOwn) {
    std::map<std::int32_t, std::string> owner;
    const auto claim = [&owner](std::int32_t picture, const std::string& what) {
        EXPECT_TRUE(isPicture(picture)) << what;
        const auto [where, fresh] = owner.emplace(picture, what);
        EXPECT_TRUE(fresh) << what << " and " << where->second << " share " << picture;
    };
    for (std::int32_t suit = 0; suit < kSuits; ++suit) {
        for (std::int32_t rank = kAce; rank <= kKing; ++rank) {
            claim(faceImage(Card(suit, rank)),
                  "face " + std::to_string(suit) + "/" + std::to_string(rank));
        }
    }
    claim(kEmptyPileImage, "empty pile");
    claim(kEmptyDeckImage, "empty deck");
    for (std::int32_t skin = 1; skin <= kBackCount; ++skin) {
        claim(backImage(skin), "back " + std::to_string(skin));
    }
    EXPECT_EQ(owner.size(), static_cast<std::size_t>(kPictureCount));
}

// A hand-edited skin outside the backs shows the empty-deck marker, never a face, and the
// arithmetic stays in range at the extremes.
TEST(PictureNumbers, ASkinOutsideTheBacksShowsTheEmptyDeckMarker) {
    for (const std::int32_t skin : {0, 26, -1, -5, -53, -60, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(backImage(skin), kEmptyDeckImage) << skin;
    }
}

TEST(PictureNumbers, PileShowsItsTopCardThenTheEmptyMarker) {
    GameState state;
    EventRecorder messages;
    const Card queen(2, 11);
    pushCard(state, Store, 0, queen);
    EXPECT_EQ(topImageIndex(state, Store, 0), faceImage(queen));
    topCard(state, Store, 0, false, messages);
    EXPECT_EQ(topImageIndex(state, Store, 0), kEmptyPileImage);
    EXPECT_TRUE(messages.messages().empty());
}

}  // namespace
}  // namespace tarvel
