// Task and honour progress through the real reporting path, and their claims.

#include "Fixture.h"

namespace {
constexpr int32_t kCoinTask = 705;   // daily, 100000 coins gained
constexpr int32_t kKillTask = 703;   // daily, 100 kills, 5000 coins and 30 of item 1003
constexpr int32_t kLevelHonor = 806; // hero level 50, health rate +300
}  // namespace

TEST_F(ProgressionTest, AccumulatingProgressStopsAtTheGoal) {
    PlyPlayer& p = player();
    addCoin(p, 60000);
    EXPECT_EQ(p.task_array.find(kCoinTask)->progress, BigInteger(60000));
    EXPECT_EQ(p.task_array.find(kCoinTask)->state, 0);
    addCoin(p, 60000);
    EXPECT_EQ(p.task_array.find(kCoinTask)->progress, BigInteger(100000));
    EXPECT_EQ(p.task_array.find(kCoinTask)->state, 1);
    addCoin(p, 60000);
    EXPECT_EQ(p.task_array.find(kCoinTask)->progress, BigInteger(100000));
    EXPECT_EQ(p.task_array.find(kCoinTask)->state, 1);
}

TEST_F(ProgressionTest, ReachedValuesReplaceProgress) {
    PlyPlayer& p = player();
    reportProgress(TaskType::level, 49);
    EXPECT_EQ(p.honor_array.find(kLevelHonor)->progress, BigInteger(49));
    EXPECT_EQ(p.honor_array.find(kLevelHonor)->state, 0);
    reportProgress(TaskType::level, 51);
    EXPECT_EQ(p.honor_array.find(kLevelHonor)->progress, BigInteger(50));
    EXPECT_EQ(p.honor_array.find(kLevelHonor)->state, 1);
    // Every level row got its entry on the first report; unknown types create nothing.
    EXPECT_EQ(p.honor_array.find(807)->progress, BigInteger(51));
    const size_t entries = p.task_array.size() + p.honor_array.size();
    reportProgress(99, 5);
    EXPECT_EQ(p.task_array.size() + p.honor_array.size(), entries);
}

TEST_F(ProgressionTest, TaskClaimGrantsOnceAndResetsNextDay) {
    PlyPlayer& p = player();
    EXPECT_FALSE(getTaskReward(p, kKillTask));  // no entry yet
    reportProgress(TaskType::kill_monster, 99);
    EXPECT_FALSE(getTaskReward(p, kKillTask));  // not reached
    reportProgress(TaskType::kill_monster, 1);
    EXPECT_FALSE(getTaskReward(p, 999999));     // no row

    ASSERT_TRUE(getTaskReward(p, kKillTask));
    EXPECT_EQ(p.coin, BigInteger(5000));
    EXPECT_EQ(getItemCount(p, 1003), BigInteger(30));
    EXPECT_EQ(p.task_array.find(kKillTask)->state, 2);
    // The coin reward itself reports coin progress while the claim runs.
    EXPECT_EQ(p.task_array.find(kCoinTask)->progress, BigInteger(5000));
    EXPECT_GE(count("OnSavePlayerData"), 1);
    EXPECT_TRUE(tips.empty());

    EXPECT_FALSE(getTaskReward(p, kKillTask));
    EXPECT_EQ(p.coin, BigInteger(5000));
    reportProgress(TaskType::kill_monster, 500);
    EXPECT_EQ(p.task_array.find(kKillTask)->state, 2);

    checkTaskOnCrossDay(p);
    EXPECT_EQ(p.task_array.find(kKillTask)->state, 0);
    EXPECT_EQ(p.task_array.find(kKillTask)->progress, BigInteger(0));
}

TEST_F(ProgressionTest, HonourClaimCountsFromTheNextRecalculation) {
    PlyPlayer& p = player();
    reportProgress(TaskType::level, 50);
    const BigInteger before = p.getPropertyValue(3);
    EXPECT_FALSE(getHonorReward(p, 807));  // not reached
    ASSERT_TRUE(getHonorReward(p, kLevelHonor));
    EXPECT_FALSE(getHonorReward(p, kLevelHonor));
    EXPECT_EQ(p.honor_array.find(kLevelHonor)->state, 2);
    EXPECT_EQ(p.getPropertyValue(3), before);
    p.recalculate(false);
    EXPECT_GT(p.getPropertyValue(3), before);
    checkTaskOnCrossDay(p);
    EXPECT_EQ(p.honor_array.find(kLevelHonor)->state, 2);
}
