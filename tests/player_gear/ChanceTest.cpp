// Ore mine, halo gamble, gold finger and diamond gamble on the real tables, with scripted draws.

#include "Fixture.h"
#include "core/CommonUtil.h"

using platform::ScriptedRandom;

// Runs the gamble rules with scripted random values, so a given roll must lead to a given offer,
// bundle or prize. A test first sets the player's counters and stock by hand, then installs a
// ScriptedRandom through ScopedRandom for the call, and last checks fields, toasts and draws.
// Refusals are tried at one unit below the price, which pins both the amount and the order of the
// rule's checks. The player is shared by the steps of one test, so later steps build on what
// earlier ones left behind.
class ChanceTest : public GearFixture {
protected:
    // Read through the game's own clock, so expected refill times share the base that the rules
    // use.
    int32_t now() { return CommonUtil::GetCurrentTime(); }
};

TEST_F(ChanceTest, OreMineRollsThreeOffersAndPaysTheChosenOne) {
    PlyPlayer& p = player();
    EXPECT_FALSE(refreshOreHome(p));
    EXPECT_EQ(takeTips(), Tips{"次数不足"});
    EXPECT_FALSE(getOreHomeReward(p, 1));
    EXPECT_EQ(takeTips(), Tips{"条件不满足"});

    p.ore_home_count = 3;
    // Counts, then multipliers, then chances, three each.
    ScriptedRandom roll{1, 5501, 10000, 1, 5501, 10000, 1, 8001, 10000};
    {
        // The scope ends with the block, so the claim below can install its own script.
        platform::ScopedRandom scope(roll);
        ASSERT_TRUE(refreshOreHome(p));
    }
    EXPECT_EQ(roll.draws(), std::vector<Draw>(9, Draw{1, 10000}));
    // The refill clock starts as the stock drops from 3 to 2, and runs 28800 seconds, which is
    // eight hours.
    EXPECT_EQ(p.ore_home_refresh_time, now() + 28800);
    EXPECT_EQ(p.ore_home_count, 2);
    EXPECT_EQ(p.ore_home_refresh_flag, 1);
    EXPECT_EQ((std::vector<int32_t>{p.ore_home_reward_count_1, p.ore_home_reward_beilv_1, p.ore_home_reward_gailv_1}),
              (std::vector<int32_t>{300, 12000, 2500}));
    EXPECT_EQ((std::vector<int32_t>{p.ore_home_reward_count_2, p.ore_home_reward_beilv_2, p.ore_home_reward_gailv_2}),
              (std::vector<int32_t>{400, 16000, 7500}));
    EXPECT_EQ((std::vector<int32_t>{p.ore_home_reward_count_3, p.ore_home_reward_beilv_3, p.ore_home_reward_gailv_3}),
              (std::vector<int32_t>{500, 20000, 7500}));
    // An unclaimed offer blocks the next refresh although two tries remain, so a paid roll can't
    // be overwritten.
    EXPECT_FALSE(refreshOreHome(p));
    EXPECT_EQ(takeTips(), Tips{"奖励未领取"});

    // Chance 7500 always pays the multiplied amount; then one roll for the grant.
    ScriptedRandom take{10000, 1};
    {
        platform::ScopedRandom scope(take);
        ASSERT_TRUE(getOreHomeReward(p, 2));
    }
    // Multipliers are in ten-thousandths: offer 2 pays 400 * 16000 / 10000 = 640.
    EXPECT_EQ(p.diamond, BigInteger(640));
    EXPECT_EQ(gains.back(), std::make_pair(6000, BigInteger(640)));
    EXPECT_EQ(p.ore_home_refresh_flag, 0);
    // Claiming one offer wipes the fields of the others too; the sum samples one field from each.
    EXPECT_EQ(p.ore_home_reward_count_2 + p.ore_home_reward_beilv_3 + p.ore_home_reward_gailv_1, 0);

    // Below a full stock the refill clock stays.
    const int32_t refill = p.ore_home_refresh_time;
    // The stock is 2 here, not full. The time delta is shifted first, so that a refill time
    // computed anew from a shifted clock would not equal the saved one.
    clock_.setUtcSeconds(kStart);
    GameClockState::systemDeltaTime += 500;
    ScriptedRandom again{1, 1, 1, 1, 1, 1, 1, 1, 1};
    platform::ScopedRandom scope(again);
    ASSERT_TRUE(refreshOreHome(p));
    EXPECT_EQ(p.ore_home_refresh_time, refill);
}

