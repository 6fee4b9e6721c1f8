// SPDX-License-Identifier: GPL-3.0-or-later
// Deal numbers read and written, and deals laid by their numbers: the deal that a start with
// the seed and that many New games gives, with the random source going on from there.
#include <gtest/gtest.h>

#include <limits>

#include "ModelFixtures.h"
#include "control/EventRecorder.h"
#include "model/Deal.h"
#include "model/Invariants.h"

namespace tarvel {
namespace {

using Error = DealNumberError;

// Checks deal numbers as text and the tables they stand for. The text tests read and write a seed
// with an optional count of New games; the others compare a table laid straight from a number with
// one reached by dealing again and again. The random source is shared by the whole program, so the
// tests seed it, save its state and compare it at set moments, and the order of those calls
// matters.
struct ReadingCase {
    const char* text;
    // Empty when the text is refused; in the table below a number is present exactly where the
    // error is None.
    std::optional<DealNumber> number;
    Error error;
};

// Leading zeros stay decimal: 007/010 is seed 7 with 10 New games, not 8. Signs, spaces, a missing
// part and digits outside ASCII give NotANumber, while a well-formed number past its limit gets
// the error of its own part. The limits are 4294967295 for the seed and 2147483647 for the count;
// 4294967296 would wrap to 0 in 32 bits, so it must be refused and not cut down.
TEST(DealNumber, ReadsNOrNSlashKAndNothingElse) {
    const ReadingCase cases[] = {
        {"0", DealNumber(0, 0), Error::None},
        {"0/0", DealNumber(0, 0), Error::None},
        {"1767225600/3", DealNumber(1767225600, 3), Error::None},
        {"4294967295/2147483647", DealNumber(4294967295U, 2147483647U), Error::None},
        {"007/010", DealNumber(7, 10), Error::None},
        {"", std::nullopt, Error::NotANumber},
        {"abc", std::nullopt, Error::NotANumber},
        {"12a", std::nullopt, Error::NotANumber},
        {"-1", std::nullopt, Error::NotANumber},
        {"+5", std::nullopt, Error::NotANumber},
        {"12/-3", std::nullopt, Error::NotANumber},
        {"12/", std::nullopt, Error::NotANumber},
        {"/3", std::nullopt, Error::NotANumber},
        {"/", std::nullopt, Error::NotANumber},
        {" 12", std::nullopt, Error::NotANumber},
        {"12 ", std::nullopt, Error::NotANumber},
        {"12 / 3", std::nullopt, Error::NotANumber},
        {"12/3/4", std::nullopt, Error::NotANumber},
        {"1e5", std::nullopt, Error::NotANumber},
        {"0x10", std::nullopt, Error::NotANumber},
        {"12.5", std::nullopt, Error::NotANumber},
        {"3-7", std::nullopt, Error::NotANumber},
        {"\u0661\u0662", std::nullopt, Error::NotANumber},
        {"\uff11\uff12", std::nullopt, Error::NotANumber},
        {"4294967296", std::nullopt, Error::SeedTooLarge},
        {"12345678901234567890", std::nullopt, Error::SeedTooLarge},
        {"99999999999999999999999/1", std::nullopt, Error::SeedTooLarge},
        {"5/2147483648", std::nullopt, Error::TooManyNewGames},
        {"5/4294967296", std::nullopt, Error::TooManyNewGames},
        {"5/99999999999999999999", std::nullopt, Error::TooManyNewGames},
    };
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(c.text);
        const DealNumberReading reading = readDealNumber(c.text);
        EXPECT_EQ(reading.number, c.number);
        EXPECT_EQ(reading.error, c.error);
    }
}

// A count of zero is left out, so 0/0 can be read but is written as 0.
TEST(DealNumber, IsWrittenAsItIsRead) {
    const std::pair<DealNumber, const char*> cases[] = {
        {DealNumber(1767225600, 0), "1767225600"},
        {DealNumber(1767225600, 3), "1767225600/3"},
        {DealNumber(0, 0), "0"},
        {DealNumber(4294967295U, kMostNewGames), "4294967295/2147483647"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(dealNumberText(number), text);
        // An empty reading equals no number, so a text that fails to read back fails here as well.
        EXPECT_EQ(readDealNumber(text).number, number);
    }
}

// The deal as the game reaches it: started with the seed, then New game after New game, each
// shuffling on from the last.
GameState playedTo(DealNumber number, EventRecorder& window) {
    GameState state;
    seedRandom(number.seed);
    newDeal(state, window);
    // The first deal is already made above, so 7/1 deals twice in all.
    for (std::uint32_t game = 0; game < number.newGames; ++game) {
        newDeal(state, window);
    }
    return state;
}

TEST(LayDeal, GivesTheDealThatNewGamesReachAndTheRandomSourceGoesOnFromIt) {
    for (const DealNumber number : {DealNumber(0, 0), DealNumber(7, 1), DealNumber(1767225600, 3),
                                    DealNumber(4294967295U, 40)}) {
        SCOPED_TRACE(dealNumberText(number));
        EventRecorder window;
        GameState played = playedTo(number, window);
        // Saved now, because the next line reseeds the shared source.
        const std::uint64_t randomAfterPlay = randomState();
        seedRandom(12345);
        GameState laid;
        laid.deck.shuffle();
        newDeal(laid, window);  // a table already in play, on another deal
        layDeal(laid, number, window);
        EXPECT_EQ(laid.deal, number);
        EXPECT_EQ(test::positionOf(laid), test::positionOf(played));
        EXPECT_EQ(randomState(), randomAfterPlay);
        EXPECT_EQ(findInconsistency(laid), "");

        // A copy, because dealing on the played table moves the shared source on. Putting the copy
        // back lets the laid table draw the same random numbers for its own next deal.
        const RandomSource sharedAfterTheDeal = gameRandom();
        newDeal(played, window);
        gameRandom() = sharedAfterTheDeal;
        newDeal(laid, window);
        EXPECT_EQ(test::positionOf(laid), test::positionOf(played)) << "the next New game";
        // A New game keeps the seed and adds one to the count: 7/1 becomes 7/2.
        EXPECT_EQ(laid.deal, DealNumber(number.seed, number.newGames + 1));
        EXPECT_TRUE(window.events.empty());
    }
}

TEST(LayDeal, ShufflesRunInPartsAndTouchNothingUntilTheDealIsLaid) {
    const DealNumber number(99, 24);
    DealShuffle inParts(number);
    seedRandom(5);
    const std::uint64_t before = randomState();
    // 24 New games and the first deal make 25 shuffles. Running 10 leaves 15 and running 14 more
    // leaves 1; the next run asks for 10, does the one left and returns true.
    EXPECT_EQ(inParts.left(), 25U);
    EXPECT_FALSE(inParts.run(10));
    EXPECT_EQ(inParts.left(), 15U);
    EXPECT_FALSE(inParts.run(14));
    EXPECT_TRUE(inParts.run(10));
    EXPECT_EQ(inParts.left(), 0U);
    EXPECT_TRUE(inParts.run(10)) << "nothing is left to run";
    // The shuffles must not draw from the shared source. This has to be checked before playedTo
    // below, which reseeds it.
    EXPECT_EQ(randomState(), before);

    EventRecorder window;
    GameState state;
    layDeal(state, inParts, window);
    EXPECT_EQ(test::positionOf(state), test::positionOf(playedTo(number, window)));
}

TEST(DealAgain, LaysTheDealOutAsItWasDealtWithoutTouchingTheRandomSource) {
    EventRecorder window;
    GameState state;
    layDeal(state, DealNumber(31, 2), window);
    const test::Position dealt = test::positionOf(state);
    // Deck clicks alone, with no card moved between them, until one pass is left.
    while (state.passesLeft > 1) {
        deckAction(state, window);
    }
    // If the table still stood as dealt, the comparison after dealAgain would prove nothing.
    ASSERT_NE(test::positionOf(state), dealt);
    const std::uint64_t random = randomState();
    dealAgain(state, window);
    EXPECT_EQ(test::positionOf(state), dealt);
    // Dealing again is not a New game, so the count stays at 2.
    EXPECT_EQ(state.deal, DealNumber(31, 2));
    EXPECT_EQ(randomState(), random);
    EXPECT_EQ(findInconsistency(state), "");
}

}  // namespace
}  // namespace tarvel
