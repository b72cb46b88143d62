// The per-second work of the player module: the idle run, the day change and the timed incomes.

#include "Fixture.h"
#include "core/CommonUtil.h"
#include "core/GameEvent.h"
#include "tests/support/TimeZones.h"

#include <map>

class PlayerModuleTest : public RulesFixture {
protected:
    void tick(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            advance(1);
            PlayerModule::Instance().onUpdateSecond();
        }
    }
};

TEST_F(PlayerModuleTest, NewPlayerLeftAloneForTenMinutesWinsAndLevels) {
    platform::SeededRandom seeded(20261226);
    platform::ScopedRandom scope(seeded);
    const int& reports = outlets.rankReports;
    PlyPlayer& p = player();
    const BigInteger coins = p.coin;
    tick(600);
    RecordProperty("kills", p.history_kill_monster);
    RecordProperty("level", p.level);
    RecordProperty("coin", p.coin.toString());
    EXPECT_EQ(reports, 20);
    EXPECT_GT(p.history_kill_monster, 50);
    EXPECT_GT(p.coin, coins);
    EXPECT_GE(p.level, 2);
    EXPECT_GT(p.coinPerSec, BigInteger(0));
    EXPECT_GT(p.expPerSec, BigInteger(0));
    EXPECT_EQ(p.history_online_time, 600);
    EXPECT_GE(count(GameEvent::OnSavePlayerData), 60);
    // The stored form carries it.
    const DBPlayer stored = p.saveToData();
    PlyPlayer back;
    back.loadFromData(stored);
    EXPECT_EQ(back.coin, p.coin);
    EXPECT_EQ(back.level, p.level);
    EXPECT_EQ(back.history_kill_monster, p.history_kill_monster);
}

TEST_F(PlayerModuleTest, DayChangeFollowsTheGameClockNotTheDevice) {
    PlyPlayer& p = player();
    ASSERT_EQ(p.cross_day_time, 0);
    p.daily_online_time = 77;
    p.gamble_count = 3;
    MasterManager& master = MasterManager::Instance();
    const MstTask* daily = nullptr;
    for (const auto& [id, row] : master.MstTaskDict)
        if (row.task_type == 1) daily = &row;
    ASSERT_NE(daily, nullptr);
    // Every shipped task is daily: one row is made lasting for this test.
    MstTask* lasting = master.MstTaskDict.find(master.MstTaskDict.begin()->first);
    ASSERT_NE(lasting, daily);
    const int32_t lastingType = std::exchange(lasting->task_type, 2);
    p.task_array.set(daily->id, PlyTask::Create(daily->id, daily->finish_type, 5, 1));
    p.task_array.set(lasting->id, PlyTask::Create(lasting->id, lasting->finish_type, 7, 2));
    p.task_array.set(999999, PlyTask::Create(999999, 1, 5, 1));  // no row: kept
    // The device clock lags the server by two days.
    clock_.setUtcSeconds(kStart - 2 * 86400);
    checkOnCrossDay(p);
    const int32_t midnight = static_cast<int32_t>(kStart - 12 * 3600);
    EXPECT_EQ(p.cross_day_time, midnight + 86401);
    EXPECT_EQ(p.daily_online_time, 0);
    EXPECT_EQ(p.gamble_count, 0);
    EXPECT_EQ(p.task_array.find(daily->id)->state, 0);
    EXPECT_EQ(p.task_array.find(daily->id)->progress, BigInteger(0));
    EXPECT_EQ(p.task_array.find(999999)->state, 1);
    EXPECT_EQ(p.task_array.find(lasting->id)->state, 2);
    EXPECT_EQ(p.task_array.find(lasting->id)->progress, BigInteger(7));
    lasting->task_type = lastingType;
    p.gamble_count = 3;
    advance(5);
    checkOnCrossDay(p);
    EXPECT_EQ(p.gamble_count, 3);  // no second reset the same day
    advance(12 * 3600);            // one second past the coming midnight
    checkOnCrossDay(p);
    EXPECT_EQ(p.gamble_count, 0);
    EXPECT_EQ(p.cross_day_time, midnight + 86400 + 86401);
}

