/*
 * Converts JSON rows into ancient weapon, ancient cloth, artifact and super equipment records.
 * Flat columns are read in the initialiser lists; the weapon and artifact rows then call
 * AfterLoad, which reads each nested property column into its own MstProperty. The cloth, super
 * equipment and wash rows hold only numbers and names, so their initialisers do all the work.
 */
#include "masterdata/MstGearTables.h"

#include "masterdata/ConfigReader.h"

using namespace ConfigReader;

MstAncientWeapon::MstAncientWeapon(const platform::JsonValue& row)
    : id(readInt(row, "id")),
      type(readInt(row, "type")),
      level(readInt(row, "level")),
      name(readString(row, "name")),
      need_coin(readFloatBig(row, "need_coin")) {
    AfterLoad(row);
}

void MstAncientWeapon::AfterLoad(const platform::JsonValue& row) {
    // Each property is overwritten, never added to. If a read throws while the constructor is
    // running, no record comes into being; in a later direct call, the properties assigned before
    // the failing one have already changed.
    base_property_1 = readProperty(row, "base_property_1");
    base_property_2 = readProperty(row, "base_property_2");
    advance_property_1 = readProperty(row, "advance_property_1");
    advance_property_2 = readProperty(row, "advance_property_2");
    advance_property_3 = readProperty(row, "advance_property_3");
    advance_property_4 = readProperty(row, "advance_property_4");
}

MstAncientCloth::MstAncientCloth(const platform::JsonValue& row)
    : id(readInt(row, "id")),
      name(readString(row, "name")),
      quality(readInt(row, "quality")),
      wear_rate(readInt(row, "wear_rate")),
      wear_level_rate(readInt(row, "wear_level_rate")),
      normal_rate(readInt(row, "normal_rate")),
      normal_level_rate(readInt(row, "normal_level_rate")) {}

MstArtifact::MstArtifact(const platform::JsonValue& row)
    : id(readInt(row, "id")),
      name(readString(row, "name")),
      path(readString(row, "path")),
      quality(readInt(row, "quality")),
      upgrade_chip(readInt(row, "upgrade_chip")),
      cost_item(readInt(row, "cost_item")),
      type(readInt(row, "type")) {
    AfterLoad(row);
}

// Refreshes the two properties only. The scalars stay as the constructor set them, so passing a
// different row would leave a record mixed from two rows.
void MstArtifact::AfterLoad(const platform::JsonValue& row) {
    property = readProperty(row, "property");
    active_property = readProperty(row, "active_property");
}

// The minimum and maximum are copied as two separate numbers; no value between them is picked at
// load time.
MstSuperEquip::MstSuperEquip(const platform::JsonValue& row)
    : id(readInt(row, "id")),
      name(readString(row, "name")),
      type(readInt(row, "type")),
      beat_id(readInt(row, "beat_id")),
      wash_id(readInt(row, "wash_id")),
      advance_id(readInt(row, "advance_id")),
      base_property_type(readInt(row, "base_property_type")),
      base_property_id(readInt(row, "base_property_id")),
      base_property_value_min(readInt(row, "base_property_value_min")),
      base_property_value_max(readInt(row, "base_property_value_max")) {}

MstSuperEquipWash::MstSuperEquipWash(const platform::JsonValue& row)
    : id(readInt(row, "id")),
      type(readInt(row, "type")),
      weight(readInt(row, "weight")),
      property_type(readInt(row, "property_type")),
      property_id(readInt(row, "property_id")),
      property_value_min(readInt(row, "property_value_min")),
      property_value_max(readInt(row, "property_value_max")) {}