// The real threshold is the shown chance plus 2500 points out of 10000, not the chance times 1.25.
// A shown 2500 wins on 5000 and loses on 5001. A win pays 300 * 12000 / 10000 = 360, while a loss
// still pays the plain count of 300.
TEST_F(ChanceTest, OreChanceIsTwentyFivePercentAboveTheShownOne) {
    struct Case {
        int32_t chance;
        int roll;
        int64_t paid;
    } cases[] = {{2500, 5000, 360}, {2500, 5001, 300}, {5000, 7500, 360}, {5000, 7501, 300}, {7500, 10000, 360}};
    for (const Case& c : cases) {
        PlyPlayer& p = player();
        p.diamond = 0;
        // A claim clears the flag and the offer, so both must be set again for every case.
        p.ore_home_refresh_flag = 1;
        p.ore_home_reward_count_1 = 300;
        p.ore_home_reward_beilv_1 = 12000;
        p.ore_home_reward_gailv_1 = c.chance;
        ScriptedRandom roll{c.roll, 1};
        platform::ScopedRandom scope(roll);
        ASSERT_TRUE(getOreHomeReward(p, 7)) << c.chance;  // any other number takes offer 1
        EXPECT_EQ(p.diamond, BigInteger(static_cast<long long>(c.paid))) << c.chance << " " << c.roll;
    }
}

TEST_F(ChanceTest, HaloLevelChargesAndChoice) {
    PlyPlayer& p = player();
    p.halo_refresh_level = 9;
    addItem(p, 1003, 100);
    p.coin = 999999;
    EXPECT_FALSE(upgradeHaloRefreshLevel(p));
    EXPECT_EQ(takeTips(), Tips{"货币不足"});
    p.coin = 1000000;
    ASSERT_TRUE(upgradeHaloRefreshLevel(p));
    EXPECT_EQ(p.halo_refresh_level, 10);
    EXPECT_EQ(p.coin, BigInteger(0));
    EXPECT_EQ(held(1003), BigInteger(0));
    // Coins and items are both at zero now, and the toast names the material: items are checked
    // before coins.
    EXPECT_FALSE(upgradeHaloRefreshLevel(p));
    EXPECT_EQ(takeTips(), Tips{"材料不足"});
    p.halo_refresh_level = 108;
    // The level cap is tested before any cost, since the player still has nothing to pay with.
    EXPECT_FALSE(upgradeHaloRefreshLevel(p));
    EXPECT_EQ(takeTips(), Tips{"已达最大等级"});

    p.halo_refresh_level = 10;
    p.halo_count = 24;
    ScriptedRandom roll{1, 8001, 10000};  // halos 1, 5, 7
    {
        platform::ScopedRandom scope(roll);
        ASSERT_TRUE(refreshHaloProperty(p));
    }
    EXPECT_EQ(p.halo_refresh_time, now() + 10300);
    EXPECT_EQ(p.halo_count, 23);
    EXPECT_EQ((std::vector<int32_t>{p.halo_refresh_id_1, p.halo_refresh_id_2, p.halo_refresh_id_3}),
              (std::vector<int32_t>{1, 5, 7}));
    EXPECT_FALSE(refreshHaloProperty(p));
    EXPECT_EQ(takeTips(), Tips{"奖励未领取"});
    // The argument is the position of the offer, not a halo id: position 2 holds halo 5, whose
    // level goes up by one. The choice then clears all three offers and the flag, which is why a
    // second choice fails.
    ASSERT_TRUE(chooseHaloProperty(p, 2));
    EXPECT_EQ(p.halo_property_level_5, 1);
    EXPECT_EQ(p.halo_refresh_id_1 + p.halo_refresh_id_2 + p.halo_refresh_id_3 + p.halo_refresh_flag, 0);
    EXPECT_FALSE(chooseHaloProperty(p, 1));
    EXPECT_EQ(takeTips(), Tips{"条件不满足"});

    p.halo_refresh_flag = 1;
    p.halo_refresh_id_1 = 4;
    p.halo_refresh_id_2 = 6;
    // Position 0 falls back to the first offer, so halo 4 gains the level and halo 6 stays at
    // zero.
    ASSERT_TRUE(chooseHaloProperty(p, 0));
    EXPECT_EQ(p.halo_property_level_4, 1);
    EXPECT_EQ(p.halo_property_level_6, 0);

    const Property shown = getHaloIdToProperty(5, 30);
    EXPECT_EQ((std::vector<int32_t>{shown.type, shown.id}), (std::vector<int32_t>{1, 8}));
    // Halo id 8 has no property of its own and gets type 1, id 1 instead of an error.
    const Property outside = getHaloIdToProperty(8, 30);
    EXPECT_EQ((std::vector<int32_t>{outside.type, outside.id}), (std::vector<int32_t>{1, 1}));
}

