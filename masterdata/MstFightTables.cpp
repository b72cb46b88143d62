/*
 * Builds the challenge, tower, equipment tier and monster rows from JSON. The first three pass
 * themselves to one template that fills the opponent values, and the challenge and tower rows then
 * go on to AfterLoad for their rewards. Equipment tiers stop after the opponent values, and
 * monster rows are filled by initialisers alone.
 */
#include "masterdata/MstFightTables.h"

#include "masterdata/ConfigReader.h"

using namespace ConfigReader;

namespace {

// The ten opponent values, always read in this order.
template <class T>
void readOpponent(T& record, const platform::JsonValue& row) {
    // The row types have no common base, so T is matched by field name alone and needs all ten
    // fields assigned here. Adding a value means adding the field to MstChallenge, MstTower and
    // MstEquipLevel, or the template no longer compiles for the one left out.
    record.health_point = readInt(row, "health_point");
    record.attack_point = readInt(row, "attack_point");
    record.armor_point = readInt(row, "armor_point");
    record.attack_interval = readInt(row, "attack_interval");
    record.attack_speed = readInt(row, "attack_speed");
    record.vampire_point = readInt(row, "vampire_point");
    record.dodge_point = readInt(row, "dodge_point");
    record.critical_rate = readInt(row, "critical_rate");
    record.critical_damage = readInt(row, "critical_damage");
    record.heal_rate = readInt(row, "heal_rate");
}

}  // namespace

MstChallenge::MstChallenge(const platform::JsonValue& row) {
    id = readInt(row, "id");
    challenge_id = readInt(row, "challenge_id");
    level = readInt(row, "level");
    challenge_type = readInt(row, "challenge_type");
    unlock_super_equip_id = readInt(row, "unlock_super_equip_id");
    name = readString(row, "name");
    path = readString(row, "path");
    need_map_level = readInt(row, "need_map_level");
    limit_count = readInt(row, "limit_count");
    reward_desc = readString(row, "reward_desc");
    monster_id = readInt(row, "monster_id");
    readOpponent(*this, row);
    AfterLoad(row);
}

void MstChallenge::AfterLoad(const platform::JsonValue& row) {
    // Both readers below share this vector, so it is emptied once, ahead of them. Emptying it
    // between the two calls would drop what the random group had put there.
    rewardArray.clear();
    readRandomGroup(row, "random_reward_array", rewardArray);
    readRewardList(row, "reward_array", rewardArray);
}

MstTower::MstTower(const platform::JsonValue& row) {
    id = readInt(row, "id");
    fire_coin = readInt(row, "fire_coin");
    readOpponent(*this, row);
    AfterLoad(row);
}

void MstTower::AfterLoad(const platform::JsonValue& row) {
    // Emptied first so that a repeated call starts from no rewards, just as the call from the
    // constructor does.
    rewardArray.clear();
    readRewardList(row, "reward_array", rewardArray);
}

MstEquipLevel::MstEquipLevel(const platform::JsonValue& row) {
    id = readInt(row, "id");
    need_max_map_id = readInt(row, "need_max_map_id");
    readOpponent(*this, row);
}

MstMonsterRecord::MstMonsterRecord(const platform::JsonValue& row)
    : id(readInt(row, "id")),
      monster_id(readInt(row, "monster_id")),
      level(readInt(row, "level")),
      need_count(readInt(row, "need_count")),
      monster_name(readString(row, "monster_name")),
      monster_desc(readString(row, "monster_desc")),
      desc(readString(row, "desc")),
      type(readInt(row, "type")) {}
