/*
 * Loads the hero growth tables from JSON rows into typed records. Most constructors copy flat
 * columns in their initialiser lists, and rows with nested properties finish by calling AfterLoad.
 * Two rows work differently: role properties and bullets gather numbered or paired columns into
 * maps, using the constants at the top of the file to choose column names and keys. Costs and
 * stats use the reader that fits the field, from int32_t through int64_t to BigInteger.
 */
#include "masterdata/MstHeroTables.h"

#include "masterdata/ConfigReader.h"

using namespace ConfigReader;

namespace {

// Names the two JSON columns that feed one numbered slot of MstRoleProperty. The pointers refer to
// string literals, which live as long as the program, so nothing has to own or free them.
struct RolePropertyColumn {
    const char* coinKey;
    const char* valueKey;
};

// Position sets the key: index 0 becomes key 1 and index 7 becomes key 8. Reordering the entries
// would move values to other keys in both maps, and a new entry needs this size and the loop limit
// in MstRoleProperty raised together.
constexpr RolePropertyColumn kRolePropertyColumns[8] = {
    {"attack_cost_coin", "attack_point"},
    {"health_cost_coin", "health_point"},
    {"armor_cost_coin", "armor_point"},
    {"attack_speed_cost_coin", "attack_speed"},
    {"critical_rate_cost_coin", "critical_rate"},
    {"critical_damage_cost_coin", "critical_damage"},
    {"double_skill_cost_coin", "double_skill"},
    {"three_skill_cost_coin", "three_skill"},
};

// This is one below the first key in use, because the loop in MstBullet counts from 1: 11000 + 1
// gives 11001, and 11000 + 5 gives 11005.
constexpr int32_t kFirstBulletId = 11000;

}  // namespace

MstRoleProperty::MstRoleProperty(const platform::JsonValue& row) : id(readInt(row, "id")) {
    // Keys start at 1 while the column array starts at 0, hence k - 1 below. For k = 4 the columns
    // are attack_speed_cost_coin and attack_speed, and the results go to coinArray[4] and
    // valueArray[4].
    for (int32_t k = 1; k <= 8; ++k) {
        const RolePropertyColumn& column = kRolePropertyColumns[k - 1];
        // The map is touched only when the optional holds a value, so an empty result leaves no
        // key instead of a zero. Cost and value are tested apart, so one map can have a key that
        // the other lacks.
        if (std::optional<BigInteger> coin = readFloatOnly(row, column.coinKey)) coinArray[k] = std::move(*coin);
        if (std::optional<BigInteger> value = readFloatOnly(row, column.valueKey)) valueArray[k] = std::move(*value);
    }
}

MstRoleForm::MstRoleForm(const platform::JsonValue& row)
    : id(readInt(row, "id")),
      name(readString(row, "name")),
      need_level(readInt(row, "need_level")),
      path(readString(row, "path")),
      cost_coin(readInt(row, "cost_coin")),
      cost_item(readInt(row, "cost_item")) {
    AfterLoad(row);
}

// Overwrites the three properties and leaves name, need_level and the costs alone, so it belongs
// with the same row that built the record.
void MstRoleForm::AfterLoad(const platform::JsonValue& row) {
    property1 = readProperty(row, "property1");
    property2 = readProperty(row, "property2");
    property3 = readProperty(row, "property3");
}

// cost_coin goes through readLong here, while MstRoleForm reads its column of the same name with
// readInt; the reader has to follow the width of the field.
MstRoleStar::MstRoleStar(const platform::JsonValue& row)
    : id(readInt(row, "id")),
      need_level(readInt(row, "need_level")),
      cost_coin(readLong(row, "cost_coin")),
      cost_item_count(readInt(row, "cost_item_count")) {
    AfterLoad(row);
}

void MstRoleStar::AfterLoad(const platform::JsonValue& row) { property = readProperty(row, "property"); }

MstRoleTalent::MstRoleTalent(const platform::JsonValue& row)
    : id(readInt(row, "id")),
      name(readString(row, "name")),
      quality(readInt(row, "quality")),
      weight1(readInt(row, "weight1")),
      weight2(readInt(row, "weight2")),
      weight3(readInt(row, "weight3")),
      desc(readString(row, "desc")),
      type(readInt(row, "type")) {
    AfterLoad(row);
}

void MstRoleTalent::AfterLoad(const platform::JsonValue& row) { property = readProperty(row, "property"); }

MstTalent::MstTalent(const platform::JsonValue& row)
    : id(readInt(row, "id")),
      name(readString(row, "name")),
      group(readInt(row, "group")),
      floor(readInt(row, "floor")),
      pos(readInt(row, "pos")),
      need_point(readInt(row, "need_point")),
      level_limit(readInt(row, "level_limit")),
      desc(readString(row, "desc")),
      type(readInt(row, "type")) {
    AfterLoad(row);
}

