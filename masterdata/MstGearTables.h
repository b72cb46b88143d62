/*
 * Declares the gear row types, which are plain records with public fields and a constructor taking
 * one JSON row. Weapons and artifacts also carry MstProperty values, which their constructors fill
 * through AfterLoad. On the other types AfterLoad is empty, since their columns are all flat.
 */
#pragma once
// Gear that grows beside the random equipment: ancient weapons and cloths, artifacts, super
// equipment and its wash pools.

#include <cstdint>
#include <string>

#include "masterdata/ConfigRecords.h"
#include "platform/json/Json.h"

class MstAncientWeapon {
public:
    int32_t id = 0;
    int32_t type = 0;
    int32_t level = 0;
    std::string name;
    // A BigInteger is not held to the int32_t limit of 2147483647. It has no "= 0" because its own
    // default constructor sets the starting value.
    BigInteger need_coin;
    MstProperty base_property_1;
    MstProperty base_property_2;
    MstProperty advance_property_1;
    MstProperty advance_property_2;
    MstProperty advance_property_3;
    MstProperty advance_property_4;

    MstAncientWeapon() = default;
    explicit MstAncientWeapon(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue& row);
};

class MstAncientCloth {
public:
    int32_t id = 0;
    std::string name;
    int32_t quality = 0;
    int32_t wear_rate = 0;
    int32_t wear_level_rate = 0;
    int32_t normal_rate = 0;
    int32_t normal_level_rate = 0;

    MstAncientCloth() = default;
    explicit MstAncientCloth(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue&) {}
};

class MstArtifact {
public:
    int32_t id = 0;
    std::string name;
    std::string path;
    int32_t quality = 0;
    int32_t upgrade_chip = 0;
    int32_t cost_item = 0;
    int32_t type = 0;
    // This and active_property come from two separate columns and are kept apart; nothing here
    // adds them together.
    MstProperty property;
    MstProperty active_property;

    MstArtifact() = default;
    explicit MstArtifact(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue& row);
};

class MstSuperEquip {
public:
    int32_t id = 0;
    std::string name;
    int32_t type = 0;
    int32_t beat_id = 0;
    int32_t wash_id = 0;
    int32_t advance_id = 0;
    int32_t base_property_type = 0;
    int32_t base_property_id = 0;
    int32_t base_property_value_min = 0;
    int32_t base_property_value_max = 0;

    MstSuperEquip() = default;
    explicit MstSuperEquip(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue&) {}
};

// Repeats the type, id, minimum and maximum columns that MstSuperEquip carries under the base_
// prefix, so the two rows describe a property in the same four numbers.
class MstSuperEquipWash {
public:
    int32_t id = 0;
    int32_t type = 0;
    int32_t weight = 0;
    int32_t property_type = 0;
    int32_t property_id = 0;
    int32_t property_value_min = 0;
    int32_t property_value_max = 0;

    MstSuperEquipWash() = default;
    explicit MstSuperEquipWash(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue&) {}
};
