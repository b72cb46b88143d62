// Time away from the game, gathered at start-up and replayed as duel seconds when the lobby opens.

#include <algorithm>
#include <limits>

#include "core/CommonUtil.h"
#include "platform/log/Log.h"
#include "player/DataManager.h"
#include "player/PlayerOutlets.h"
#include "player/modules/PlyPlayerRules.h"

namespace {

// Turns the time since the last save into a clamped offline_time, then pays it out by running
// checkBattle over part of it. reculateOfflineTime fills the total, so it has to run before
// getOfflineReward, which spends it, resets it to 0 and passes the results to the UIOffline window
// through DataManager.
int32_t saturatingAdd(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

void reculateOfflineTime(PlyPlayer& player) {
    const int32_t now = CommonUtil::GetCurrentTime();
    // The three checks require offline_calculate_time <= last_save_time <= now; otherwise nothing
    // changes.
    if (now < player.offline_calculate_time) {
        platform::logInfo("玩家修改了时间1，直接返回 当前时间:" + std::to_string(now) + " 上一次计算时间 " +
                          std::to_string(player.offline_calculate_time));
        return;
    }
    if (player.last_save_time < player.offline_calculate_time) {
        platform::logInfo("玩家修改了时间2，直接返回 上一次存储时间:" + std::to_string(player.last_save_time) +
                          " 上一次计算时间 " + std::to_string(player.offline_calculate_time));
        return;
    }
    if (now < player.last_save_time) {
        platform::logInfo("玩家修改了时间3，直接返回 当前时间:" + std::to_string(now) + " 上一次存储时间 " +
                          std::to_string(player.last_save_time));
        return;
    }
    const int32_t away = now - player.last_save_time;
    // Keeps one gap from counting twice. With a save at 1000 and now at 4600, away is 3600;
    // another call before a newer save finds 1000 < 4600 and returns.
    player.offline_calculate_time = now;
    player.offline_time = saturatingAdd(player.offline_time, away);
    player.history_offline_time = saturatingAdd(player.history_offline_time, away);
    platform::logInfo("计算出本次离线时间:" + std::to_string(away) + " 累积未领奖时间 " +
                      std::to_string(player.offline_time));
    PlayerOutlets::get().requestSave();
}

void getOfflineReward(PlyPlayer& player) {
    // Time beyond the cap is lost, as offline_time is cleared below. Of the counted time 90
    // percent is replayed: 1000 seconds become 900.
    const int32_t counted = std::min(player.offline_time, kOfflineRewardCap);
    const int32_t seconds = static_cast<int32_t>(static_cast<float>(counted) * 0.9f);
    DropResult expDropArray;
    // Seeded with zeros so that the lookups of keys 2 and 3 below find an entry even when the
    // replay adds nothing.
    for (int32_t key = 1; key <= 3; ++key) expDropArray.set(key, BigInteger(0));
    DropResult finalDropArray;
    platform::logInfo("计算离线 " + std::to_string(seconds));
    checkBattle(player, seconds, &expDropArray, &finalDropArray, true);
    platform::logInfo("离线结束");
    player.offline_time = 0;
    PlayerOutlets::get().requestSave();

    ParamInfo param;
    param.intParam1 = counted;
    param.intParam2 = 1;
    param.bigParam1 = *expDropArray.find(2);
    param.bigParam2 = *expDropArray.find(3);
    param.arrayParam1 = std::move(finalDropArray);
    // Set before the window opens, so the results are already in place for it.
    DataManager::Instance().viewCallBackParam = std::move(param);
    PlayerOutlets::get().openWindow("UIOffline");
}
