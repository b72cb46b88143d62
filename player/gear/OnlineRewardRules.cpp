/*
 * Grants a reward once its online time is reached, using the player's list of claimed ids to
 * refuse repeats.
 */
#include "player/gear/OnlineRewardRules.h"

#include <algorithm>

#include "core/GameString.h"
#include "masterdata/MasterManager.h"
#include "player/PlayerOutlets.h"
#include "player/gear/GearCommon.h"
#include "player/modules/DropModule.h"

namespace {
constexpr int32_t kFinishOnline = 6;
}

bool getOnlineReward(PlyPlayer& player, int32_t id) {
    const std::vector<int32_t>& claimed = player.online_reward_array;
    // A repeated claim is refused without a message, unlike one made too early.
    if (std::find(claimed.begin(), claimed.end(), id) != claimed.end()) return false;
    const MstOnlineReward* row = MasterManager::Instance().getOnlineReward(id);
    if (!row) return false;
    if (player.daily_online_time < row->time) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10007);
        return false;
    }
    // Recorded before the drop and the save request, so the saved player already contains the
    // claim.
    player.online_reward_array.push_back(id);
    DropModule::doDrop(player, row->rewardArray, nullptr, false);
    reportProgress(kFinishOnline, 1);
    gear::save();
    return true;
}
