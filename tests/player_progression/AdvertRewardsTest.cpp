// Advert grants, the daily advert rewards, the energy buff and the idle incomes.

#include "Fixture.h"
#include "player/progression/AdvertRewards.h"

using platform::ScriptedRandom;

namespace {
constexpr int32_t kAdvertTask = 710;  // daily, 3 adverts
}

TEST_F(ProgressionTest, DiamondAdvertAmountCoolDownAndDailyLimit) {
    PlyPlayer& p = player();
    p.advertise_info.total_watch_count = 37;
    ASSERT_TRUE(getAdvertiseReward(p, false));
    // The grant grows with the adverts already watched: 115 after 37 of them, against the 100 a
    // new player gets in the next test.
    EXPECT_EQ(p.diamond, BigInteger(115));
    EXPECT_EQ(p.advertise_info.cd_time, now() + 15);
    EXPECT_EQ(p.advertise_info.watch_count, 1);
    EXPECT_EQ(p.advertise_info.total_watch_count, 38);
    EXPECT_EQ(count("OnUIAdvertiseRefresh"), 1);

    // The cool-down is cleared first, so the zero found after the call shows that a grant with
    // true starts none.
    p.advertise_info.cd_time = 0;
    ASSERT_TRUE(getAdvertiseReward(p, true));
    EXPECT_EQ(p.advertise_info.cd_time, 0);

    // The 51st of the day is refused, yet still counts as a watched advert.
    p.advertise_info.watch_count = 50;
    p.first_reward_flag = 0;
    const BigInteger diamonds = p.diamond;
    WatchAdSuccess(PlayerModule::Instance(), true, "", 1);
    EXPECT_EQ(p.diamond, diamonds);
    // A progress of 1 also shows that the two direct getAdvertiseReward calls above did not count
    // for the task; WatchAdSuccess is what moves it.
    EXPECT_EQ(p.task_array.find(kAdvertTask)->progress, BigInteger(1));
    EXPECT_EQ(p.first_reward_flag, 1);
    // The daily limit refuses silently, so the player sees no toast.
    EXPECT_TRUE(tips.empty());
}

TEST_F(ProgressionTest, PlayAdHonoursTheSwitchAndFreeRequests) {
    PlyPlayer& p = player();
    PlayAd(PlayerModule::Instance(), 1, true);
    EXPECT_EQ(p.diamond, BigInteger(0));  // adverts off: nothing, even free

    DataManager::Instance().gameInfo.open_ad = 1;
    PlayAd(PlayerModule::Instance(), 1, true);
    EXPECT_EQ(p.diamond, BigInteger(100));
    EXPECT_TRUE(outlets.adverts.empty() && outlets.tapAdverts.empty());

    // The share is compared with a roll, and the bound itself belongs to the tap adverts: 3001
    // sends type 5 to the ordinary adverts, 3000 sends type 6 to the tap ones.
    DataManager::Instance().gameInfo.tapad_percent = 3000;
    ScriptedRandom random{3001, 3000};
    platform::ScopedRandom scope(random);
    PlayAd(PlayerModule::Instance(), 5, false);
    PlayAd(PlayerModule::Instance(), 6, false);
    EXPECT_EQ(outlets.adverts, std::vector<int32_t>{5});
    EXPECT_EQ(outlets.tapAdverts, std::vector<int32_t>{6});
    EXPECT_EQ(p.diamond, BigInteger(100));  // the reward waits for the advert's end
}

TEST_F(ProgressionTest, AdvertShopSlotsHaveDailyLimits) {
    PlyPlayer& p = player();
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(getAdvertiseItem(p, 6, false));
    // The refused 21st call leaves no trace: 20 grants of 10 tickets make 200, and watch_count
    // stays at 20.
    EXPECT_FALSE(getAdvertiseItem(p, 6, false));
    EXPECT_EQ(getItemCount(p, 1004), BigInteger(200));
    EXPECT_EQ(p.advertise_info.watch_count, 20);
    // The slots run from 5 to 10, so 4 and 11 lie just outside either end and are refused without
    // a tip.
    EXPECT_FALSE(getAdvertiseItem(p, 4, false));
    EXPECT_FALSE(getAdvertiseItem(p, 11, false));
    EXPECT_TRUE(tips.empty());
}

