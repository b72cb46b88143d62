// The numeric duel settled once per second, and the moves between maps, challenges and tower floors.

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/CommonUtil.h"
#include "core/GameEvent.h"
#include "masterdata/MasterManager.h"
#include "player/modules/DropModule.h"
#include "player/modules/PlayerModule.h"
#include "player/modules/PlayerNotice.h"
#include "player/modules/PlyPlayerRules.h"

namespace {

constexpr int32_t kFinishKill = 3;
constexpr int32_t kFinishTower = 11;
// With a best index below 10000, addMap stops 1000 above it: best 50 allows up to 1050.
constexpr int32_t kMapCapBeyondBest = 1000;
constexpr int32_t kUncappedBestIndex = 10000;

// Armour above the attack still lets 1 damage through.
BigInteger atLeastOne(BigInteger value) { return value < BigInteger(1) ? BigInteger(1) : value; }

// Rates are stored in ten-thousandths: 2500 becomes 0.25.
float tenThousandths(const BigInteger& rate) { return rate.toFloat() / 10000.0f; }

// Flattens map and level into one running index: level 5 on a row whose total_level is 100 is 105.
// An unknown map reads as index 1.
int32_t indexOf(int32_t mapId, int32_t level) {
    const MstMap* row = MasterManager::Instance().getMap(mapId);
    return row ? row->total_level + level : 1;
}

// Sums in 64 bits and stops at the int32_t maximum, so a lifetime counter does not wrap to a
// negative value.
void addSaturating(int32_t& counter, int32_t amount) {
    const int64_t sum = static_cast<int64_t>(counter) + amount;
    counter = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

// The main-map row holding a map index: greatest id among rows that start below it, 1 when none does.
const MstMap* rowHolding(int32_t index) {
    const MasterManager& master = MasterManager::Instance();
    int32_t bestId = 1;
    // The comparison is strict because levels start at 1. With rows starting at 0 and 100, index
    // 100 is level 100 of the first and 101 is level 1 of the second. Taking the greatest id
    // relies on ids rising with total_level.
    for (const auto& [id, row] : master.getMapArray())
        if (row.total_level < index && id > bestId) bestId = id;
    return master.getMap(bestId);
}

// The rate figures were gathered on the map being left and would distort those of the next one.
void resetRateWindows(PlyPlayer& player) {
    player.coinPerSec = 0;
    player.expPerSec = 0;
    player.perExp = 0;
    player.perCoin = 0;
    player.perTimer = 0;
    player.coinPerSecArray.clear();
    player.expPerSecArray.clear();
}

void moveToIndex(PlyPlayer& player, int32_t target) {
    const MstMap* row = rowHolding(target);
    // Has to come before the choice is written, because a lost battle sets the chosen map back to
    // the best one passed.
    battleOver(player, false, nullptr, nullptr, false);
    if (row) {
        player.choose_map_id = row->id;
        // Inverse of indexOf: index 105 on a row with total_level 100 gives level 5.
        player.choose_map_level = target - row->total_level;
    }
    // 0 means no clear time yet; onMonsterDead stores the next one whatever it is.
    player.choose_map_time = 0;
    resetRateWindows(player);
    if (BattleLink::mapChosen) BattleLink::mapChosen();
    PlayerNotice::broadcast(GameEvent::OnSavePlayerData);
    PlayerNotice::broadcast(GameEvent::OnUILobbyRefresh);
}

std::string withNumber(std::string_view pattern, int64_t value) {
    std::string text(pattern);
    const size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}

}  // namespace

// Settles battleTime seconds one after another, each being a result, an exchange of blows or a
// wait. A monster killed in second 1 is settled in second 2, seconds 3 and 4 are the wait, with
// the next duel set up in 4, and blows resume in 5. A battleTime of 0 or less does nothing.
void checkBattle(PlyPlayer& player, int32_t battleTime, DropResult* expDropArray, DropResult* finalDropArray,
                 bool skipTips) {
    // Read once for the batch, so a change made by rewards inside the loop counts from the next
    // call. Full health is read afresh where it is needed.
    const BigInteger attack = player.getPropertyValue(BattleProperty::attack_point);
    const BigInteger armor = player.getPropertyValue(BattleProperty::armor_point);
    const BigInteger critical = player.getPropertyValue(BattleProperty::critical_rate);
    const BigInteger vampire = player.getPropertyValue(BattleProperty::vampire_point);
    const float vampireRate = tenThousandths(vampire);

    for (int32_t second = 0; second < battleTime; ++second) {
        if (player.map_battle_state == 1) {
            // Results are settled one second after the killing blow, which leaves that blow's
            // damage figures standing until then.
            if (player.map_monster_cur_health.sign() <= 0) {
                battleOver(player, true, expDropArray, finalDropArray, skipTips);
                continue;
            }
            if (player.map_player_cur_health.sign() <= 0) {
                battleOver(player, false, expDropArray, finalDropArray, skipTips);
                continue;
            }
            // Attack 120 against armour 50 gives 70, and a critical makes it 105.
            BigInteger hit = atLeastOne(attack - player.map_monster_armor);
            if (critical.sign() > 0 && BigInteger(CommonUtil::Random()) <= critical)
                hit = CommonUtil::EnhanceMult(hit, 1.5f);
            player.map_monster_cur_health -= hit;
            if (player.map_monster_cur_health.sign() < 0) player.map_monster_cur_health = 0;

            BigInteger heal = 0;
            // The heal follows the full hit, even the part beyond the monster's remaining health,
            // and comes before the monster strikes back. With vampire at 5000, a hit of 100 heals
            // 50.
            if (vampire.sign() > 0) {
                heal = CommonUtil::EnhanceMult(hit, vampireRate);
                player.map_player_cur_health += heal;
                const BigInteger full = player.getPropertyValue(BattleProperty::health_point);
                if (player.map_player_cur_health > full) player.map_player_cur_health = full;
            }

            BigInteger strike = 0;
            BigInteger drain = 0;
            // A monster at 0 neither strikes nor drains, so its drain cannot bring it back to
            // life.
            if (player.map_monster_cur_health.sign() > 0) {
                strike = atLeastOne(player.map_monster_attack - armor);
                if (player.map_monster_critical.sign() > 0 &&
                    BigInteger(CommonUtil::Random()) <= player.map_monster_critical)
                    strike = CommonUtil::EnhanceMult(strike, 1.5f);
                player.map_player_cur_health -= strike;
                if (player.map_player_cur_health.sign() < 0) player.map_player_cur_health = 0;
                if (player.map_monster_vampire.sign() > 0) {
                    drain = CommonUtil::EnhanceMult(strike, tenThousandths(player.map_monster_vampire));
                    player.map_monster_cur_health += drain;
                    if (player.map_monster_cur_health > player.map_monster_health)
                        player.map_monster_cur_health = player.map_monster_health;
                }
            }
            player.map_battle_damage_show_state = 1;
            player.map_battle_damage_show_pa = hit;
            player.map_battle_damage_show_ma = strike;
            player.map_battle_damage_show_pv = heal;
            player.map_battle_damage_show_mv = drain;
        } else if (player.map_battle_state == 0) {
            player.map_battle_state_time += 1;
            // Goes back to the chosen main map whatever was fought before, so a challenge or tower
            // floor is a single duel.
            if (player.map_battle_state_time >= 2)
                initBattleMap(player, 1, player.choose_map_id, player.choose_map_level);
        }
    }
}

// Overwrites the opponent's values and the player's health and starts the duel at once. param1 is
// a map, challenge or tower id according to mapType; param2 is a level that scales main maps only.
void initBattleMap(PlyPlayer& player, int32_t mapType, int32_t param1, int32_t param2) {
    const MasterManager& master = MasterManager::Instance();
    player.map_info_type = mapType;
    player.map_info_param1 = param1;
    player.map_info_param2 = param2;
    auto fill = [&](const auto& row) {
        player.map_player_cur_health = player.getPropertyValue(BattleProperty::health_point);
        player.map_monster_cur_health = row.health_point;
        player.map_monster_health = row.health_point;
        player.map_monster_attack = row.attack_point;
        player.map_monster_armor = row.armor_point;
        player.map_monster_critical = row.critical_rate;
        player.map_monster_vampire = row.vampire_point;
    };
    if (mapType == 3) {
        if (const MstTower* row = master.getTower(param1)) fill(*row);
    } else if (mapType == 2) {
        if (const MstChallenge* row = master.getChallenge(param1)) fill(*row);
    } else if (mapType == 1) {
        if (const MstMap* row = master.getMap(param1)) {
            const BigInteger level(param2);
            player.map_player_cur_health = player.getPropertyValue(BattleProperty::health_point);
            // Base 100 with 20 per level gives 200 at level 5.
            player.map_monster_cur_health = row->base_health_point + row->health_point * level;
            player.map_monster_health = player.map_monster_cur_health;
            player.map_monster_attack = row->base_attack_point + row->attack_point * level;
            player.map_monster_armor = row->base_armor_point + row->armor_point * level;
            player.map_monster_critical = row->critical_rate;
            player.map_monster_vampire = row->vampire_point;
        }
    }
    player.map_battle_damage_show_state = 0;
    player.map_battle_state = 1;
    player.map_battle_state_time = 0;
}

// Ends the duel and leaves map_battle_state at 0, from which checkBattle starts the next. Calls
// with isWin false also serve to abandon a running duel, as startChallenge, startTower and
// moveToIndex do: nothing is paid or counted.
void battleOver(PlyPlayer& player, bool isWin, DropResult* expDropArray, DropResult* finalDropArray, bool skipTips) {
    if (isWin) {
        onMonsterDead(player, true, MapInfo(player.map_info_type, player.map_info_param1, player.map_info_param2, 0),
                      true, expDropArray, finalDropArray, skipTips);
    } else {
        // After a loss the player falls back to the best map already passed; after a win the
        // chosen map stays.
        player.choose_map_id = player.pass_max_map_id;
        player.choose_map_level = player.pass_max_map_level;
    }
    player.map_battle_state = 0;
    player.map_battle_state_time = 0;
    player.map_battle_damage_show_state = 0;
    player.map_player_cur_health = 0;
    player.map_monster_cur_health = 0;
    player.map_monster_attack = 0;
    player.map_monster_armor = 0;
    player.map_monster_critical = 0;
    player.map_monster_vampire = 0;
}

// Pays and records a result by map type. A break goes on to the kill count at the end, while a
// return leaves it out, which is how a win that no longer fits the player's progress is refused.
void onMonsterDead(PlyPlayer& player, bool isWin, const MapInfo& mapInfo, bool hasRefreshBoss,
                   DropResult* expDropArray, DropResult* finalDropArray, bool skipTips) {
    const MasterManager& master = MasterManager::Instance();
    switch (mapInfo.mapType) {
    case 1: {
        const MstMap* row = master.getMap(mapInfo.param1);
        if (!row) break;
        const BigInteger level(mapInfo.param2);
        // The rate is a bonus on top of the whole: 2500 gives 1.25, so base 10 plus 2 per level at
        // level 5 pays 25 instead of 20.
        const float expRate = 1.0f + tenThousandths(player.getPropertyValue(BattleProperty::exp_rate));
        const float coinRate = 1.0f + tenThousandths(player.getPropertyValue(BattleProperty::coin_rate));
        const BigInteger exp = CommonUtil::EnhanceMult(row->base_exp + row->add_exp * level, expRate);
        const BigInteger coin = CommonUtil::EnhanceMult(row->base_coin + row->add_coin * level, coinRate);
        // Paid whatever isWin says; the row's rewards, the clear time and the progress below need
        // a win.
        DropModule::doDrop(player, {DropConfigElement(1, ItemConfigId::exp, exp)}, nullptr, false);
        player.perExp += exp;
        DropModule::doDrop(player, {DropConfigElement(1, ItemConfigId::coin, coin)}, nullptr, false);
        player.perCoin += coin;
        if (expDropArray) {
            expDropArray->getOrAdd(2) += exp;
            expDropArray->getOrAdd(3) += coin;
        }
        if (isWin) {
            DropModule::doDrop(player, row->rewardArray, finalDropArray, skipTips);
            // Rounded up, so 12.3 seconds count as 13. With no scene battle running the time is 0,
            // which choose_map_time treats as none.
            const int32_t clear = static_cast<int32_t>(std::ceil(BattleLink::currentBattleTime()));
            if (player.choose_map_time == 0 || clear < player.choose_map_time) player.choose_map_time = clear;
            // The best map moves forward only, by id first and then by level. Winning again on the
            // best level leaves pass_max_map_time as it was.
            if (hasRefreshBoss) {
                if (player.pass_max_map_id < player.choose_map_id) {
                    player.pass_max_map_id = player.choose_map_id;
                    player.pass_max_map_level = player.choose_map_level;
                    player.pass_max_map_time = clear;
                } else if (player.pass_max_map_id == player.choose_map_id &&
                           player.pass_max_map_level < player.choose_map_level) {
                    player.pass_max_map_level = player.choose_map_level;
                    player.pass_max_map_time = clear;
                }
            }
            PlayerNotice::broadcast(GameEvent::OnSavePlayerData);
        }
        break;
    }
    case 2: {
        if (!isWin) break;
        const MstChallenge* row = master.getChallenge(mapInfo.param1);
        PlyChallenge* entry = player.challenge_array.find(mapInfo.param1);
        // The attempt is counted on a win, not at the start, so a lost challenge costs nothing.
        // The entry must exist already, which startChallenge sees to.
        if (!row || !entry || entry->count >= row->limit_count) return;
        entry->count += 1;
        DropModule::doDrop(player, row->rewardArray, nullptr, false);
        if (row->challenge_type == 1 && GearLink::unlockSuperEquip)
            GearLink::unlockSuperEquip(player, row->unlock_super_equip_id);
        addSaturating(player.history_challenge_count, 1);
        PlayerNotice::broadcast(GameEvent::OnSavePlayerData);
        break;
    }
    case 3: {
        if (!isWin) break;
        const MstTower* row = master.getTower(mapInfo.param1);
        // Only the floor right above the current one counts: at tower_level 7 a win on 8 pays, and
        // a second report of 8 is refused.
        if (mapInfo.param1 != player.tower_level + 1 || !row) return;
        player.tower_level = mapInfo.param1;
        reportProgress(kFinishTower, player.tower_level);
        DropModule::doDrop(player, row->rewardArray, nullptr, false);
        PlayerNotice::broadcast(GameEvent::OnSavePlayerData);
        break;
    }
    case 4: {
        if (!isWin) break;
        // A win on the same tier reported twice raises equip_level once.
        if (mapInfo.param1 != player.equip_level || !master.getEquipLevel(mapInfo.param1)) return;
        player.equip_level += 1;
        PlayerNotice::broadcast(GameEvent::OnSavePlayerData);
        break;
    }
    default:
        break;
    }
    checkMonsterDeadEvent(player, 1);
}

void checkMonsterDeadEvent(PlyPlayer& player, int32_t count) {
    reportProgress(kFinishKill, count);
    addSaturating(player.history_kill_monster, count);
}

bool addMap(PlyPlayer& player, int32_t count) {
    if (count < 0) return false;  // a step back past the lowest level would land on level 0 or below
    const MasterManager& master = MasterManager::Instance();
    const MstMap* current = master.getMap(player.choose_map_id);
    if (!current) return false;
    // 64 bits, since adding a large count to an int32_t index could overflow.
    int64_t target = static_cast<int64_t>(current->total_level) + player.choose_map_level + count;
    const int32_t best = getMaxMapIndex(player);
    if (best < kUncappedBestIndex && target > best + kMapCapBeyondBest) {
        PlayerNotice::tips("无法挑战超出当前最大等级1000级的地图");
        target = best + kMapCapBeyondBest;
    }
    target = std::min<int64_t>(target, std::numeric_limits<int32_t>::max());
    const MstMap* row = rowHolding(static_cast<int32_t>(target));
    // Reached when no later row begins below the target. A last row starting at 900 with a range
    // of 100 turns 1200 into 1000.
    if (row && target > static_cast<int64_t>(row->total_level) + row->level_range) {
        PlayerNotice::tips("已达最大地图等级");
        target = row->total_level + row->level_range;
    }
    moveToIndex(player, static_cast<int32_t>(target));
    return true;
}

bool reduceMap(PlyPlayer& player, int32_t count) {
    if (count < 0) return false;  // a step forward here would skip the caps that addMap keeps
    const MstMap* current = MasterManager::Instance().getMap(player.choose_map_id);
    if (!current) return false;
    int64_t target = static_cast<int64_t>(current->total_level) + player.choose_map_level - count;
    // Index 1 is the lowest: going back 10 from index 4 ends on 1 and still returns true.
    if (target <= 0) {
        PlayerNotice::tips("已达最低地图等级");
        target = 1;
    }
    moveToIndex(player, static_cast<int32_t>(std::min<int64_t>(target, std::numeric_limits<int32_t>::max())));
    return true;
}

bool startChallenge(PlyPlayer& player, int32_t id) {
    const MstChallenge* row = MasterManager::Instance().getChallenge(id);
    if (!row) return false;
    // Created before the duel because onMonsterDead pays only for a challenge that has an entry.
    if (!player.challenge_array.contains(id)) player.challenge_array.set(id, PlyChallenge::Create(id));
    if (player.challenge_array.find(id)->count >= row->limit_count) {
        PlayerNotice::tips("次数不足");
        return false;
    }
    // Closes the running duel first; the other way round, it would wipe the opponent just set up.
    battleOver(player, false, nullptr, nullptr, false);
    initBattleMap(player, 2, id, 1);
    return true;
}

bool startTower(PlyPlayer& player) {
    const int32_t floor = player.tower_level + 1;
    if (!MasterManager::Instance().getTower(floor)) {
        PlayerNotice::tips("已达最大等级");
        return false;
    }
    battleOver(player, false, nullptr, nullptr, false);
    initBattleMap(player, 3, floor, 1);
    return true;
}

bool challengeEquipLevel(PlyPlayer& player) {
    const MstEquipLevel* row = MasterManager::Instance().getEquipLevel(player.equip_level);
    if (!row) {
        PlayerNotice::tips("已达最大等级");
        return false;
    }
    if (player.pass_max_map_id < row->need_max_map_id) {
        PlayerNotice::tips("条件不满足");
        return false;
    }
    // The tier is fought in the scene battle; without one it would be reported started and never fought.
    if (!BattleLink::isRunning || !BattleLink::isRunning() || !BattleLink::changeMap) {
        PlayerNotice::tips("条件不满足");
        return false;
    }
    // Type 4 goes to the scene battle and not to initBattleMap, which has no branch for it.
    // onMonsterDead raises equip_level on a win.
    BattleLink::changeMap(4, player.equip_level, 1);
    return true;
}

int32_t getMapIndex(const PlyPlayer& player) { return indexOf(player.choose_map_id, player.choose_map_level); }

int32_t getMaxMapIndex(const PlyPlayer& player) { return indexOf(player.pass_max_map_id, player.pass_max_map_level); }

std::string getBattleMapName(const PlyPlayer& player) {
    switch (player.map_info_type) {
    case 1:
        // Uses the chosen map's index, not map_info_param1, which holds the map id alone.
        return withNumber("{0}级野怪", getMapIndex(player));
    case 2:
        if (const MstChallenge* row = MasterManager::Instance().getChallenge(player.map_info_param1)) return row->name;
        return withNumber("{0}级野怪", player.map_info_param1);
    case 3:
        return withNumber("{0}层塔怪", player.map_info_param1);
    default:
        return std::string();
    }
}