void MstTalent::AfterLoad(const platform::JsonValue& row) { property = readProperty(row, "property"); }

// These are assignments in the body, so their order need not follow the class: quality is read
// before group although it is declared after it.
MstSkill::MstSkill(const platform::JsonValue& row) {
    id = readInt(row, "id");
    name = readString(row, "name");
    skill_desc = readString(row, "skill_desc");
    quality = readInt(row, "quality");
    group = readInt(row, "group");
    normal_rate = readInt(row, "normal_rate");
    normal_level_rate = readInt(row, "normal_level_rate");
    cd = readInt(row, "cd");
    skill_param_1 = readInt(row, "skill_param_1");
    skill_param_2 = readInt(row, "skill_param_2");
    skill_param_3 = readInt(row, "skill_param_3");
}

MstSkillUpgrade::MstSkillUpgrade(const platform::JsonValue& row)
    : id(readInt(row, "id")),
      cost_coin(readLong(row, "cost_coin")),
      cost_item(readInt(row, "cost_item")),
      health_point(readInt(row, "health_point")),
      attack_point(readInt(row, "attack_point")),
      armor_point(readInt(row, "armor_point")) {}

MstSkillStar::MstSkillStar(const platform::JsonValue& row)
    : id(readInt(row, "id")),
      cost_item_count(readInt(row, "cost_item_count")),
      attack_rate(readInt(row, "attack_rate")),
      attack_speed(readInt(row, "attack_speed")),
      attack_count(readInt(row, "attack_count")) {}

MstChipUpgrade::MstChipUpgrade(const platform::JsonValue& row)
    : id(readInt(row, "id")), need_chip_count(readInt(row, "need_chip_count")) {}

// The id and item columns are int32_t; the coin cost and all seven stats go through readLong into
// int64_t fields.
MstSwordStar::MstSwordStar(const platform::JsonValue& row)
    : id(readInt(row, "id")),
      cost_coin(readLong(row, "cost_coin")),
      cost_item_id(readInt(row, "cost_item_id")),
      cost_item_count(readInt(row, "cost_item_count")),
      health_point(readLong(row, "health_point")),
      attack_point(readLong(row, "attack_point")),
      armor_point(readLong(row, "armor_point")),
      sword_speed(readLong(row, "sword_speed")),
      sword_attack_rate(readLong(row, "sword_attack_rate")),
      sword_attack_count(readLong(row, "sword_attack_count")),
      sword_count(readLong(row, "sword_count")) {}

MstSwordAdvance::MstSwordAdvance(const platform::JsonValue& row)
    : id(readInt(row, "id")),
      need_sword_level(readInt(row, "need_sword_level")),
      cost_coin(readLong(row, "cost_coin")),
      cost_item_count(readInt(row, "cost_item_count")) {
    AfterLoad(row);
}

void MstSwordAdvance::AfterLoad(const platform::JsonValue& row) { property = readProperty(row, "property"); }

MstBullet::MstBullet(const platform::JsonValue& row) : id(readInt(row, "id")) {
    // Each n fills one key in both maps. For n = 3, cost_3 and param_3 are stored under 11003.
    // Unlike the role property maps, these are written without a test, so a constructed row holds
    // all five keys in each map.
    for (int32_t n = 1; n <= 5; ++n) {
        costArray[kFirstBulletId + n] = readInt(row, "cost_" + std::to_string(n));
        paramArray[kFirstBulletId + n] = readInt(row, "param_" + std::to_string(n));
    }
}

MstSpiritTalent::MstSpiritTalent(const platform::JsonValue& row)
    : id(readInt(row, "id")),
      name(readString(row, "name")),
      path(readString(row, "path")),
      level_limit(readInt(row, "level_limit")),
      desc(readString(row, "desc")),
      type(readInt(row, "type")),
      value(readInt(row, "value")) {}

// Uses readBig, not the readFloatBig that the ancient weapon cost uses, so the two columns go
// through different readers.
MstSpiritTalentPoint::MstSpiritTalentPoint(const platform::JsonValue& row)
    : id(readInt(row, "id")), cost_coin(readBig(row, "cost_coin")) {}

// Three groups of item, count and added value, told apart by the suffix 1 to 3. The counts fit
// int32_t fields, while the added values are BigInteger.
MstGodLevel::MstGodLevel(const platform::JsonValue& row)
    : id(readInt(row, "id")),
      cost_item_1(readInt(row, "cost_item_1")),
      cost_count_1(readInt(row, "cost_count_1")),
      add_value_1(readBig(row, "add_value_1")),
      cost_item_2(readInt(row, "cost_item_2")),
      cost_count_2(readInt(row, "cost_count_2")),
      add_value_2(readBig(row, "add_value_2")),
      cost_item_3(readInt(row, "cost_item_3")),
      cost_count_3(readInt(row, "cost_count_3")),
      add_value_3(readBig(row, "add_value_3")) {}
