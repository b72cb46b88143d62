/*
 * Raises a bullet by one level, using the level table both as price list and as the end of the
 * ladder. The row is chosen by the next level and the price inside it by the bullet's id.
 */
#include "player/gear/BulletRules.h"

#include "core/GameString.h"
#include "masterdata/MasterManager.h"
#include "player/PlayerOutlets.h"
#include "player/gear/GearCommon.h"
#include "player/modules/PlyPlayerRules.h"

bool upgradeBullet(PlyPlayer& player, int32_t id) {
    const PlyBullet* held = player.bullet_array.find(id);
    const int32_t level = held ? held->level : 0;
    const MstBullet* row = MasterManager::Instance().getBullet(level + 1);
    // Without a row `cost` is an empty iterator that must not be compared or read, so the test
    // below has to check `row` first.
    const auto cost = row ? row->costArray.find(id) : std::map<int32_t, int32_t>::const_iterator();
    // No next row, or a next row that asks nothing of this bullet: the ladder ends here.
    if (!row || cost == row->costArray.end() || cost->second == 0) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10004);
        return false;
    }
    const BigInteger need(cost->second);
    if (getItemCount(player, id) < need || !gear::take(player, id, need)) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10003);
        return false;
    }
    PlyBullet* bullet = player.bullet_array.find(id);
    // Created only after payment, so a refused first upgrade leaves no entry behind.
    if (!bullet) bullet = &player.bullet_array.set(id, PlyBullet::Create(id));
    bullet->level += 1;
    player.recalculate(true);
    gear::save();
    return true;
}