TEST_F(ChanceTest, GoldFingerBundlesAreRolledAnewEachTime) {
    PlyPlayer& p = player();  // bundle 1: 50 of item 1003 and 10000 coins; 100 diamonds or 150 of 1003
    addItem(p, 1003, 150);
    p.coin = 29999;
    EXPECT_FALSE(buyGoldFingerReward(p, 1, 3));
    EXPECT_EQ(takeTips(), Tips{"货币不足"});
    // Four bundles need 200 items and 40000 coins, and both are short. The material toast shows
    // that items are checked first.
    EXPECT_FALSE(buyGoldFingerReward(p, 1, 4));
    EXPECT_EQ(takeTips(), Tips{"材料不足"});
    // A negative count and an unknown bundle are refused without a toast, and no refusal so far
    // has taken any items.
    EXPECT_FALSE(buyGoldFingerReward(p, 1, -2));
    EXPECT_FALSE(buyGoldFingerReward(p, 9, 1));
    EXPECT_TRUE(takeTips().empty());
    EXPECT_EQ(held(1003), BigInteger(150));

    p.coin = 30000;
    ScriptedRandom roll{1, 10000, 5000};
    platform::ScopedRandom scope(roll);
    ASSERT_TRUE(buyGoldFingerReward(p, 1, 3));
    EXPECT_EQ(p.coin, BigInteger(0));
    EXPECT_EQ(p.diamond, BigInteger(200));
    // Three bundles cost 150 items and 30000 coins. One roll pays 150 items back and the other two
    // pay 100 diamonds each, so the item stock ends where it began.
    EXPECT_EQ(held(1003), BigInteger(150));
    // The history counts bundles, not calls.
    EXPECT_EQ(p.history_finger_count_1, 3);
    EXPECT_EQ(roll.pending(), 0u);
}

// The stake is 100 diamonds and the player holds exactly that, so the balance afterwards equals
// the prize. The rolls sit on band edges: 500 pays nothing and 501 pays 50, 3500 pays 100 and 3501
// pays 200, 9400 pays 800 and 9401 pays 2000.
TEST_F(ChanceTest, DiamondGamblePaysByBandAndStopsAtTheDailyLimit) {
    struct Case {
        int roll;
        int32_t prize;
        const char* text;
    } cases[] = {{500, 0, "谢谢惠顾"},           {501, 50, "恭喜！深渊石x50"},     {3500, 100, "恭喜！深渊石x100"},
                 {3501, 200, "恭喜！深渊石x200"}, {8400, 400, "恭喜！深渊石x400"},  {9400, 800, "恭喜！深渊石x800"},
                 {9401, 2000, "恭喜！深渊石x2000"}, {9901, 5000, "恭喜！深渊石x5000"}};
    PlyPlayer& p = player();
    for (const Case& c : cases) {
        // Each gamble raises the count, and without this reset the eight cases would run into the
        // daily limit.
        p.gamble_count = 0;
        p.diamond = 100;
        // The second value is there for the roll made when a prize is granted.
        ScriptedRandom roll{c.roll, 1};
        platform::ScopedRandom scope(roll);
        EXPECT_EQ(startGamble(p), c.text);
        EXPECT_EQ(p.diamond, BigInteger(c.prize)) << c.roll;
        EXPECT_EQ(p.gamble_count, 1);
    }
    p.gamble_count = 0;
    p.diamond = 99;
    EXPECT_EQ(startGamble(p), "");
    EXPECT_EQ(takeTips(), Tips{"货币不足"});

    p.level = 999;
    p.gamble_count = 5;
    p.diamond = 1000;
    EXPECT_EQ(getMaxGambleCount(p), 5);
    // A refused gamble returns an empty text, and the diamonds stay untouched even though they
    // would cover the stake.
    EXPECT_EQ(startGamble(p), "");
    EXPECT_EQ(takeTips(), Tips{"次数不足"});
    EXPECT_EQ(p.diamond, BigInteger(1000));
}
