/*
 * Sells shop rows: the requested count is cut to what the limit leaves, the cost is taken, the
 * reward granted, and the purchase recorded last. A refusal returns before the purchase is granted
 * or recorded.
 */
#include "player/gear/ShopRules.h"

#include <algorithm>

#include "core/GameString.h"
#include "masterdata/MasterManager.h"
#include "player/PlayerOutlets.h"
#include "player/gear/GearCommon.h"

bool buyShopItem(PlyPlayer& player, int32_t id, int32_t count) {
    const MstShop* row = MasterManager::Instance().getShop(id);
    if (!row) return false;
    if (row->buy_limit > 0) {
        const PlyShopItem* bought = player.shop_item_array.find(id);
        // With a limit of 5 and 3 already bought, a request for 4 becomes 2 and is priced as 2.
        // The floor of 0 covers a record above the limit.
        const int32_t left = std::max(row->buy_limit - (bought ? bought->count : 0), 0);
        count = std::min(count, left);
    }
    if (count <= 0) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10005);
        return false;
    }
    const BigInteger cost = BigInteger(static_cast<long long>(row->cost_count)) * BigInteger(count);
    if (!gear::take(player, std::vector<DropConfigElement>{DropConfigElement(row->cost_type, row->cost_id, cost)})) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10002);
        return false;
    }
    gear::grant(player, row->reward_type, row->reward_id,
                BigInteger(static_cast<long long>(row->reward_count)) * BigInteger(count));
    if (row->buy_limit > 0) {
        PlyShopItem* bought = player.shop_item_array.find(id);
        // The first purchase of a limited item has no record yet.
        if (!bought) bought = &player.shop_item_array.set(id, PlyShopItem::Create(id, 0));
        bought->count += count;
    }
    player.history_shop_buy_count += count;
    gear::save();
    return true;
}
