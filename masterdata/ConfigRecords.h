#pragma once
// Small records shared by the configuration tables and the player rules, and the game's id sets.

#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/IdValuePair.h"
#include "masterdata/OrderedMap.h"
#include "platform/bigint/BigInteger.h"

// One reward or cost entry, or a random group (an element with members).
class DropConfigElement {
public:
    int32_t type = 0;      // 1 item, 2 equipment drop, 0 the element of a random group
    int32_t model_id = 0;
    BigInteger count;
    int32_t rate = 0;      // in a group: running sum of the member weights, out of 10000
    std::vector<DropConfigElement> groupArray;

    DropConfigElement() = default;
    DropConfigElement(int32_t type, int32_t id, BigInteger count)
        : type(type), model_id(id), count(std::move(count)) {}
    DropConfigElement(int32_t type, int32_t id, BigInteger count, int32_t rate)
        : type(type), model_id(id), count(std::move(count)), rate(rate) {}

    // A plain entry made from another: type, id and count only, no rate and no members. (The C++
    // copy constructor stays a full copy so that lists of entries copy faithfully.)
    static DropConfigElement PlainCopy(const DropConfigElement& config) {
        return DropConfigElement(config.type, config.model_id, config.count);
    }

    bool isGroup() const { return !groupArray.empty(); }
};

// A property bonus read from a table: type 1 a flat amount, any other value a rate.
class MstProperty {
public:
    int32_t type = 0;
    int32_t id = 0;  // BattleProperty id
    BigInteger value;
};

// The run-time twin of MstProperty, for bonuses no table holds.
class Property {
public:
    int32_t type = 0;
    int32_t id = 0;
    BigInteger value;

    Property() = default;
    Property(int32_t type, int32_t id, BigInteger value) : type(type), id(id), value(std::move(value)) {}
};

// A parameter bag handed between rules and windows.
class ParamInfo {
public:
    int32_t intParam1 = 0;
    int32_t intParam2 = 0;
    int32_t intParam3 = 0;
    std::string strParam1;
    std::string strParam2;
    std::string strParam3;
    int64_t longParam1 = 0;
    int64_t longParam2 = 0;
    int64_t longParam3 = 0;
    BigInteger bigParam1;
    BigInteger bigParam2;
    BigInteger bigParam3;
    OrderedMap<int32_t, BigInteger> arrayParam1;
};

// The parameter of a material item.
class MstItemValue {
public:
    int32_t value = 0;
};

struct ItemType {
    static constexpr int32_t material = 1;
    static constexpr int32_t packet = 4;
    static constexpr int32_t random_packet = 5;
    static constexpr int32_t value = 6;
};

struct ItemConfigId {
    static constexpr int32_t coin = 6001;
    static constexpr int32_t diamond = 6000;
    static constexpr int32_t exp = 6003;
    static constexpr int32_t sword = 1001;
    static constexpr int32_t sword_advance = 1002;
    static constexpr int32_t upgrade_equip = 1003;
    static constexpr int32_t wash_equip = 1004;
    static constexpr int32_t tower_coin = 1005;
    static constexpr int32_t artifact_item = 1001;
    static constexpr int32_t role_star = 1007;
    static constexpr int32_t talent_item = 1008;
    static constexpr int32_t skill_item = 1009;
    static constexpr int32_t form_item = 1010;
    static constexpr int32_t lottery_item_1 = 1301;
    static constexpr int32_t lottery_item_2 = 1302;
    static constexpr int32_t lottery_item_3 = 1303;
    static constexpr int32_t role_talent_refresh_item_1 = 1331;
    static constexpr int32_t role_talent_refresh_item_2 = 1332;
    static constexpr int32_t role_talent_refresh_item_3 = 1333;
};

struct BattleProperty {
    static constexpr int32_t min = 1;
    static constexpr int32_t max = 38;

    static constexpr int32_t attack_point = 1;
    static constexpr int32_t armor_point = 2;
    static constexpr int32_t health_point = 3;
    static constexpr int32_t attack_speed = 4;
    static constexpr int32_t critical_rate = 5;
    static constexpr int32_t critical_damage = 6;
    static constexpr int32_t exp_rate = 7;
    static constexpr int32_t coin_rate = 8;
    static constexpr int32_t final_damage = 9;
    static constexpr int32_t dodge_point = 10;
    static constexpr int32_t vampire_point = 11;
    static constexpr int32_t heal_rate = 12;
    static constexpr int32_t skill_feng = 13;
    static constexpr int32_t skill_huo = 14;
    static constexpr int32_t skill_bing = 15;
    static constexpr int32_t skill_lei = 16;
    static constexpr int32_t skill_double_rate = 17;
    static constexpr int32_t sword_attack_rate = 18;
    static constexpr int32_t sword_speed = 19;
    static constexpr int32_t sword_attack_count = 20;
    static constexpr int32_t sword_count = 21;
    static constexpr int32_t feng_attack_rate = 22;
    static constexpr int32_t feng_attack_speed = 23;
    static constexpr int32_t feng_attack_count = 24;
    static constexpr int32_t huo_attack_rate = 25;
    static constexpr int32_t huo_attack_speed = 26;
    static constexpr int32_t huo_attack_count = 27;
    static constexpr int32_t bing_attack_rate = 28;
    static constexpr int32_t bing_attack_speed = 29;
    static constexpr int32_t bing_attack_count = 30;
    static constexpr int32_t lei_attack_rate = 31;
    static constexpr int32_t lei_attack_speed = 32;
    static constexpr int32_t lei_attack_count = 33;
    static constexpr int32_t attack_count = 34;
    static constexpr int32_t global_skill_attack = 35;
    static constexpr int32_t global_skill_speed = 36;
    static constexpr int32_t global_skill_count = 37;
    static constexpr int32_t normal_attack_rate = 38;
};

struct EquipType {
    static constexpr int32_t all = 0;
    static constexpr int32_t wuqi = 1;
    static constexpr int32_t tou = 2;
    static constexpr int32_t yi = 3;
    static constexpr int32_t xie = 4;
    static constexpr int32_t yao = 5;
    static constexpr int32_t shou = 6;
};

struct MapType {
    static constexpr int32_t daily = 1;
    static constexpr int32_t challenge = 2;
    static constexpr int32_t tower = 3;
    static constexpr int32_t equip = 4;
    static constexpr int32_t form = 5;
};

struct TaskType {
    static constexpr int32_t coin = 1;
    static constexpr int32_t diamond = 2;
    static constexpr int32_t kill_monster = 3;
    static constexpr int32_t lottery = 4;
    static constexpr int32_t sign = 5;
    static constexpr int32_t online = 6;
    static constexpr int32_t role_upgrade = 7;
    static constexpr int32_t equip_upgrade = 8;
    static constexpr int32_t advertise = 9;
    static constexpr int32_t level = 10;
    static constexpr int32_t tower = 11;
};
