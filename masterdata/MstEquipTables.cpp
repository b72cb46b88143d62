/*
 * Turns JSON rows of the equipment tables into typed records. Each constructor copies the flat
 * columns into fields through the ConfigReader helpers. The drop and base rows then call AfterLoad
 * from the constructor body to fill their list columns, while the other rows are finished once
 * their initialisers have run. Columns such as equip_type and word_id are stored as plain numbers;
 * no row is looked up from another here.
 */
#include "masterdata/MstEquipTables.h"

#include "masterdata/ConfigReader.h"

using namespace ConfigReader;

MstEquipDrop::MstEquipDrop(const platform::JsonValue& row) : id(readInt(row, "id")) { AfterLoad(row); }

// Each list is assigned whole, so a second call on the same record replaces the old entries
// instead of adding to them. The fixed second numbers sum to 10000 (3000 + 3000 + 2000 + 1500 +
// 500), so changing one also changes that total.
void MstEquipDrop::AfterLoad(const platform::JsonValue& row) {
    equip_type = readIntList(row, "equip_type");
    quality_pool = readPairList(row, "quality_pool");
    // The word group pool is fixed for every drop, whatever the file holds.
    group_quality_pool = {IdValuePair::Create(1, 3000), IdValuePair::Create(2, 3000), IdValuePair::Create(3, 2000),
                          IdValuePair::Create(4, 1500), IdValuePair::Create(5, 500)};
}

MstEquipBase::MstEquipBase(const platform::JsonValue& row)
    : id(readInt(row, "id")),
      level(readInt(row, "level")),
      quality(readInt(row, "quality")),
      sell_coin(readInt(row, "sell_coin")) {
    // Runs after the scalar fields are set, so AfterLoad only has the three pair lists left to
    // fill.
    AfterLoad(row);
}

void MstEquipBase::AfterLoad(const platform::JsonValue& row) {
    word_count_array = readPairList(row, "word_count_array");
    word_type_array = readPairList(row, "word_type_array");
    advance_word_array = readPairList(row, "advance_word_array");
}

MstEquipFirstName::MstEquipFirstName(const platform::JsonValue& row)
    : id(readInt(row, "id")), quality(readInt(row, "quality")), first_name(readString(row, "first_name")) {}

MstEquipModel::MstEquipModel(const platform::JsonValue& row)
    : id(readInt(row, "id")),
      equip_type(readInt(row, "equip_type")),
      equip_name(readString(row, "equip_name")),
      equip_path(readString(row, "equip_path")) {}

MstEquipWord::MstEquipWord(const platform::JsonValue& row)
    : id(readInt(row, "id")),
      property_id(readInt(row, "property_id")),
      property_type(readInt(row, "property_type")) {}

MstEquipProperty::MstEquipProperty(const platform::JsonValue& row)
    : id(readInt(row, "id")),
      word_id(readInt(row, "word_id")),
      level(readInt(row, "level")),
      property_value1(readInt(row, "property_value1")),
      property_value2(readInt(row, "property_value2")),
      group_rate_value1(readInt(row, "group_rate_value1")),
      group_rate_value2(readInt(row, "group_rate_value2")) {}

MstEquipUpgrade::MstEquipUpgrade(const platform::JsonValue& row)
    : id(readInt(row, "id")),
      min_level(readInt(row, "min_level")),
      max_level(readInt(row, "max_level")),
      level_range(readInt(row, "level_range")),
      cost_item_id(readInt(row, "cost_item_id")),
      base_cost(readInt(row, "base_cost")),
      add_cost(readInt(row, "add_cost")),
      base_total_cost(readInt(row, "base_total_cost")) {}
