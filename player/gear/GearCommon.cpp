/*
 * Carries the steps the gear rules share: paying, granting, counting affordable levels and asking
 * for a save. Costs go through ConsumeModule and gains through DropModule, so the rules do not
 * edit balances themselves.
 */
#include "player/gear/GearCommon.h"

#include "core/GameEvent.h"
#include "masterdata/MasterManager.h"
#include "player/gear/SuperEquipRules.h"
#include "player/modules/ConsumeModule.h"
#include "player/modules/DropModule.h"
#include "player/modules/PlayerNotice.h"
#include "player/modules/PlyPlayerRules.h"

void registerGearHooks() {
    GearLink::unlockSuperEquip = [](PlyPlayer& player, int32_t id) { unlockSuperEquip(player, id); };
}

namespace gear {

// Writes nothing itself; it broadcasts the save event, so callers must finish their changes first.
void save() { PlayerNotice::broadcast(GameEvent::OnSavePlayerData); }

void syncSkill() {
    // Calling an empty std::function throws, so the hook is tested for the time before a battle
    // installs it.
    if (GearBattleLink::syncSkill) GearBattleLink::syncSkill();
}

bool take(PlyPlayer& player, const std::vector<DropConfigElement>& costs) {
    return ConsumeModule::doConsume(player, costs);
}

bool take(PlyPlayer& player, int32_t itemId, const BigInteger& count) {
    return take(player, std::vector<DropConfigElement>{DropConfigElement(1, itemId, count)});
}

int32_t affordableChipLevels(const PlyPlayer& player, int32_t chipId, int32_t level, BigInteger& chips) {
    const MasterManager& master = MasterManager::Instance();
    const BigInteger held = getItemCount(player, chipId);
    chips = 0;
    int32_t steps = 0;
    while (const MstChipUpgrade* row = master.getChipUpgrade(level + steps + 1)) {
        // Adds up needs without taking anything. With needs 10, 20, 30 and 35 chips held, it stops
        // at 2 steps and 30 chips, as the third would bring the total to 60. A missing row also
        // ends the climb.
        if (held < chips + BigInteger(row->need_chip_count)) break;
        chips += BigInteger(row->need_chip_count);
        ++steps;
    }
    return steps;
}

bool payForTalentReset(PlyPlayer& player, bool anythingLearned) {
    if (!anythingLearned) {
        PlayerNotice::tips("暂未学习任何天赋点，无法遗忘");
        return false;
    }
    if (!take(player, kDiamond, kTalentResetDiamonds)) {
        PlayerNotice::tips("货币不足");
        return false;
    }
    return true;
}

void grant(PlyPlayer& player, int32_t type, int32_t id, const BigInteger& count) {
    DropModule::doDrop(player, {DropConfigElement(type, id, count)}, nullptr, false);
}

}  // namespace gear
