/*
 * Declares the row types for these fights, each filled from one JSON row and read through public
 * fields. The opponent fields are repeated in each fight type instead of inherited, and the
 * loading template depends on their names. Reward vectors are filled by AfterLoad, which the
 * constructors call themselves, so a row built from JSON needs no further step.
 */
#pragma once
// The fights beside the main map: challenge levels, tower floors, equipment tiers, and the monster
// record. The first three share one block of ten opponent values.

#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/ConfigRecords.h"
#include "platform/json/Json.h"

class MstChallenge {
public:
    int32_t id = 0;
    int32_t challenge_id = 0;
    int32_t level = 0;
    int32_t challenge_type = 0;
    int32_t unlock_super_equip_id = 0;
    std::string name;
    std::string path;
    int32_t need_map_level = 0;
    int32_t limit_count = 0;
    std::string reward_desc;
    int32_t monster_id = 0;
    // From here to heal_rate the names must match those in MstTower and MstEquipLevel, because one
    // template assigns them in all three types.
    int32_t health_point = 0;
    int32_t attack_point = 0;
    int32_t armor_point = 0;
    int32_t attack_interval = 0;
    int32_t attack_speed = 0;
    int32_t vampire_point = 0;
    int32_t dodge_point = 0;
    int32_t critical_rate = 0;
    int32_t critical_damage = 0;
    int32_t heal_rate = 0;
    // Holds the entries of random_reward_array and reward_array together; no field of this class
    // tells which column an entry came from.
    std::vector<DropConfigElement> rewardArray;

    MstChallenge() = default;
    explicit MstChallenge(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue& row);
};

// Takes its rewards from reward_array alone, where the challenge row also reads
// random_reward_array.
class MstTower {
public:
    int32_t id = 0;
    int32_t fire_coin = 0;
    int32_t health_point = 0;
    int32_t attack_point = 0;
    int32_t armor_point = 0;
    int32_t attack_interval = 0;
    int32_t attack_speed = 0;
    int32_t vampire_point = 0;
    int32_t dodge_point = 0;
    int32_t critical_rate = 0;
    int32_t critical_damage = 0;
    int32_t heal_rate = 0;
    std::vector<DropConfigElement> rewardArray;

    MstTower() = default;
    explicit MstTower(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue& row);
};

// Has no reward columns, so its constructor ends after the opponent values and AfterLoad has
// nothing to do.
class MstEquipLevel {
public:
    int32_t id = 0;
    int32_t need_max_map_id = 0;
    int32_t health_point = 0;
    int32_t attack_point = 0;
    int32_t armor_point = 0;
    int32_t attack_interval = 0;
    int32_t attack_speed = 0;
    int32_t vampire_point = 0;
    int32_t dodge_point = 0;
    int32_t critical_rate = 0;
    int32_t critical_damage = 0;
    int32_t heal_rate = 0;

    MstEquipLevel() = default;
    explicit MstEquipLevel(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue&) {}
};

class MstMonsterRecord {
public:
    int32_t id = 0;
    int32_t monster_id = 0;
    int32_t level = 0;
    int32_t need_count = 0;
    std::string monster_name;
    std::string monster_desc;
    std::string desc;
    int32_t type = 0;

    MstMonsterRecord() = default;
    explicit MstMonsterRecord(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue&) {}
};
