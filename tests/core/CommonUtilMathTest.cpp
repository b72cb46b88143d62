/*
 * Checks scaling of big integers by a float rate, random draws, weighted picks and the JSON text
 * helpers. Exact random results come from a scripted source that hands out listed values and
 * records the ranges asked for; a seeded source is used where only the proportions matter. Log
 * output is captured where a failure or a clamp has to be reported, so both the result and its
 * message are checked.
 */
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/CommonUtil.h"
#include "masterdata/IdValuePair.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

namespace {

using Draw = platform::ScriptedRandom::Draw;

struct MultCase {
    const char* value;
    float rate;
    const char* expected;
};

TEST(CommonUtilMathTest, EnhanceMultUsesASinglePrecisionFactor) {
    // The rate becomes a whole factor of 100000ths, and the product is divided by 100000 again.
    // For 7 at 1.5 that is 7 * 150000 = 1050000, then 10.5, cut to 10. 0.7f is stored slightly
    // below 0.7, but its float product with 100000 rounds to 70000.
    const std::vector<MultCase> cases = {
        {"7", 1.5f, "10"},
        {"3", 0.5f, "1"},
        {"100000", 0.7f, "70000"},    // a double factor would give 69999
        {"100000", 1.3f, "129999"},   // 1.3f * 100000 is 129999.99 in float
        {"100000", 0.01f, "1000"},    // a double factor would give 999
        {"-7", 1.5f, "-10"},          // truncation toward zero
        {"7", -1.5f, "-10"},
        {"123", 0.0f, "0"},
        {"1000000000000000000000000000000000000000000000000000000000000", 0.7f,
         "700000000000000000000000000000000000000000000000000000000000"},
        {"1", 70368744177664.0f, "70368744177664"},  // 2^46: the factor 7.04e18 still fits 64 bits
    };
    for (const MultCase& c : cases)
        EXPECT_EQ(CommonUtil::EnhanceMult(BigInteger::parse(c.value), c.rate).toString(), c.expected)
            << c.value << " x " << c.rate;
}

TEST(CommonUtilMathTest, EnhanceMultClampsFactorsBeyondSixtyFourBitsAndRefusesNaN) {
    struct Clamped {
        const char* value;
        float rate;
        const char* expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // The clamped factor is multiplied in before the division. For -3 that gives -276701161105643;
    // dividing first and then tripling would end in 641.
    const std::vector<Clamped> cases = {
        {"1", 140737488355328.0f /* 2^47: the factor is 1.4e19 */, "92233720368547"},  // (2^63 - 1) / 10^5
        {"1", -1.0e14f, "-92233720368547"},                                             // -2^63 / 10^5
        {"-3", inf, "-276701161105643"},
        {"1000000000000000000000000000000", inf, "92233720368547758070000000000000000000000000"},
        {"0", -inf, "0"},
    };
    for (const Clamped& c : cases) {
        // A new capture for each row makes the count of one line hold per row instead of adding up
        // over the table.
        platform::LogCapture log;
        EXPECT_EQ(CommonUtil::EnhanceMult(BigInteger::parse(c.value), c.rate).toString(), c.expected)
            << c.value << " x " << c.rate;
        const auto lines = log.lines();
        ASSERT_EQ(lines.size(), 1u) << c.rate;
        EXPECT_EQ(lines[0].level, platform::LogLevel::Error);
        EXPECT_THAT(lines[0].text, testing::HasSubstr("clamped to"));
    }
    platform::LogCapture log;
    EXPECT_THROW(CommonUtil::EnhanceMult(BigInteger(1), std::numeric_limits<float>::quiet_NaN()), std::domain_error);
    EXPECT_EQ(CommonUtil::EnhanceMult(BigInteger(1), 70368744177664.0f).toString(), "70368744177664");  // in range
    EXPECT_TRUE(log.lines().empty());
}

TEST(CommonUtilMathTest, UniformDrawsAskForInclusiveRanges) {
    platform::ScriptedRandom script{9, 10000, 1};
    // Declared after the source it refers to, so it is destroyed first.
    platform::ScopedRandom scoped(script);
    EXPECT_EQ(CommonUtil::Random(3, 9), 9);
    EXPECT_EQ(CommonUtil::Random(), 10000);
    EXPECT_EQ(CommonUtil::Random(), 1);
    EXPECT_EQ(script.draws(), (std::vector<Draw>{{3, 9}, {1, 10000}, {1, 10000}}));
}

TEST(CommonUtilMathTest, WeightedPickWalksRunningTotals) {
    // The running totals are 5, 5 and 10. Draws 1 to 5 fall to id 11 and draws 6 to 10 to id 33,
    // so the scripted values test both edges of each range.
    const std::vector<IdValuePair> pool = {IdValuePair::Create(11, 5), IdValuePair::Create(22, 0),
                                           IdValuePair::Create(33, 5)};
    platform::ScriptedRandom script{1, 5, 6, 10};
    platform::ScopedRandom scoped(script);
    EXPECT_EQ(CommonUtil::randomWeightArray(pool), 11);
    EXPECT_EQ(CommonUtil::randomWeightArray(pool), 11);
    EXPECT_EQ(CommonUtil::randomWeightArray(pool), 33);  // the weight-0 id is never reached
    EXPECT_EQ(CommonUtil::randomWeightArray(pool), 33);
    EXPECT_EQ(script.draws().front(), (Draw{1, 10}));
}

TEST(CommonUtilMathTest, WeightedPickOverNothingGivesZeroWithoutDrawing) {
    platform::ScriptedRandom script;  // any draw would throw
    platform::ScopedRandom scoped(script);
    EXPECT_EQ(CommonUtil::randomWeightArray(std::vector<IdValuePair>{}), 0);
    EXPECT_EQ(CommonUtil::randomWeightArray(std::vector<IdValuePair>{IdValuePair::Create(4, 0)}), 0);
    EXPECT_EQ(CommonUtil::randomWeightArray(std::vector<IdValuePair>{IdValuePair::Create(4, -3)}), 0);
    // The weights add up to one more than an int can hold. This must throw before anything is
    // drawn, as the last check confirms.
    const std::vector<IdValuePair> huge = {IdValuePair::Create(1, std::numeric_limits<int>::max()),
                                           IdValuePair::Create(2, 1)};
    EXPECT_THROW(CommonUtil::randomWeightArray(huge), std::out_of_range);
    EXPECT_TRUE(script.draws().empty());
}

TEST(CommonUtilMathTest, WeightedPickWithSeededSourceFollowsTheWeights) {
    platform::SeededRandom seeded(42);
    platform::ScopedRandom scoped(seeded);
    const std::vector<IdValuePair> pool = {IdValuePair::Create(1, 1), IdValuePair::Create(2, 0),
                                           IdValuePair::Create(3, 3)};
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i) ++seen[CommonUtil::randomWeightArray(pool)];
    // count is used because seen[2] would insert the key it is looking for.
    EXPECT_EQ(seen.count(2), 0u);
    // Id 3 holds 3 of the 4 weight units, hence 0.75. Over 4000 picks the standard deviation is
    // about 0.007, so a margin of 0.05 is wide.
    EXPECT_NEAR(seen[3] / 4000.0, 0.75, 0.05);
}

TEST(CommonUtilMathTest, JsonTextHelpers) {
    EXPECT_EQ(CommonUtil::JSONSerliaze(std::vector<int>{1, 2}), "[1,2]");
    EXPECT_EQ(CommonUtil::JSONDeSerliaze<std::vector<int>>("[3,4]"), (std::vector<int>{3, 4}));

    // The three failures below are expected, so their messages are kept off stderr. It is switched
    // on again before the ASSERT, which could leave the test early.
    platform::setLogToStderr(false);
    platform::LogCapture log;
    EXPECT_EQ(CommonUtil::JSONDeSerliaze<std::vector<int>>("[3,"), std::nullopt);
    EXPECT_EQ(CommonUtil::JSONDeSerliaze<std::vector<int>>("{\"a\":1}"), std::nullopt);
    EXPECT_EQ(CommonUtil::JSONSerliaze(std::string("\xff")), "");  // not UTF-8
    platform::setLogToStderr(true);
    ASSERT_EQ(log.lines().size(), 3u);
    // rfind with position 0 can only match at the start, so this is a prefix test and the detail
    // after it stays free.
    EXPECT_EQ(log.lines()[0].text.rfind("[StringifyHelper] 错误：", 0), 0u);
    EXPECT_EQ(log.lines()[2].text.rfind("[JSONSerliaze] 错误：", 0), 0u);
    EXPECT_EQ(log.lines()[2].level, platform::LogLevel::Error);
}

}  // namespace