TEST_F(ProgressionTest, EveryAdvertShopSlotGrantsItsOwnItemUpToItsLimit) {
    struct Slot {
        int32_t type, item, count, limit;
    } slots[] = {{5, 6000, 200, 10}, {6, 1004, 10, 20}, {7, 1001, 200, 5},
                 {8, 1513, 20, 5},   {9, 1514, 20, 5},  {10, 1515, 10, 5}};
    for (const Slot& s : slots) {
        SCOPED_TRACE(s.type);
        // The daily counts live in the player, so a new one for each slot keeps the earlier slots
        // out of the result.
        DataManager::Instance().player = PlyPlayer::Create();
        PlyPlayer& p = player();
        const BigInteger before = getItemCount(p, s.item);
        gains.clear();
        // The last argument is true here and false in the test above; the daily limit holds for
        // both.
        for (int i = 0; i < s.limit; ++i) ASSERT_TRUE(getAdvertiseItem(p, s.type, true));
        EXPECT_FALSE(getAdvertiseItem(p, s.type, true));
        // Each grant is reported as its own gain and none are merged: slot 6 must give twenty
        // entries of 10, not one of 200.
        EXPECT_EQ(gains, (std::vector<std::pair<int32_t, BigInteger>>(s.limit, {s.item, BigInteger(s.count)})));
        EXPECT_EQ(getItemCount(p, s.item), before + BigInteger(s.count * s.limit));
    }
}

TEST_F(ProgressionTest, EnergyBuffOncePerDayExtendsAnActiveBuff) {
    PlyPlayer& p = player();
    PlyAdvertiseInfo& info = p.advertise_info;
    ASSERT_TRUE(getEnergyBuff(p));
    // With no buff running, the day is counted from now. The buff also leaves watch_count alone,
    // so it brings the rewards for watched adverts no closer.
    EXPECT_EQ(info.energy_buff_end_time, now() + 86400);
    EXPECT_EQ(info.watch_count, 0);
    EXPECT_FALSE(getEnergyBuff(p));

    info.energy_buff_watch_flag = 0;  // a new day
    // Three hours are still left, and the new day is added to that end instead of replacing it: 3
    // + 24 = 27 hours.
    info.energy_buff_end_time = now() + 3 * 3600;
    ASSERT_TRUE(getEnergyBuff(p));
    EXPECT_EQ(info.energy_buff_end_time, now() + 27 * 3600);

    // The step from level 7 to 8 costs 400 diamonds, so 399 is one short and exactly 400 leaves
    // nothing.
    info.energy_buff_level = 7;
    p.diamond = 399;
    EXPECT_FALSE(upgradeEnergyBuffLevel(p));
    EXPECT_EQ(tips, std::vector<std::string>{"货币不足"});
    p.diamond = 400;
    ASSERT_TRUE(upgradeEnergyBuffLevel(p));
    EXPECT_EQ(p.diamond, BigInteger(0));
    EXPECT_EQ(info.energy_buff_level, 8);
    // Level 20 is the top. The refusal there comes without a tip, even with plenty of diamonds, so
    // the list still holds just the one about the missing currency.
    info.energy_buff_level = 20;
    p.diamond = 100000;
    EXPECT_FALSE(upgradeEnergyBuffLevel(p));
    EXPECT_EQ(tips.size(), 1u);
}

