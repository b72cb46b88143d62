/*
 * Declares the row types for hero growth, one class per table, each filled from a single JSON row
 * and read through public fields. Most hold one value per column, and the rows with MstProperty
 * members have them filled by AfterLoad from within the constructor. Role properties and bullets
 * instead hold maps, which are empty until the JSON constructor runs. Number types differ between
 * tables even for fields of the same name, so check the type before copying a value from one row
 * to another.
 */
#pragma once
// Hero growth ladders: role properties, forms, stars and talents, the talent book, skills and their
// chips, the flying sword, energy bullets, spirit talents and god powers.

#include <cstdint>
#include <map>
#include <string>

#include "masterdata/ConfigRecords.h"
#include "platform/json/Json.h"

class MstRoleProperty {
public:
    int32_t id = 0;
    // Keyed by column 1..8; a column whose value was not written as a float is absent.
    std::map<int32_t, BigInteger> coinArray;
    // Filled separately from coinArray, so a key in one map does not prove the same key in the
    // other. Look keys up with find or count: operator[] on a std::map inserts a default entry for
    // an absent key, which would hide that the column was absent.
    std::map<int32_t, BigInteger> valueArray;

    MstRoleProperty() = default;
    explicit MstRoleProperty(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue&) {}
};

// cost_coin is int32_t here but int64_t in MstRoleStar and MstSwordAdvance, so code that handles
// these costs together should use the wider type.
class MstRoleForm {
public:
    int32_t id = 0;
    std::string name;
    int32_t need_level = 0;
    std::string path;
    int32_t cost_coin = 0;
    int32_t cost_item = 0;
    // Three separate columns and three separate members; AfterLoad reads them by name, so their
    // numbers must stay in step with the column names.
    MstProperty property1;
    MstProperty property2;
    MstProperty property3;

    MstRoleForm() = default;
    explicit MstRoleForm(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue& row);
};

class MstRoleStar {
public:
    int32_t id = 0;
    int32_t need_level = 0;
    int64_t cost_coin = 0;
    int32_t cost_item_count = 0;
    MstProperty property;

    MstRoleStar() = default;
    explicit MstRoleStar(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue& row);
};

class MstRoleTalent {
public:
    int32_t id = 0;
    std::string name;
    int32_t quality = 0;
    // The three weights are kept as separate columns; this row neither adds them up nor picks one.
    int32_t weight1 = 0;
    int32_t weight2 = 0;
    int32_t weight3 = 0;
    std::string desc;
    int32_t type = 0;
    MstProperty property;

    MstRoleTalent() = default;
    explicit MstRoleTalent(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue& row);
};

// Shares name, desc, type and property with MstRoleTalent but has no quality or weights; group,
// floor, pos, need_point and level_limit appear only here.
class MstTalent {
public:
    int32_t id = 0;
    std::string name;
    int32_t group = 0;
    int32_t floor = 0;
    int32_t pos = 0;
    int32_t need_point = 0;
    int32_t level_limit = 0;
    std::string desc;
    int32_t type = 0;
    MstProperty property;

    MstTalent() = default;
    explicit MstTalent(const platform::JsonValue& row);
    // Re-reads property alone, so need_point, level_limit and the other scalars keep the values
    // from the constructor.
    void AfterLoad(const platform::JsonValue& row);
};

class MstSkill {
public:
    int32_t id = 0;
    std::string name;
    std::string skill_desc;
    int32_t group = 0;
    int32_t quality = 0;
    int32_t normal_rate = 0;
    int32_t normal_level_rate = 0;
    int32_t cd = 0;
    // Stored as bare numbers with no unit or meaning attached by this class; code that uses a
    // skill has to know what each of the three stands for.
    int32_t skill_param_1 = 0;
    int32_t skill_param_2 = 0;
    int32_t skill_param_3 = 0;

    MstSkill() = default;
    explicit MstSkill(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue&) {}
};

class MstSkillUpgrade {
public:
    int32_t id = 0;
    // Only the coin cost is 64 bits wide here; the three stats below are int32_t, while
    // MstSwordStar keeps stats of the same names as int64_t.
    int64_t cost_coin = 0;
    int32_t cost_item = 0;
    int32_t health_point = 0;
    int32_t attack_point = 0;
    int32_t armor_point = 0;

    MstSkillUpgrade() = default;
    explicit MstSkillUpgrade(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue&) {}
};

class MstSkillStar {
public:
    int32_t id = 0;
    int32_t cost_item_count = 0;
    int32_t attack_rate = 0;
    int32_t attack_speed = 0;
    int32_t attack_count = 0;

    MstSkillStar() = default;
    explicit MstSkillStar(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue&) {}
};

class MstChipUpgrade {
public:
    int32_t id = 0;
    int32_t need_chip_count = 0;

    MstChipUpgrade() = default;
    explicit MstChipUpgrade(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue&) {}
};

class MstSwordStar {
public:
    int32_t id = 0;
    int64_t cost_coin = 0;
    int32_t cost_item_id = 0;
    int32_t cost_item_count = 0;
    // The seven stats from here to sword_count are int64_t, so storing one in an int32_t could cut
    // off values above 2147483647.
    int64_t health_point = 0;
    int64_t attack_point = 0;
    int64_t armor_point = 0;
    int64_t sword_speed = 0;
    int64_t sword_attack_rate = 0;
    int64_t sword_attack_count = 0;
    int64_t sword_count = 0;

    MstSwordStar() = default;
    explicit MstSwordStar(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue&) {}
};

class MstSwordAdvance {
public:
    int32_t id = 0;
    int32_t need_sword_level = 0;
    int64_t cost_coin = 0;
    int32_t cost_item_count = 0;
    MstProperty property;

    MstSwordAdvance() = default;
    explicit MstSwordAdvance(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue& row);
};

// A default-constructed row has both maps empty, so a lookup with at() would throw
// std::out_of_range until a row built from JSON is assigned.
class MstBullet {
public:
    int32_t id = 0;
    // Keyed by the bullet ids 11001..11005.
    std::map<int32_t, int32_t> costArray;
    // Has the same five keys as costArray once built from a row, so one bullet id finds both its
    // cost and its param.
    std::map<int32_t, int32_t> paramArray;

    MstBullet() = default;
    explicit MstBullet(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue&) {}
};

class MstSpiritTalent {
public:
    int32_t id = 0;
    std::string name;
    std::string path;
    int32_t level_limit = 0;
    std::string desc;
    int32_t type = 0;
    int32_t value = 0;

    MstSpiritTalent() = default;
    explicit MstSpiritTalent(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue&) {}
};

class MstSpiritTalentPoint {
public:
    int32_t id = 0;
    // A BigInteger, where most other coin costs in these tables are int32_t or int64_t, so it
    // cannot be handled as a built-in integer.
    BigInteger cost_coin;

    MstSpiritTalentPoint() = default;
    explicit MstSpiritTalentPoint(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue&) {}
};

// Each numbered item, count and value belong together; using cost_item_2 with cost_count_1 would
// mix two groups.
class MstGodLevel {
public:
    int32_t id = 0;
    int32_t cost_item_1 = 0;
    int32_t cost_count_1 = 0;
    BigInteger add_value_1;
    int32_t cost_item_2 = 0;
    int32_t cost_count_2 = 0;
    BigInteger add_value_2;
    int32_t cost_item_3 = 0;
    int32_t cost_count_3 = 0;
    BigInteger add_value_3;

    MstGodLevel() = default;
    explicit MstGodLevel(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue&) {}
};
