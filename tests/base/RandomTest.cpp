/*
 * Pins down the random generator: its exact output for a seed, the replay of everything drawn
 * after a global seed, the bounds of its ranges and the evenness of a shuffle. Seeds are fixed
 * throughout, so the statistical check gives the same counts on each run.
 */
#include <limits>
#include <map>

#include <gtest/gtest.h>

#include "base/Guid.h"
#include "base/Random.h"

namespace {

TEST(Random, ASeedGivesAFixedSequence) {
    Random random(1234567);
    EXPECT_EQ(random.NextBits(), 6457827717110365317u);
    EXPECT_EQ(random.NextBits(), 3203168211198807973u);
}

TEST(Random, SeedReplaysEveryGenerator) {
    const auto run = [](int seed) {
        Random::Seed(seed);
        return std::tuple(Random::Shared().NextBits(), Random().NextBits(), Guid::NewGuid());
    };
    EXPECT_EQ(run(1), run(1));
    EXPECT_NE(run(1), run(2));
    EXPECT_NE(Guid::NewGuid(), Guid::NewGuid());
}

TEST(Random, RangesExcludeTheirTop) {
    using Limits = std::numeric_limits<int>;
    Random random(0);
    // Scripted values replace the draws, as fractions of the range: 0 gives the bottom, -3, and 1
    // gives the highest permitted result, 2 for -3 to 3. The five values serve the next five
    // calls.
    random.Script({0, 1, 1, 1, 1});
    EXPECT_EQ(random.Range(-3, 3), -3);
    EXPECT_EQ(random.Range(-3, 3), 2);
    EXPECT_EQ(random.Range(Limits::min(), Limits::max()), Limits::max() - 1);
    EXPECT_LT(random.Range(1.0f, 2.0f), 2.0f);
    EXPECT_LT(random.Value(), 1.0f);
    // An empty range yields its lower bound.
    EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(Random, ShuffleFavoursNoOrder) {
    Random random(1);
    std::map<std::string, int> counts;
    for (int i = 0; i < 6000; ++i) {
        std::string order = "abc";
        Shuffle(order, random);
        ++counts[order];
    }
    EXPECT_EQ(counts.size(), 6u);
    // Three letters have 6 orders, so 6000 shuffles should give about 1000 each. The standard
    // deviation is about 29, which makes 90 roughly three of them.
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, 1000, 90) << order;
}

}  // namespace
