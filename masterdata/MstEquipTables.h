/*
 * Declares the row types for the random equipment tables, each built from one JSON row and read
 * through public fields. A default-constructed row holds zeros and empty strings or lists.
 * AfterLoad can be called in the same way on each type: it fills the list columns of the drop and
 * base rows and does nothing on the rest.
 */
#pragma once
// Random equipment: drops, tier bases, name prefixes, models, words, word values and upgrade bands.

#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/IdValuePair.h"
#include "platform/json/Json.h"

class MstEquipDrop {
public:
    int32_t id = 0;
    std::vector<int32_t> equip_type;
    std::vector<IdValuePair> quality_pool;
    // Comes from constants in AfterLoad and not from the row, so editing the table data does not
    // change it.
    std::vector<IdValuePair> group_quality_pool;

    MstEquipDrop() = default;
    explicit MstEquipDrop(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue& row);
};

// The constructor reads the four numbers and AfterLoad the three lists. Calling AfterLoad on a
// default-constructed row therefore leaves id, level, quality and sell_coin at 0.
class MstEquipBase {
public:
    int32_t id = 0;
    int32_t level = 0;
    int32_t quality = 0;
    int32_t sell_coin = 0;
    std::vector<IdValuePair> word_count_array;
    std::vector<IdValuePair> word_type_array;
    std::vector<IdValuePair> advance_word_array;

    MstEquipBase() = default;
    explicit MstEquipBase(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue& row);
};

class MstEquipFirstName {
public:
    int32_t id = 0;
    int32_t quality = 0;
    std::string first_name;

    MstEquipFirstName() = default;
    explicit MstEquipFirstName(const platform::JsonValue& row);
    // Empty because the constructor already reads each column of this row.
    void AfterLoad(const platform::JsonValue&) {}
};

class MstEquipModel {
public:
    int32_t id = 0;
    int32_t equip_type = 0;
    std::string equip_name;
    std::string equip_path;

    MstEquipModel() = default;
    explicit MstEquipModel(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue&) {}
};

class MstEquipWord {
public:
    int32_t id = 0;
    int32_t property_id = 0;
    int32_t property_type = 0;

    MstEquipWord() = default;
    explicit MstEquipWord(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue&) {}
};

class MstEquipProperty {
public:
    int32_t id = 0;
    int32_t word_id = 0;
    int32_t level = 0;
    int32_t property_value1 = 0;
    int32_t property_value2 = 0;
    int32_t group_rate_value1 = 0;
    int32_t group_rate_value2 = 0;

    MstEquipProperty() = default;
    explicit MstEquipProperty(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue&) {}
};

class MstEquipUpgrade {
public:
    int32_t id = 0;
    int32_t min_level = 0;
    int32_t max_level = 0;
    int32_t level_range = 0;
    int32_t cost_item_id = 0;
    int32_t base_cost = 0;
    int32_t add_cost = 0;
    // Read from its own column, not computed from base_cost and add_cost.
    int32_t base_total_cost = 0;

    MstEquipUpgrade() = default;
    explicit MstEquipUpgrade(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue&) {}
};