TEST_F(ProgressionTest, DailyAdvertRewardRefusals) {
    PlyPlayer& p = player();
    p.advertise_info.watch_count = 14;
    EXPECT_FALSE(getAdvertiseExtraBoxReward(p));
    // The extra box needs 15 watched adverts, so 14 fails by one, and it can be taken once.
    p.advertise_info.watch_count = 15;
    ASSERT_TRUE(getAdvertiseExtraBoxReward(p));
    EXPECT_EQ(getItemCount(p, 1004), BigInteger(50));
    EXPECT_FALSE(getAdvertiseExtraBoxReward(p));

    EXPECT_FALSE(getAccumulativeAdvertiseReward(p, 999));
    ASSERT_TRUE(getAccumulativeAdvertiseReward(p, 3));
    EXPECT_FALSE(getAccumulativeAdvertiseReward(p, 3));
    p.advertise_info.watch_count = 4;
    EXPECT_FALSE(getAccumulativeAdvertiseReward(p, 1));

    EXPECT_FALSE(getFirstReward(p));
    // This reward waits for first_reward_flag, which WatchAdSuccess sets when an advert ends; here
    // it is set by hand.
    p.first_reward_flag = 1;
    p.history_daily_reward_count = 2;
    ASSERT_TRUE(getFirstReward(p));
    EXPECT_EQ(p.diamond, BigInteger(600));
    EXPECT_FALSE(getFirstReward(p));

    ASSERT_TRUE(getTapReward(p));
    EXPECT_FALSE(getTapReward(p));
    // The tap reward adds 5000 to the 600 already held, and its refused repeat adds nothing.
    EXPECT_EQ(p.diamond, BigInteger(5600));

    // Eight calls were refused but five tips arrived, so a caller cannot count on a tip for every
    // false. The order follows the calls.
    EXPECT_EQ(tips, (std::vector<std::string>{"条件不满足", "次数不足", "条件不满足", "今日还未观看广告", "今日已领取"}));

    EXPECT_TRUE(canUseActiveCode(p, "ABC"));
    useActiveCode(p, "ABC");
    // Using a code twice stores it once, and the stored entry is what makes canUseActiveCode
    // refuse it afterwards.
    useActiveCode(p, "ABC");
    EXPECT_FALSE(canUseActiveCode(p, "ABC"));
    EXPECT_EQ(p.active_code_array.size(), 1u);
}

TEST_F(ProgressionTest, IdleRewardCapsAtADayAndTheAdvertTriples) {
    PlyPlayer& p = player();
    p.choose_map_level = 9;
    checkHookReward(p);
    EXPECT_EQ(p.hook_time, 0);  // below map index 10 nothing runs
    p.choose_map_level = 10;
    // 2000 minutes away are more than the cap of 1440 (24 x 60). The time still moves up to now,
    // so the other 560 minutes are lost and not paid later.
    p.hook_time = now() - 2000 * 60;
    platform::SeededRandom random(7);
    platform::ScopedRandom scope(random);
    checkHookReward(p);
    EXPECT_EQ(p.hook_reward_count, 1440);
    EXPECT_EQ(p.hook_time, now());
    ASSERT_GT(p.hook_coin, BigInteger(0));
    ASSERT_FALSE(p.hook_item_array.empty());

    const BigInteger coins = p.hook_coin;
    // The held amounts are copied out here because paying the reward empties hook_item_array.
    std::vector<std::pair<int32_t, BigInteger>> held;
    for (const auto& [id, item] : p.hook_item_array) held.emplace_back(id, item.count);
    p.hook_time = now() - 600;
    checkHookReward(p);  // full: the minutes pass without pay
    EXPECT_EQ(p.hook_coin, coins);
    EXPECT_EQ(p.hook_time, now());

    // Type 2 is the idle reward, and the text "2" picks the advert's variant, which pays coins and
    // items three times over. With everything reset, the plain claim below finds nothing to pay.
    WatchAdSuccess(PlayerModule::Instance(), false, "2", 2);
    EXPECT_EQ(p.coin, coins * BigInteger(3));
    for (const auto& [id, n] : held) EXPECT_EQ(getItemCount(p, id), n * BigInteger(3)) << id;
    EXPECT_EQ(p.hook_reward_count, 0);
    EXPECT_TRUE(p.hook_item_array.empty());
    EXPECT_FALSE(getHookReward(p, 1));
}