// Three days of seconds in a zone, starting at noon of the day before its clock change.
class DayChangeInZoneTest : public PlayerModuleTest, public ::testing::WithParamInterface<ZoneDay> {};

TEST_P(DayChangeInZoneTest, OncePerLocalDateOneSecondIntoIt) {
    const ZoneDay& d = GetParam();
    ASSERT_TRUE(ScopedTimeZone::installed(d.zone)) << "the zone database (tzdata) is not installed";
    ScopedTimeZone zone(d.zone);
    platform::SystemClock zoned;
    platform::ScopedClock scope(zoned);
    auto dateOf = [&](int64_t utc) {
        const platform::LocalTime t = zoned.toLocal(utc);
        return t.year * 10000 + t.month * 100 + t.day;
    };
    GameClockState::serverTime = d.start - 12 * 3600;
    PlyPlayer& p = player();
    std::map<int, int> changesOnDate;  // every local date seen, with its day changes
    std::vector<int64_t> changes;
    for (int s = 0; s < 72 * 3600; ++s) {
        advance(1);
        const int64_t now = CommonUtil::GetCurrentTime();
        p.gamble_count = 1;  // the day change clears it
        checkOnCrossDay(p);
        int& onDate = changesOnDate[dateOf(now)];
        if (p.gamble_count == 0) {
            ++onDate;
            changes.push_back(now);
        }
    }
    EXPECT_EQ(changesOnDate.size(), 4u);
    for (const auto& [date, n] : changesOnDate) EXPECT_EQ(n, 1) << date;
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[0], d.start - 12 * 3600 + 1);  // a new player's first tick
    EXPECT_EQ(changes[1], d.start + 1);
    EXPECT_EQ(changes[2], d.next + 1);
    EXPECT_NE(dateOf(changes[3] - 2), dateOf(changes[3] - 1));
}

INSTANTIATE_TEST_SUITE_P(ClockChanges, DayChangeInZoneTest, ::testing::ValuesIn(kZoneDays),
                         [](const ::testing::TestParamInfo<ZoneDay>& info) {
                             std::string name = std::string(info.param.zone) + "_" + info.param.date;
                             for (char& c : name)
                                 if (c == '/') c = '_';
                             return name;
                         });

TEST_F(PlayerModuleTest, TowerIncomePaysWholePeriods) {
    PlyPlayer& p = player();
    checkTowerReward(p);  // no floor beaten: not even the start time
    EXPECT_EQ(p.tower_reward_time, 0);
    p.tower_level = 1;
    checkTowerReward(p);
    const int32_t start = CommonUtil::GetCurrentTime();
    EXPECT_EQ(p.tower_reward_time, start);
    advance(1000);
    platform::ScriptedRandom random{1};
    platform::ScopedRandom scope(random);
    checkTowerReward(p);
    EXPECT_EQ(p.tower_reward_time, start + 900);
    EXPECT_EQ(getItemCount(p, 1005), BigInteger(3 * MasterManager::Instance().getTower(1)->fire_coin));
}

TEST_F(PlayerModuleTest, AutoBoxStartsAtMapFiftyAndPaysByClearTime) {
    PlyPlayer& p = player();
    p.choose_map_level = 48;  // index 48
    checkAutoBoxReward(p);
    EXPECT_EQ(p.auto_box_time, 0);
    p.choose_map_level = 50;
    checkAutoBoxReward(p);
    EXPECT_EQ(p.auto_box_time, CommonUtil::GetCurrentTime());
    advance(600);
    checkAutoBoxReward(p);  // no clear time yet: nothing gained
    EXPECT_EQ(p.auto_box_coin, BigInteger(0));
    p.choose_map_time = 60;
    advance(600);
    checkAutoBoxReward(p);
    // 600 / 60 x 100 = 1000 kills of map 1 level 50 at 80 + 50 coins, with the coin bonus.
    const float rate = (1.0f + p.getPropertyValue(8).toFloat() / 10000.0f) * 1000.0f;
    EXPECT_EQ(p.auto_box_coin, CommonUtil::EnhanceMult(BigInteger(130), rate));
}

