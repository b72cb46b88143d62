/*
 * Checks the random sources behind platform::currentRandom: a seeded generator with repeatable
 * output, and a scripted one that hands out listed values and records what was asked. Both draw
 * through range(min, max), which includes both ends. A ScopedRandom swaps the current source for
 * its lifetime.
 */
#include "platform/random/Random.h"

#include <array>
#include <climits>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::ScriptedRandom;
using platform::SeededRandom;

// The standard fixes mt19937_64's output: with its default seed 5489 the first value is 14514284786278117030.
// Over the full int span no draw is rejected, so the answer is INT_MIN + that value mod 2^32.
TEST(SeededRandomTest, KnownAnswerFromTheStandardGenerator) {
    SeededRandom random(5489);
    EXPECT_EQ(random.range(INT_MIN, INT_MAX), 1995878054);
}

TEST(SeededRandomTest, SameSeedSameSequenceOtherSeedOtherSequence) {
    SeededRandom a(42), b(42), c(43);
    std::vector<int> first, second, third;
    for (int i = 0; i < 100; ++i) {
        first.push_back(a.range(1, 10000));
        second.push_back(b.range(1, 10000));
        third.push_back(c.range(1, 10000));
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, third);
}

TEST(SeededRandomTest, BothEndsAreDrawnAndEveryValueEquallyOften) {
    SeededRandom random(7);
    std::array<int, 3> counts{};
    for (int i = 0; i < 30000; ++i) {
        const int v = random.range(-1, 1);
        // These checks stop the test before a stray value could index outside counts; v + 1 maps
        // -1, 0, 1 to slots 0, 1, 2.
        ASSERT_GE(v, -1);
        ASSERT_LE(v, 1);
        ++counts[static_cast<size_t>(v + 1)];
    }
    // About 10000 draws are expected per value with a standard deviation near 82, so a margin of
    // 500 is wide.
    for (int count : counts) {
        EXPECT_GT(count, 9500);
        EXPECT_LT(count, 10500);
    }
    for (int i = 0; i < 1000; ++i) {
        const int v = random.range(1, 10000);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 10000);
    }
}

TEST(SeededRandomTest, EmptyOrSingleRangesGiveTheirMinimum) {
    SeededRandom random(1);
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(1, 0), 1);
    EXPECT_EQ(random.range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(ScriptedRandomTest, ReplaysValuesAndRecordsEveryRequest) {
    ScriptedRandom random{3, 10000};
    random.push(0);
    EXPECT_EQ(random.range(1, 5), 3);
    EXPECT_EQ(random.range(1, 10000), 10000);
    EXPECT_EQ(random.range(0, -1), 0);
    EXPECT_EQ(random.draws(), (std::vector<ScriptedRandom::Draw>{{1, 5}, {1, 10000}, {0, -1}}));
    EXPECT_EQ(random.pending(), 0u);
}

TEST(ScriptedRandomTest, MisScriptedDrawsFailLoudly) {
    // The refused draw uses up the 11, so the second call finds the script empty. Both requests
    // are still recorded.
    ScriptedRandom random{11};
    EXPECT_THROW(random.range(1, 10), std::logic_error);  // outside the range asked for
    EXPECT_THROW(random.range(1, 10), std::logic_error);  // nothing left
    EXPECT_EQ(random.draws().size(), 2u);
}

TEST(CurrentRandomTest, ScopedSourceIsUsedThenTheEarlierOneComesBack) {
    platform::seedCurrentRandom(99);
    SeededRandom reference(99);
    EXPECT_EQ(platform::currentRandom().range(1, 1000000), reference.range(1, 1000000));
    {
        // Declared before scope and so destroyed after it: the source must outlive its time as the
        // current one.
        ScriptedRandom scripted{4};
        platform::ScopedRandom scope(scripted);
        EXPECT_EQ(platform::currentRandom().range(1, 6), 4);
        EXPECT_EQ(scripted.draws().size(), 1u);
    }
    // The scripted draw did not advance the seeded source, so this is the second draw for both
    // generators.
    EXPECT_EQ(platform::currentRandom().range(1, 1000000), reference.range(1, 1000000));
}

}  // namespace