// Ten idle minutes are 180 kill-seconds (30 % of 600 s); each kill pays 51 times the map's coins.
TEST_F(ProgressionTest, IdleRewardPaysTheMapAndClearTimeOfItsBranch) {
    const MasterManager& master = MasterManager::Instance();
    auto coins = [&](int32_t mapId, int32_t step) {
        const MstMap* row = master.getMap(mapId);
        return row->base_coin + row->add_coin * BigInteger(step);
    };
    // One level below map 2 level 1 is the last level of map 1, so that case needs this map's
    // level count.
    const int32_t mapOneTop = master.getMap(1)->level_range;
    // Kills are the 180 seconds divided by the clear time, rounded down: 180 / 12 = 15, 180 / 20 =
    // 9, 180 / 10 = 18. A best time of 5 s is raised to 7, and 180 / 7 gives 25. A chooseTime of 0
    // falls back to bestTime one level lower, and two zeros fall back to map 1 level 1.
    struct Case {
        const char* what;
        int32_t mapId, level, chooseTime, bestTime;
        BigInteger expected;
    } cases[] = {
        {"the chosen level at its clear time: 15 kills", 1, 20, 12, 0, coins(1, 20) * BigInteger(51 * 15)},
        {"the level below at the best clear time: 9 kills", 1, 20, 0, 20, coins(1, 19) * BigInteger(51 * 9)},
        {"below level 1, the previous map's top; at least 7 s: 25 kills", 2, 1, 0, 5,
         coins(1, mapOneTop) * BigInteger(51 * 25)},
        {"no clear time: map 1 level 1 at 10 s, 18 kills", 2, 50, 0, 0, coins(1, 1) * BigInteger(51 * 18)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataManager::Instance().player = PlyPlayer::Create();
        PlyPlayer& p = player();
        // Property 8 is the coin bonus in ten-thousandths; at zero it leaves the expected amounts
        // as plain products.
        p.property_array.set(8, PlyProperty::Create(8, 0));
        p.choose_map_id = c.mapId;
        p.choose_map_level = c.level;
        p.choose_map_time = c.chooseTime;
        p.pass_max_map_time = c.bestTime;
        p.hook_time = now() - 600;
        ScriptedRandom random;
        for (int minute = 0; minute < 10; ++minute) random.push(10000);  // one roll a minute, above every drop
        platform::ScopedRandom scope(random);
        checkHookReward(p);
        // An empty script proves that each of the ten minutes drew its roll.
        EXPECT_EQ(random.pending(), 0u);
        EXPECT_EQ(p.hook_reward_count, 10);
        EXPECT_EQ(p.hook_coin, c.expected);
        EXPECT_TRUE(p.hook_item_array.empty());
    }
}

TEST_F(ProgressionTest, IdleRewardHoldsNoItemForAnEquipmentDrop) {
    PlyPlayer& p = player();
    p.choose_map_level = 10;
    // Two whole minutes, so the script needs exactly two rolls.
    p.hook_time = now() - 120;
    // Map 1's group: roll 1 is its equipment drop (config 1001, also an item id), roll 500 is 7 of item 1003.
    ScriptedRandom random{1, 500};
    platform::ScopedRandom scope(random);
    checkHookReward(p);
    // The equipment minute still counts towards the reward time; it just leaves no entry under
    // 1001, which would otherwise be paid out as an item.
    ASSERT_EQ(p.hook_reward_count, 2);
    EXPECT_EQ(p.hook_item_array.size(), 1u);
    ASSERT_NE(p.hook_item_array.find(1003), nullptr);
    EXPECT_EQ(p.hook_item_array.find(1003)->count, BigInteger(7));
}

TEST_F(ProgressionTest, SkillChipsPayEveryWholeTenSeconds) {
    PlyPlayer& p = player();
    // The first call only starts the timer, as there is no earlier time to pay from.
    checkSkillItemReward(p);
    EXPECT_EQ(p.skill_item_reward_time, now());
    p.skill_item_reward_time = now() - 35;
    checkSkillItemReward(p);
    // 35 seconds hold three whole periods. The time moves on by 30 and not to now, so the 5 left
    // over count towards the next chip payment.
    EXPECT_EQ(p.skill_item_reward_time, now() - 5);
    const MstMap* row = MasterManager::Instance().getMap(1);
    EXPECT_EQ(getItemCount(p, 1009), BigInteger(3 * (row->base_skill_item + row->add_skill_item)));
}