TEST_F(PlayerModuleTest, ChargesRefillFromTheirDueTime) {
    PlyPlayer& p = player();
    p.ore_home_count = 2;
    const int32_t now = CommonUtil::GetCurrentTime();
    p.ore_home_refresh_time = now - 100;
    checkOreHome(p);
    EXPECT_EQ(p.ore_home_count, 3);
    EXPECT_EQ(p.ore_home_refresh_time, now - 100 + 28800);
    checkOreHome(p);
    EXPECT_EQ(p.ore_home_refresh_time, now - 100 + 28800);  // full: the due time stays

    struct Case {
        int32_t level, period;
    } cases[] = {{0, 10800}, {108, 5400}, {144, 3600}, {400, 3600}};
    for (const Case& c : cases) {
        p.halo_count = 0;
        p.halo_refresh_level = c.level;
        p.halo_refresh_time = now;
        checkHalo(p);
        EXPECT_EQ(p.halo_refresh_time, now + c.period) << c.level;
    }
}

TEST_F(PlayerModuleTest, RateWindowsKeepTheBestMinute) {
    PlyPlayer& p = player();
    for (int window = 1; window <= 7; ++window) {
        p.perCoin = window == 1 ? 1000 : 1;
        for (int s = 0; s < 10; ++s) checkPerSecond(p);
    }
    ASSERT_EQ(p.coinPerSecArray.size(), 6u);
    EXPECT_EQ(p.coinPerSecArray.front(), BigInteger(1));  // the 7th window pushed out the first
    EXPECT_EQ(p.coinPerSec, BigInteger(1005));            // the best sum does not fall
}

TEST_F(PlayerModuleTest, EnergyBuffEndsAtTheFirstTickPastItsEnd) {
    PlyPlayer& p = player();
    p.map_battle_state = 2;  // no duel, so nothing else derives the properties again
    p.recalculate(false);
    const BigInteger attack = p.getPropertyValue(1);
    ASSERT_GT(attack, BigInteger(0));
    p.advertise_info.energy_buff_end_time = CommonUtil::GetCurrentTime() + 3;
    p.recalculate(true);
    const BigInteger raised = p.getPropertyValue(1);
    EXPECT_GT(raised, attack);  // half as much again
    tick(2);
    EXPECT_EQ(p.getPropertyValue(1), raised);
    tick(1);  // the end second: the buff no longer counts
    EXPECT_EQ(p.getPropertyValue(1), attack);
    setProperty(p, 1, 42);
    tick(5);
    EXPECT_EQ(p.getPropertyValue(1), BigInteger(42));  // once per end, not every tick after
}

TEST_F(PlayerModuleTest, BattlePointToast) {
    const std::vector<std::string>& specials = outlets.specials;
    PlayerModule& module = PlayerModule::Instance();
    PlyPlayer& p = player();
    p.battle_point = 100;
    module.battlePointChange();
    p.battle_point = 12345;
    module.onUpdate(0.05f);
    EXPECT_TRUE(specials.empty());
    module.onUpdate(0.05f);
    ASSERT_EQ(specials.size(), 1u);
    EXPECT_EQ(specials[0], "<color=#4EFF00>战力提高  " + CommonUtil::FormatNumber(12245) + "</color>");
    module.battlePointChange();
    module.onUpdate(1.0f);
    EXPECT_EQ(specials.size(), 1u);  // unchanged: no toast
}
