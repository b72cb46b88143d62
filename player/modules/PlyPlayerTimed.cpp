// The day change and the incomes and charges that grow with the clock.

#include <algorithm>
#include <cmath>

#include "core/CommonUtil.h"
#include "core/GameEvent.h"
#include "masterdata/MasterManager.h"
#include "player/modules/DropModule.h"
#include "player/modules/PlayerNotice.h"
#include "player/modules/PlyPlayerRules.h"

namespace {

// Seconds, like the other periods below: the tower pays for whole blocks of 300, the auto box for
// 600, and an ore charge comes every 28800, which is 8 hours.
constexpr int32_t kTowerPeriod = 300;
constexpr int32_t kAutoBoxPeriod = 600;
constexpr int32_t kAutoBoxMinIndex = 50;
constexpr int32_t kOrePeriod = 28800;
constexpr int32_t kOreMax = 3;
constexpr int32_t kHaloMax = 24;
constexpr int32_t kSoulStone = 1005;
constexpr int32_t kDailyTask = 1;

// One charge when due; a due time of 0 means "due now".
void refill(int32_t& count, int32_t& dueTime, int32_t max, int32_t period) {
    // A full counter leaves the due time alone, so after a charge is spent an old due time may
    // already have passed and the next call refills at once.
    if (count >= max) return;
    const int32_t now = CommonUtil::GetCurrentTime();
    if (dueTime == 0)
        dueTime = now;
    else if (now < dueTime)
        return;
    count += 1;
    // Steps from the due time, not from now, so a long absence is paid one charge per call. Due at
    // 1000 with period 28800 and now 60000: two calls add a charge each and move the due time to
    // 29800, then 58600; a third adds one and sets 87400, which is still ahead.
    dueTime += period;
    PlayerNotice::broadcast(GameEvent::OnSavePlayerData);
}

}  // namespace

// The next change time is stored before the reset runs, so the save requested at the end of
// onCrossDay already carries it. However many dates were missed, the reset runs once.
void checkOnCrossDay(PlyPlayer& player) {
    if (CommonUtil::GetCurrentTime() < player.cross_day_time) return;
    // One second into the next local date of the game clock: whatever the day's length (clocks going back
    // or forward), the change then runs once per date, and a device clock behind the server cannot repeat it.
    player.cross_day_time = CommonUtil::GetNextDayTime() + 1;
    onCrossDay(player);
}

void onCrossDay(PlyPlayer& player) {
    for (auto& [id, challenge] : player.challenge_array) challenge.count = 0;
    PlyAdvertiseInfo& ad = player.advertise_info;
    ad.watch_count = 0;
    ad.shop_item_1 = ad.shop_item_2 = ad.shop_item_3 = ad.shop_item_4 = ad.shop_item_5 = ad.shop_item_6 = 0;
    ad.extra_box_reward = 0;
    // Clears the daily claim flag but not energy_buff_end_time, so a buff that is still running
    // survives the day change.
    ad.energy_buff_watch_flag = 0;
    player.daily_online_time = 0;
    player.sign_reward_flag = 0;
    // These claims are measured against watch_count, which is zeroed above. The two must be reset
    // together, or yesterday's views would pay the same ids again.
    player.accumulative_advertise_array.clear();
    player.shop_item_array.clear();
    player.online_reward_array.clear();
    // Back to "no advert watched yet"; WatchAdSuccess moves it to 1 and getFirstReward to 2.
    player.first_reward_flag = 0;
    player.gamble_count = 0;
    checkTaskOnCrossDay(player);
    PlayerNotice::broadcast(GameEvent::OnSavePlayerData);
}

// Resets tasks by the type in their master row. A task without a row keeps its progress and state.
void checkTaskOnCrossDay(PlyPlayer& player) {
    const MasterManager& master = MasterManager::Instance();
    for (auto& [id, task] : player.task_array) {
        const MstTask* row = master.getTask(task.id);
        if (row && row->task_type == kDailyTask) {
            task.progress = 0;
            task.state = 0;
        }
    }
}

int32_t takeWholePeriods(int32_t& since, int32_t period) {
    const int32_t now = CommonUtil::GetCurrentTime();
    if (since <= 0) {
        since = now;
        PlayerNotice::broadcast(GameEvent::OnSavePlayerData);
        return 0;
    }
    // Added in 64 bits so that a large start time cannot overflow. A clock that reads earlier than
    // the start also ends here with 0.
    if (static_cast<int64_t>(now) < static_cast<int64_t>(since) + period) return 0;
    const int32_t periods = (now - since) / period;
    // Moving on by whole periods keeps the remainder. With since 1000, period 300 and now 1950,
    // three periods are returned and since becomes 1900, so 50 seconds count towards the next one.
    // This move is not saved here; that is left to the caller.
    since += periods * period;
    return periods;
}

