/*
 * Levels skills and assigns them to slots on the player record, recalculating properties and
 * saving after each change. skillUpgradeAll reuses skillUpgrade with needSync off, so the skill
 * reload runs once rather than per skill.
 */
#include "player/gear/SkillRules.h"

#include "masterdata/MasterManager.h"
#include "player/gear/GearCommon.h"
#include "player/modules/PlayerModule.h"

namespace {
constexpr int32_t kFinishGrowth = 8;
}

bool skillUpgrade(PlyPlayer& player, int32_t id, bool needSync) {
    if (!MasterManager::Instance().getSkill(id)) return false;
    if (!gear::raiseByChips(player, player.skill_array, id)) return false;
    player.recalculate(true);
    gear::save();
    reportProgress(kFinishGrowth, 1);
    if (needSync) gear::syncSkill();
    return true;
}

bool skillUpgradeAll(PlyPlayer& player) {
    for (const auto& [id, row] : MasterManager::Instance().MstSkillDict) skillUpgrade(player, id, false);
    gear::syncSkill();
    return true;
}

bool skillWear(PlyPlayer& player, int32_t pos, int32_t id) {
    if (!player.skill_array.contains(id)) return false;
    // Value 0 marks an empty slot. Clearing comes before the write, or a skill put back into its
    // own slot would be erased.
    for (auto& [slot, pair] : player.skill_wear_array)
        if (pair.value == id) pair.value = 0;
    player.skill_wear_array.getOrAdd(pos) = IdValuePair::Create(pos, id);
    player.recalculate(true);
    gear::save();
    return true;
}
