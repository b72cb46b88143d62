/*
 * Sells reward bundles in bulk: the price of all bundles is checked and taken together, then each
 * bundle is dropped separately and the purchase is added to the player's history.
 */
#include "player/gear/GoldFinger.h"

#include "core/GameString.h"
#include "masterdata/MasterManager.h"
#include "player/PlayerOutlets.h"
#include "player/gear/GearCommon.h"
#include "player/modules/DropModule.h"
#include "player/modules/PlyPlayerRules.h"

bool buyGoldFingerReward(PlyPlayer& player, int32_t id, int32_t count) {
    const MstGoldFinger* row = MasterManager::Instance().getGoldFinger(id);
    if (!row) return false;
    // A negative count would turn the costs into gains; 0 buys nothing and succeeds.
    if (count < 0) return false;
    // Three bundles at cost_count 5 and cost_coin 1000 need 15 items and 3000 coins. BigInteger
    // keeps large counts from overflowing.
    const BigInteger items = BigInteger(count) * BigInteger(row->cost_count);
    const BigInteger coins = BigInteger(count) * BigInteger(row->cost_coin);
    if (getItemCount(player, row->cost_item_id) < items) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10003);
        return false;
    }
    if (player.coin < coins) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10002);
        return false;
    }
    // The checks above choose which shortage is shown; this call is what actually charges, and
    // rewards must wait until it succeeds.
    if (!gear::take(player, {DropConfigElement(1, row->cost_item_id, items), DropConfigElement(1, gear::kCoin, coins)})) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10003);
        return false;
    }
    for (int32_t i = 0; i < count; ++i) DropModule::doDrop(player, row->rewardArray, nullptr, false);
    int32_t* history[4] = {&player.history_finger_count_1, &player.history_finger_count_2,
                           &player.history_finger_count_3, &player.history_finger_count_4};
    // Only ids 1 to 4 have a history counter; the range test keeps other ids from indexing outside
    // the array.
    if (id >= 1 && id <= 4) *history[id - 1] += count;
    gear::save();
    return true;
}
