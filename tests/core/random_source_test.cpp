#include "core/random_source.h"

#include <gtest/gtest.h>

#include <string>

#include "core/piles.h"
#include "support/fixtures.h"

namespace cw {
namespace {

// The generator is the published SplitMix64; its first outputs from seed 0 are known values.
TEST(RandomSource, FollowsTheReferenceSequence) {
    RandomSource r(0);
    EXPECT_EQ(r.NextBits(), 0xE220A839u);
    EXPECT_EQ(r.NextBits(), 0x6E789E6Au);
    EXPECT_EQ(r.NextBits(), 0x06C45D18u);
}

TEST(RandomSource, ValuesStayBelowOneAndScaleExactly) {
    RandomSource r(12345);
    for (int i = 0; i < 10000; ++i) {
        double v = r.Next();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        // A multiple of 2^-32, so that the shuffle's product is exact.
        double scaled = v * 4294967296.0;
        ASSERT_EQ(scaled, static_cast<double>(static_cast<uint64_t>(scaled)));
    }
    EXPECT_LT(static_cast<double>(LastDealNumber) / 4294967296.0, 1.0);
}

TEST(RandomSource, DealNumbersAreNeverZeroAndRepeatForAFixedSeed) {
    RandomSource a(5), b(5);
    for (int i = 0; i < 1000; ++i) {
        uint32_t n = a.PickDealNumber();
        ASSERT_NE(n, NoDealNumber);
        ASSERT_EQ(n, b.PickDealNumber());
    }
    RandomSource clock = RandomSource::FromClock();
    EXPECT_TRUE(clock.FollowsClock());
    EXPECT_NE(clock.PickDealNumber(), NoDealNumber);
}

TEST(RandomSource, RedealSeedsNeverMeetDealSeeds) {
    EXPECT_EQ(RedealSeed(7, 0), 7u);
    EXPECT_EQ(RedealSeed(7, 1), (1ull << 32) | 7u);
    EXPECT_GT(RedealSeed(1, 1), static_cast<uint64_t>(LastDealNumber));
    EXPECT_NE(RedealSeed(LastDealNumber, 1), RedealSeed(LastDealNumber, 2));
}

// The first cards of the deck for a few deal numbers: these stay the same on every machine.
TEST(RandomSource, DealNumbersGiveTheSameDecksEverywhere) {
    struct Case {
        uint32_t number;
        int total;
        std::string firstCards;
    };
    const Case cases[] = {
        {1, 52, "2D 2C 6H KD 8C 4H JD 8S"},
        {2, 52, "KH 4H QH 10S JH 10H 10D AD"},
        {LastDealNumber, 52, "9S 4S 7D QH 6S 7H AC QD"},
        {1, 104, "7H 6H AH 5D 3S' 4C' 3D' 6C"},
    };
    for (const Case& c : cases) {
        test::TestTable tt;
        tt.random.Seed(c.number);
        tt.table.CardTotal = c.total;
        Shuffle(tt.table);
        std::string first;
        for (int i = 1; i <= 8; ++i)
            first += (i > 1 ? " " : "") + test::CardName(tt.table.Deck[static_cast<size_t>(i)]);
        EXPECT_EQ(first, c.firstCards) << c.number << " of " << c.total;
    }
}

}  // namespace
}  // namespace cw
