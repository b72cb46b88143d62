/*
 * Applies purchases, chip levelling and selection to the player's two ancient collections. A
 * change that succeeds recalculates the player and then asks for a save, while a refused one
 * returns before touching anything. Buying a weapon or raising a cloth also reports progress, but
 * does not select the piece; that takes a separate wear call.
 */
#include "player/gear/AncientGearRules.h"

#include "masterdata/MasterManager.h"
#include "player/gear/GearCommon.h"
#include "player/modules/PlayerModule.h"
#include "player/modules/PlayerNotice.h"

namespace {

constexpr int32_t kFinishGrowth = 8;

// Puts on an owned piece that is not worn already.
template <class Owned>
bool wear(PlyPlayer& player, const Owned& owned, int32_t& wornId, int32_t id) {
    // Picking the piece already worn counts as a refusal, which spares a recalculation and a save
    // when nothing would change.
    if (!owned.contains(id) || wornId == id) return false;
    // `wornId` refers to a field of the same player, so it has to be set before recalculate runs.
    wornId = id;
    player.recalculate(true);
    gear::save();
    return true;
}

}  // namespace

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
        PlayerNotice::tips("货币不足");
        return false;
    }
    PlyAncientWeapon weapon = PlyAncientWeapon::Create(id);
    // The level is set before the weapon is stored, so the entry in the collection starts at 1.
    weapon.level = 1;
    player.ancient_weapon_array.set(id, weapon);
    player.recalculate(true);
    reportProgress(kFinishGrowth, 1);
    gear::save();
    return true;
}

bool ancientWeaponWear(PlyPlayer& player, int32_t id) {
    return wear(player, player.ancient_weapon_array, player.ancient_weapon_wear_id, id);
}

bool ancientWeaponUpgradeAll(PlyPlayer&) { return true; }

bool ancientClothUpgrade(PlyPlayer& player, int32_t id) {
    // raiseByChips works from the id alone, so the row check here keeps ids without a cloth row
    // out of the collection.
    if (!MasterManager::Instance().getAncientCloth(id)) return false;
    if (!gear::raiseByChips(player, player.ancient_cloth_array, id)) return false;
    player.recalculate(true);
    // Counts one per successful call, even when the chips paid for several levels at once.
    reportProgress(kFinishGrowth, 1);
    gear::save();
    return true;
}

bool ancientClothUpgradeAll(PlyPlayer& player) {
    // Refusals are ignored, so a cloth without enough chips does not stop the ones after it.
    for (const auto& [id, row] : MasterManager::Instance().MstAncientClothDict) ancientClothUpgrade(player, id);
    return true;
}

bool ancientClothWear(PlyPlayer& player, int32_t id) {
    return wear(player, player.ancient_cloth_array, player.ancient_cloth_wear_id, id);
}
