/*
 * Declares the rows for windows, items, hero levels and maps, each built from one JSON row. The
 * window row adds only a constructor to its base record, while the others are plain records with
 * public fields. Items and maps fill their rewards through AfterLoad, which for items also depends
 * on the stored type.
 */
#pragma once
// Items, hero level bands, stage name pieces and main maps.

#include <cstdint>
#include <string>
#include <vector>

#include "core/UIConfig.h"
#include "masterdata/ConfigRecords.h"
#include "platform/json/Json.h"

// The window table's row as read; windows see it as the record core keeps.
class UIConfigRow : public UIConfig {
public:
    // As the only constructor declared here, it leaves the class without a default constructor, so
    // a window row cannot be created empty as the other rows can.
    explicit UIConfigRow(const platform::JsonValue& row);
};

class MstItem {
public:
    int32_t id = 0;
    std::string name;
    std::string desc;
    int32_t quality = 0;
    int32_t type = 0;
    int32_t sell_price = 0;
    int32_t max_stack_size = 0;
    int32_t bag_type = 0;
    std::string path;
    // Set from param only for ItemType::material; for other types it stays default. rewardArray is
    // filled only for the two packet types, so check type before using either.
    MstItemValue paramValue;
    std::vector<DropConfigElement> rewardArray;

    MstItem() = default;
    explicit MstItem(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue& row);
};

// The base_ and add_ values are stored side by side as read; this class does not combine them into
// a value for a given level.
class MstLevel {
public:
    int32_t id = 0;
    int32_t total_level = 0;
    int32_t level_range = 0;
    BigInteger base_exp;
    BigInteger add_exp;
    BigInteger base_health_point;
    BigInteger add_health_point;
    BigInteger base_attack_point;
    BigInteger add_attack_point;
    BigInteger base_armor_point;
    BigInteger add_armor_point;

    MstLevel() = default;
    explicit MstLevel(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue&) {}
};

class MstLevelName {
public:
    int32_t id = 0;
    std::string name;

    MstLevelName() = default;
    explicit MstLevelName(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue&) {}
};

class MstMap {
public:
    int32_t id = 0;
    std::string map_name;
    int32_t total_level = 0;
    int32_t level_range = 0;
    BigInteger base_exp;
    BigInteger add_exp;
    BigInteger base_coin;
    BigInteger add_coin;
    int32_t base_skill_item = 0;
    int32_t add_skill_item = 0;
    std::string reward_desc;
    BigInteger base_health_point;
    // Comes from its own column, separate from base_health_point; the attack and armor pairs below
    // are named the same way, without the add_ prefix used for exp and coin.
    BigInteger health_point;
    BigInteger base_attack_point;
    BigInteger attack_point;
    BigInteger base_armor_point;
    BigInteger armor_point;
    int32_t boss_health_rate = 0;
    int32_t boss_attack_rate = 0;
    int32_t attack_interval = 0;
    int32_t attack_speed = 0;
    int32_t vampire_point = 0;
    int32_t dodge_point = 0;
    int32_t critical_rate = 0;
    int32_t critical_damage = 0;
    int32_t heal_rate = 0;
    std::vector<DropConfigElement> rewardArray;

    MstMap() = default;
    explicit MstMap(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue& row);
};
