/*
 * Loads window, item, level, level name and map rows from JSON. Most columns go straight into
 * fields, with large growth values read through readFloatBig. The item row is the special case:
 * its param column has a different shape for different item types, so AfterLoad chooses a reader
 * from the type already stored. Map rows also call AfterLoad, to fill their random rewards.
 */
#include "masterdata/MstItemTables.h"

#include "masterdata/ConfigReader.h"

using namespace ConfigReader;

// The braces fill UIConfig by position, so the four strings must stay in the order of its members.
// All are strings, so a swapped pair would still compile and put values in the wrong fields.
UIConfigRow::UIConfigRow(const platform::JsonValue& row)
    : UIConfig{readString(row, "name"), readString(row, "layer"), readString(row, "view"),
               readString(row, "prefab_path")} {}

MstItem::MstItem(const platform::JsonValue& row) {
    id = readInt(row, "id");
    name = readString(row, "name");
    desc = readString(row, "desc");
    quality = readInt(row, "quality");
    type = readInt(row, "type");
    bag_type = readInt(row, "bag_type");
    sell_price = readInt(row, "sell_price");
    max_stack_size = readInt(row, "max_stack_size");
    path = readString(row, "path");
    // Must come after type is set, because AfterLoad branches on it; called earlier, it would see
    // the default 0.
    AfterLoad(row);
}

void MstItem::AfterLoad(const platform::JsonValue& row) {
    // Both possible results are reset before the switch, since at most one is filled below.
    // Without this, a repeated call could leave a value or rewards from the previous load.
    paramValue = MstItemValue();
    rewardArray.clear();
    // Looked up for each item type, even those whose branch never uses it.
    const platform::JsonValue& param = member(row, "param");
    switch (type) {
    case ItemType::material:
        try {
            // Here param is an object and the number sits inside it under "value"; in the two
            // packet cases param itself is the reward data, so those readers take the row and the
            // column name.
            paramValue.value = readInt(param, "value");
        } catch (const ConfigFieldError& e) {
            // The inner read knows only the name "value", so the error is passed on through
            // under("param") to tie it to the outer column.
            throw e.under("param");
        }
        break;
    case ItemType::packet:
        readRewardList(row, "param", rewardArray);
        break;
    case ItemType::random_packet:
        readRandomGroup(row, "param", rewardArray);
        break;
    default:
        break;  // other item kinds carry no parameter
    }
}

MstLevel::MstLevel(const platform::JsonValue& row)
    : id(readInt(row, "id")),
      total_level(readInt(row, "total_level")),
      level_range(readInt(row, "level_range")),
      base_exp(readFloatBig(row, "base_exp")),
      add_exp(readFloatBig(row, "add_exp")),
      base_health_point(readFloatBig(row, "base_health_point")),
      add_health_point(readFloatBig(row, "add_health_point")),
      base_attack_point(readFloatBig(row, "base_attack_point")),
      add_attack_point(readFloatBig(row, "add_attack_point")),
      base_armor_point(readFloatBig(row, "base_armor_point")),
      add_armor_point(readFloatBig(row, "add_armor_point")) {}

MstLevelName::MstLevelName(const platform::JsonValue& row)
    : id(readInt(row, "id")), name(readString(row, "name")) {}

// Health, attack and armor values go through readFloatBig, while the remaining combat columns,
// from boss_health_rate to heal_rate, are int32_t. That is why the map does not match the
// all-int32_t opponent block of the challenge and tower rows.
MstMap::MstMap(const platform::JsonValue& row) {
    id = readInt(row, "id");
    map_name = readString(row, "map_name");
    total_level = readInt(row, "total_level");
    level_range = readInt(row, "level_range");
    base_exp = readFloatBig(row, "base_exp");
    add_exp = readFloatBig(row, "add_exp");
    base_coin = readFloatBig(row, "base_coin");
    add_coin = readFloatBig(row, "add_coin");
    base_skill_item = readInt(row, "base_skill_item");
    add_skill_item = readInt(row, "add_skill_item");
    reward_desc = readString(row, "reward_desc");
    base_health_point = readFloatBig(row, "base_health_point");
    health_point = readFloatBig(row, "health_point");
    base_attack_point = readFloatBig(row, "base_attack_point");
    attack_point = readFloatBig(row, "attack_point");
    base_armor_point = readFloatBig(row, "base_armor_point");
    armor_point = readFloatBig(row, "armor_point");
    boss_health_rate = readInt(row, "boss_health_rate");
    boss_attack_rate = readInt(row, "boss_attack_rate");
    attack_interval = readInt(row, "attack_interval");
    attack_speed = readInt(row, "attack_speed");
    vampire_point = readInt(row, "vampire_point");
    dodge_point = readInt(row, "dodge_point");
    critical_rate = readInt(row, "critical_rate");
    critical_damage = readInt(row, "critical_damage");
    heal_rate = readInt(row, "heal_rate");
    AfterLoad(row);
}

void MstMap::AfterLoad(const platform::JsonValue& row) {
    // Cleared first so that a second call does not start with the rewards of the first.
    rewardArray.clear();
    readRandomGroup(row, "random_reward_array", rewardArray);
}
