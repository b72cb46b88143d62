#include "player/gear/AncientGearRules.h"

#include "core/GameString.h"
#include "masterdata/MasterManager.h"
#include "player/PlayerOutlets.h"
#include "player/gear/GearCommon.h"

namespace {
constexpr int32_t kFinishGrowth = 8;
}

int32_t getAncientEquipLevel(const PlyPlayer& player) {
    int32_t sum = 0;
    for (const auto& [id, weapon] : player.ancient_weapon_array) sum += weapon.level;
    for (const auto& [id, cloth] : player.ancient_cloth_array) sum += cloth.level;
    return sum;
}

bool ancientWeaponUpgrade(PlyPlayer& player, int32_t id) {
    const MstAncientWeapon* row = MasterManager::Instance().getAncientWeapon(id);
    if (!row || player.ancient_weapon_array.contains(id)) return false;
    if (player.coin < row->need_coin || !gear::take(player, gear::kCoin, row->need_coin)) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10002);
        return false;
    }
    PlyAncientWeapon weapon = PlyAncientWeapon::Create(id);
    weapon.level = 1;
    player.ancient_weapon_array.set(id, weapon);
    player.recalculate(true);
    reportProgress(kFinishGrowth, 1);
    gear::save();
    return true;
}

bool ancientWeaponWear(PlyPlayer& player, int32_t id) {
    if (!player.ancient_weapon_array.contains(id) || player.ancient_weapon_wear_id == id) return false;
    player.ancient_weapon_wear_id = id;
    player.recalculate(true);
    gear::save();
    return true;
}

bool ancientWeaponUpgradeAll(PlyPlayer&) { return true; }

bool ancientClothUpgrade(PlyPlayer& player, int32_t id) {
    if (!MasterManager::Instance().getAncientCloth(id)) return false;
    const PlyAncientCloth* held = player.ancient_cloth_array.find(id);
    const int32_t level = held ? held->level : 0;
    BigInteger chips;
    const int32_t steps = gear::affordableChipLevels(player, id, level, chips);
    if (steps == 0) return false;
    if (!gear::take(player, id, chips)) return false;
    PlyAncientCloth* cloth = player.ancient_cloth_array.find(id);
    if (!cloth) cloth = &player.ancient_cloth_array.set(id, PlyAncientCloth::Create(id));
    cloth->level = level + steps;
    player.recalculate(true);
    reportProgress(kFinishGrowth, 1);
    gear::save();
    return true;
}

bool ancientClothUpgradeAll(PlyPlayer& player) {
    for (const auto& [id, row] : MasterManager::Instance().MstAncientClothDict) ancientClothUpgrade(player, id);
    return true;
}

bool ancientClothWear(PlyPlayer& player, int32_t id) {
    if (!player.ancient_cloth_array.contains(id) || player.ancient_cloth_wear_id == id) return false;
    player.ancient_cloth_wear_id = id;
    player.recalculate(true);
    gear::save();
    return true;
}
