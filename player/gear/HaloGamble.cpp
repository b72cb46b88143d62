/*
 * Runs the gamble as a two-step exchange stored in the player: a refresh spends a charge, rolls
 * three halo ids and sets halo_refresh_flag; a choice turns one of them into a level and clears
 * the flag. The flag enforces that order, refusing a second refresh before a choice and a choice
 * before a refresh. The refresh level is bought separately and is read when a charge timer starts.
 */
#include "player/gear/HaloGamble.h"

#include <algorithm>
#include <vector>

#include "core/CommonUtil.h"
#include "core/GameString.h"
#include "player/PlayerOutlets.h"
#include "player/gear/GearCommon.h"
#include "player/modules/PlyPlayerRules.h"

namespace {

constexpr int32_t kFullStock = 24;
constexpr int32_t kTopLevel = 108;

// Returns null for a halo outside 1 to 7, so callers must test the pointer before raising the
// level.
int32_t* haloLevel(PlyPlayer& player, int32_t halo) {
    switch (halo) {
        case 1: return &player.halo_property_level_1;
        case 2: return &player.halo_property_level_2;
        case 3: return &player.halo_property_level_3;
        case 4: return &player.halo_property_level_4;
        case 5: return &player.halo_property_level_5;
        case 6: return &player.halo_property_level_6;
        case 7: return &player.halo_property_level_7;
        default: return nullptr;
    }
}

}  // namespace

Property getHaloIdToProperty(int32_t haloId, int32_t value) {
    // Both tables are indexed by haloId - 1 and must keep the same order: halo 1 reads as type 2,
    // id 3, and halo 4 as type 1, id 7.
    static const int32_t kIds[7] = {3, 1, 2, 7, 8, 6, 9};
    static const int32_t kTypes[7] = {2, 2, 2, 1, 1, 1, 1};
    if (haloId < 1 || haloId > 7) return Property(1, 1, value);
    return Property(kTypes[haloId - 1], kIds[haloId - 1], value);
}

bool upgradeHaloRefreshLevel(PlyPlayer& player) {
    if (player.halo_refresh_level >= kTopLevel) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10004);
        return false;
    }
    // Priced by the level being reached: the first costs 10 stones and 100000 coins, level 108
    // costs 1080 stones and 10800000 coins.
    const int64_t next = player.halo_refresh_level + 1;
    const BigInteger stones(static_cast<long long>(10 * next));
    const BigInteger coins(static_cast<long long>(100000 * next));
    if (getItemCount(player, ItemConfigId::upgrade_equip) < stones) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10003);
        return false;
    }
    if (player.coin < coins) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10002);
        return false;
    }
    if (!gear::take(player, {DropConfigElement(1, gear::kCoin, coins),
                             DropConfigElement(1, ItemConfigId::upgrade_equip, stones)})) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10003);
        return false;
    }
    player.halo_refresh_level += 1;
    gear::save();
    return true;
}

bool refreshHaloProperty(PlyPlayer& player) {
    if (player.halo_refresh_flag > 0) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10011);
        return false;
    }
    if (player.halo_count <= 0) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10005);
        return false;
    }
    // The timer starts only when the stock leaves full, so this test must come before the charge
    // is taken. Restarting it on later refreshes would push the next charge back. At refresh level
    // 20 the wait is 10800 - 1000 = 9800.
    if (player.halo_count == kFullStock)
        player.halo_refresh_time = CommonUtil::GetCurrentTime() + std::max(10800 - 50 * player.halo_refresh_level, 3600);
    player.halo_count -= 1;
    // The weights add up to 10000, so halo 1 has a 25% share and halo 7 has 5%. Each option draws
    // from the whole list, so the same halo can appear more than once.
    static const std::vector<IdValuePair> kHalos = {{1, 2500}, {2, 2500}, {3, 2000}, {4, 1000},
                                                    {5, 1000}, {6, 500},  {7, 500}};
    player.halo_refresh_id_1 = CommonUtil::randomWeightArray(kHalos);
    player.halo_refresh_id_2 = CommonUtil::randomWeightArray(kHalos);
    player.halo_refresh_id_3 = CommonUtil::randomWeightArray(kHalos);
    player.halo_refresh_flag = 1;
    gear::save();
    return true;
}

bool chooseHaloProperty(PlyPlayer& player, int32_t id) {
    if (player.halo_refresh_flag <= 0) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10007);
        return false;
    }
    const int32_t halo = id == 3 ? player.halo_refresh_id_3 : id == 2 ? player.halo_refresh_id_2 : player.halo_refresh_id_1;
    if (int32_t* level = haloLevel(player, halo)) *level += 1;
    player.halo_refresh_flag = 0;
    player.halo_refresh_id_1 = player.halo_refresh_id_2 = player.halo_refresh_id_3 = 0;
    player.recalculate(true);
    gear::save();
    return true;
}
