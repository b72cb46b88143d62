/*
 * Pays one sign-in reward: picks the ladder row, drops its rewards, then raises the flag that
 * refuses another claim and counts the sign-in.
 */
#include "player/gear/SignInRules.h"

#include "masterdata/MasterManager.h"
#include "player/PlayerOutlets.h"
#include "player/gear/GearCommon.h"
#include "player/modules/DropModule.h"

namespace {
constexpr int32_t kLadderDays = 30;
constexpr int32_t kFinishSign = 5;
}  // namespace

bool signReward(PlyPlayer& player) {
    if (player.sign_reward_flag > 0) return false;
    // A count of 0 gives day 1, 29 gives day 30, and 30 or more stays on day 30.
    const int32_t day = player.sign_reward_count < kLadderDays ? player.sign_reward_count + 1 : kLadderDays;
    const MstSign* row = MasterManager::Instance().getSign(day);
    if (!row) return false;
    DropModule::doDrop(player, row->rewardArray, nullptr, false);
    player.sign_reward_flag = 1;
    player.sign_reward_count += 1;
    reportProgress(kFinishSign, 1);
    gear::save();
    return true;
}
