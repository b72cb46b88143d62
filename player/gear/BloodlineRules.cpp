/*
 * Keeps two separate growth tracks in one entry per bloodline: levels, limited by points derived
 * from the hero level, and stars, bought with items. Free points are never stored; they are the
 * difference between the total and the used sum, so a reset only has to zero the levels.
 */
#include "player/gear/BloodlineRules.h"

#include "player/gear/GearCommon.h"
#include "player/modules/PlayerNotice.h"
#include "player/modules/PlyPlayerRules.h"

namespace {
constexpr int32_t kLevelsPerPoint = 20;
constexpr int32_t kTopStar = 100;
}  // namespace

// Integer division drops the remainder: hero level 59 gives 2 points, level 60 gives 3.
int32_t getBloodTotalLevel(const PlyPlayer& player) { return player.level / kLevelsPerPoint; }

int32_t getBloodUseLevel(const PlyPlayer& player) {
    int32_t sum = 0;
    for (const auto& [id, blood] : player.blood_array) sum += blood.level;
    return sum;
}

bool upgradeBlood(PlyPlayer& player, int32_t id) {
    if (getBloodUseLevel(player) >= getBloodTotalLevel(player)) {
        PlayerNotice::tips("天赋点不够");
        return false;
    }
    PlyBlood* blood = player.blood_array.find(id);
    if (!blood) blood = &player.blood_array.set(id, PlyBlood::Create(id));
    blood->level += 1;
    player.recalculate(true);
    gear::save();
    return true;
}

bool resetBlood(PlyPlayer& player) {
    if (!gear::payForTalentReset(player, getBloodUseLevel(player) != 0)) return false;
    // Entries are kept and only their levels cleared, because removing them would lose the stars
    // as well.
    for (auto& [id, blood] : player.blood_array) blood.level = 0;
    player.recalculate(true);
    gear::save();
    return true;
}

BigInteger getBloodStarCostCoin(int32_t) { return 0; }

bool upgradeBloodStar(PlyPlayer& player, int32_t id) {
    const PlyBlood* held = player.blood_array.find(id);
    const int32_t star = held ? held->star : 0;
    if (star >= kTopStar) {
        PlayerNotice::tips("已达最大等级");
        return false;
    }
    // The first star costs 10 items and the step from 99 to 100 costs 1000.
    const BigInteger items(10 * star + 10);
    if (getItemCount(player, ItemConfigId::sword_advance) < items) {
        PlayerNotice::tips("材料不足");
        return false;
    }
    // The coin price is asked for the star being bought, not the one held.
    const BigInteger coins = getBloodStarCostCoin(star + 1);
    if (player.coin < coins) {
        PlayerNotice::tips("货币不足");
        return false;
    }
    if (!gear::take(player, {DropConfigElement(1, ItemConfigId::sword_advance, items),
                             DropConfigElement(1, gear::kCoin, coins)})) {
        PlayerNotice::tips("材料不足");
        return false;
    }
    PlyBlood* blood = player.blood_array.find(id);
    // A star may be bought before any level, so the entry may first be created here, and only
    // after payment.
    if (!blood) blood = &player.blood_array.set(id, PlyBlood::Create(id));
    blood->star += 1;
    player.recalculate(true);
    gear::save();
    return true;
}
