/*
 * Runs a battle map's timetable and fills the stat blocks its monsters copy when they are created.
 * The base class counts time and, while waves remain, asks the map kind for each monster id; once
 * they are used up it runs the kind's finalStep a single time. Constructors do the table lookups,
 * so the blocks must be ready before the first update spawns anything. Spawning goes through the
 * BattleModule singleton, whose current map the new monsters read back.
 */
#include "battle/MapObject.h"

#include "battle/BattleModule.h"
#include "core/CommonUtil.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/modules/PlyPlayerRules.h"

namespace {

// The ten opponent values of a challenge, tower floor or equipment tier row.
template <class Row>
MonsterProperty opponentBlock(const Row& row) {
    // A field left out here would keep the default of MonsterProperty, whichever of the row types
    // is passed in.
    MonsterProperty b;
    b.health_point = row.health_point;
    b.attack_point = row.attack_point;
    b.armor_point = row.armor_point;
    b.attack_interval = row.attack_interval;
    b.attack_speed = row.attack_speed;
    b.vampire_point = row.vampire_point;
    b.dodge_point = row.dodge_point;
    b.critical_rate = row.critical_rate;
    b.critical_damage = row.critical_damage;
    b.heal_rate = row.heal_rate;
    return b;
}

void spawnMonster(const MapObject& map, int32_t monsterId) {
    // The id is drawn before the point.
    BattleModule::Instance().createMonster(monsterId, map.randomMonsterPos());
}

}  // namespace

MapObject::MapObject(int32_t mapType, int32_t id, int32_t level) : mapInfo(mapType, id, level, 0), mapId(id), mapLevel(level) {}

// With the defaults, waves of 3 come after about 1, 2 .. 20 seconds, and the tick after that, near
// second 21, runs finalStep. From then on only allOutTime and refreshMonsterTimer move.
void MapObject::onUpdate(float delta) {
    if (refresh_all) allOutTime += delta;
    refreshMonsterTimer += delta;
    if (refresh_all || refreshMonsterTimer < wave_refresh_interval) return;
    // The surplus over the interval is dropped, so a long frame yields one wave and never several.
    refreshMonsterTimer = 0;
    if (now_wave < total_waves) {
        for (int i = 0; i < wave_monster_count; ++i) spawnMonster(*this, waveMonsterId());
        now_wave += 1;
        return;
    }
    finalStep();
    // Closes the spawning branch for good; without it finalStep would run again every interval.
    refresh_all = true;
}

void MapObject::sendWinReward() {
    onMonsterDead(DataManager::Instance().player, true, mapInfo, hasRefreshBoss, nullptr, nullptr, false);
}

// Counts whole waves still to come: after 5 of 20 waves of 3 it gives 3 * 15 = 45. Monsters
// already on the field and the one from finalStep are not included.
int MapObject::getMapRemainMonsterCount() const { return wave_monster_count * (total_waves - now_wave); }

engine::Vec3 MapObject::randomMonsterPos() const {
    const float x = static_cast<float>(CommonUtil::Random(0, 1400) - 700) / 100.0f;
    const float y = static_cast<float>(CommonUtil::Random(0, 100) + 1200) / 100.0f;
    return {x, y, 0.0f};
}

// The wave counts are set before the lookup, so a map without a row still runs 10 waves of 5, with
// default stats.
MapDaily::MapDaily(int32_t id, int32_t level) : MapObject(1, id, level) {
    total_waves = 10;
    wave_monster_count = 5;
    const MstMap* row = MasterManager::Instance().getMap(id);
    if (!row) return;
    const BigInteger L(level);
    MonsterProperty& m = monsterProperty;
    // Stats grow linearly with the level: base 100 and step 20 give 160 at level 3.
    m.health_point = row->base_health_point + row->health_point * L;
    m.attack_point = row->base_attack_point + row->attack_point * L;
    m.armor_point = row->base_armor_point + row->armor_point * L;
    m.attack_interval = row->attack_interval;
    m.vampire_point = row->vampire_point;
    m.dodge_point = row->dodge_point;
    m.critical_rate = row->critical_rate;
    m.critical_damage = row->critical_damage;
    m.heal_rate = row->heal_rate;

    const bool firstMap = id == 1;
    // The boss multiplies the health just computed for this level. Levels 1 to 5 of map 1 use a
    // fixed factor of 10; elsewhere a rate of 30000 means 3 times.
    const float health = firstMap && level >= 1 && level <= 5 ? 10.0f : static_cast<float>(row->boss_health_rate) / 10000.0f;
    const float strength = static_cast<float>(row->boss_attack_rate) / 10000.0f;
    MonsterProperty& b = monsterProperty_boss;
    b.health_point = CommonUtil::EnhanceMult(m.health_point, health);
    b.attack_point = CommonUtil::EnhanceMult(m.attack_point, strength);
    b.armor_point = CommonUtil::EnhanceMult(m.armor_point, strength);  // the attack rate scales the armour too
    b.attack_interval = firstMap && level >= 1 && level <= 3 ? 2000 : row->attack_speed;
    b.vampire_point = row->vampire_point;
    b.dodge_point = row->dodge_point;
    b.critical_rate = row->critical_rate;
    b.critical_damage = row->critical_damage;
    b.heal_rate = row->heal_rate;
}

int32_t MapDaily::waveMonsterId() { return 1000 + CommonUtil::Random(1, 5); }

void MapDaily::finalStep() {
    // The boss id is drawn even when no boss comes.
    const int32_t boss = 2000 + CommonUtil::Random(1, 5);
    if (DataManager::Instance().player.auto_refresh_boss != 1) return;
    // sendWinReward passes this flag on, so it stays false when the player has bosses switched
    // off.
    hasRefreshBoss = true;
    BattleModule& director = BattleModule::Instance();
    director.createBoss(boss, randomMonsterPos());
    // The battle clock restarts when the boss arrives.
    director.battleTime = 0;
}

MapChallenge::MapChallenge(int32_t id, int32_t level) : MapObject(2, id, level) {
    const MstChallenge* row = MasterManager::Instance().getChallenge(id);
    if (!row) return;
    monsterProperty = opponentBlock(*row);
    monsterPrefabId = row->monster_id;
    // Both blocks hold the same numbers, so a monster created as a boss here would read the same
    // stats as an ordinary one.
    monsterProperty_boss = monsterProperty;
}

void MapChallenge::finalStep() { spawnMonster(*this, monsterPrefabId); }

MapEquip::MapEquip(int32_t id, int32_t level) : MapObject(4, id, level) {
    if (const MstEquipLevel* row = MasterManager::Instance().getEquipLevel(id)) monsterProperty = opponentBlock(*row);
}

void MapEquip::finalStep() { spawnMonster(*this, 1008); }

MapTower::MapTower(int32_t id, int32_t level) : MapObject(3, id, level) {
    if (const MstTower* row = MasterManager::Instance().getTower(id)) monsterProperty = opponentBlock(*row);
}

void MapTower::finalStep() { spawnMonster(*this, 1007); }

// No table is read: both stat blocks keep their defaults.
MapForm::MapForm(int32_t id, int32_t level) : MapObject(5, id, level) {}

int32_t MapForm::waveMonsterId() { return CommonUtil::Random(1001, 1014); }

void MapForm::finalStep() { spawnMonster(*this, CommonUtil::Random(1001, 1014)); }
