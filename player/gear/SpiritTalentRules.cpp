/*
 * Manages a budget of talent points: spirit_talent_level holds the points bought, the sum of the
 * talent levels holds those spent, and the difference is free. upgradeSpiritTalent raises the
 * first, studySpiritTalent the second, and resetSpiritTalent brings the second back to 0. Spending
 * and resetting recalculate properties and reload skills; buying does neither.
 */
#include "player/gear/SpiritTalentRules.h"

#include "masterdata/MasterManager.h"
#include "player/gear/GearCommon.h"
#include "player/modules/PlayerNotice.h"

bool upgradeSpiritTalent(PlyPlayer& player) {
    // The price sits on the row of the level being bought, so no row means the last level is
    // reached.
    const MstSpiritTalentPoint* row = MasterManager::Instance().getSpiritTalentPoint(player.spirit_talent_level + 1);
    if (!row) {
        PlayerNotice::tips("已达最多天赋点");
        return false;
    }
    if (player.coin < row->cost_coin || !gear::take(player, gear::kCoin, row->cost_coin)) {
        PlayerNotice::tips("货币不足");
        return false;
    }
    player.spirit_talent_level += 1;
    gear::save();
    return true;
}

int32_t getSpiritTalentTotalPoint(const PlyPlayer& player) {
    int32_t sum = 0;
    for (const auto& [id, talent] : player.spirit_talent_array) sum += talent.level;
    return sum;
}

bool studySpiritTalent(PlyPlayer& player, int32_t id) {
    // With 5 points bought and levels 3 and 2 held, the sum is 5 and nothing is free.
    if (getSpiritTalentTotalPoint(player) >= player.spirit_talent_level) {
        PlayerNotice::tips("天赋点不够");
        return false;
    }
    const MstSpiritTalent* row = MasterManager::Instance().getSpiritTalent(id);
    if (!row) return false;
    const PlySpiritTalent* held = player.spirit_talent_array.find(id);
    if ((held ? held->level : 0) >= row->level_limit) {
        PlayerNotice::tips("已达最大等级");
        return false;
    }
    player.spirit_talent_array.getOrAdd(id).id = id;
    player.spirit_talent_array.find(id)->level += 1;
    player.recalculate(true);
    gear::save();
    gear::syncSkill();
    return true;
}

bool resetSpiritTalent(PlyPlayer& player) {
    if (!gear::payForTalentReset(player, getSpiritTalentTotalPoint(player) != 0)) return false;
    player.spirit_talent_array.clear();
    player.recalculate(true);
    gear::save();
    gear::syncSkill();
    return true;
}