// The row is looked up before the clock is touched, so time at a tower level without a row neither
// starts nor uses up the clock. After 650 seconds two periods pay twice fire_coin, and 50 seconds
// carry over.
void checkTowerReward(PlyPlayer& player) {
    const MstTower* row = MasterManager::Instance().getTower(player.tower_level);
    if (!row) return;
    const int32_t periods = takeWholePeriods(player.tower_reward_time, kTowerPeriod);
    if (periods == 0) return;
    DropModule::doDrop(player, {DropConfigElement(1, kSoulStone, BigInteger(periods) * BigInteger(row->fire_coin))},
                       nullptr, false);
    PlayerNotice::broadcast(GameEvent::OnSavePlayerData);
}

// Adds coins to auto_box_coin, where they wait for getAutoBoxReward. Below the minimum map index
// the clock is not started, so earlier play earns nothing afterwards.
void checkAutoBoxReward(PlyPlayer& player) {
    if (getMapIndex(player) < kAutoBoxMinIndex) return;
    const int32_t elapsed = takeWholePeriods(player.auto_box_time, kAutoBoxPeriod) * kAutoBoxPeriod;
    if (elapsed == 0) return;

    const MasterManager& master = MasterManager::Instance();
    int32_t clear = 0;
    int32_t mapId = 0;
    int32_t level = 0;
    if (player.choose_map_time >= 1) {
        clear = player.choose_map_time;
        mapId = player.choose_map_id;
        level = player.choose_map_level;
    } else if (player.pass_max_map_time >= 1) {
        // Without a time for the chosen step, the step just before it is used. Level 1 has no
        // lower level on its own map, so map 5 level 1 becomes map 4 at that map's level_range.
        clear = player.pass_max_map_time;
        if (player.choose_map_level == 1) {
            mapId = player.choose_map_id - 1;
            const MstMap* below = master.getMap(mapId);
            level = below ? below->level_range : 1;
        } else {
            mapId = player.choose_map_id;
            level = player.choose_map_level - 1;
        }
    } else {
        return;
    }
    // A clear time under 7 counts as 7, which caps the income and rules out a division by zero.
    // 600 seconds at clear time 10 give 6000; at clear time 3 they give 600 / 7 * 100, rounded up
    // to 8572.
    const float boxes =
        std::ceil(static_cast<float>(elapsed) / static_cast<float>(std::max(clear, 7)) * 100.0f);
    if (const MstMap* row = master.getMap(mapId)) {
        // coin_rate is in ten-thousandths: 2500 multiplies the income by 1.25.
        const float rate = (1.0f + player.getPropertyValue(BattleProperty::coin_rate).toFloat() / 10000.0f) * boxes;
        player.auto_box_coin += CommonUtil::EnhanceMult(row->base_coin + row->add_coin * BigInteger(level), rate);
    }
    // Requested even when the map has no row, because the income clock has already moved.
    PlayerNotice::broadcast(GameEvent::OnSavePlayerData);
}

void checkOreHome(PlyPlayer& player) {
    refill(player.ore_home_count, player.ore_home_refresh_time, kOreMax, kOrePeriod);
}

// Each refresh level takes 50 seconds off a base of 3 hours, down to one hour at level 144. Higher
// levels change nothing.
void checkHalo(PlyPlayer& player) {
    refill(player.halo_count, player.halo_refresh_time, kHaloMax,
           std::max(10800 - 50 * player.halo_refresh_level, 3600));
}

// Every tenth call closes a block of coins and experience, and the last six blocks form a sliding
// window, so it spans up to 60 calls. The records keep the highest window total, not divided by
// time, and are never lowered here.
void checkPerSecond(PlyPlayer& player) {
    player.perTimer += 1;
    if (player.perTimer < 10) return;
    player.perTimer = 0;
    auto push = [](std::vector<BigInteger>& window, const BigInteger& sum) {
        if (window.size() >= 6) window.erase(window.begin());
        window.push_back(sum);
    };
    push(player.coinPerSecArray, player.perCoin);
    push(player.expPerSecArray, player.perExp);
    // Zeroed only after the sums have been pushed into the windows, or the block would be lost.
    player.perCoin = 0;
    player.perExp = 0;
    auto best = [](const std::vector<BigInteger>& window, BigInteger& record) {
        BigInteger sum = 0;
        for (const BigInteger& part : window) sum += part;
        if (sum > record) record = sum;
    };
    best(player.coinPerSecArray, player.coinPerSec);
    best(player.expPerSecArray, player.expPerSec);
    PlayerNotice::broadcast(GameEvent::OnSavePlayerData);
}
