/*
 * Creates super equipment pieces and changes them at a cost. beatSuperEquip, advanceSuperEquip and
 * washSuperEquip share one path: owned finds the piece and its table row, takeOrRefuse charges the
 * item named by that row, the piece is changed in place, then properties are recalculated and the
 * player saved. unlockSuperEquip makes the piece those three need and charges nothing.
 */
#include "player/gear/SuperEquipRules.h"

#include <vector>

#include "core/CommonUtil.h"
#include "core/GameString.h"
#include "masterdata/MasterManager.h"
#include "player/PlayerOutlets.h"
#include "player/gear/GearCommon.h"
#include "player/modules/PlyPlayerRules.h"

namespace {

constexpr int32_t kBeatCost = 5;
constexpr int32_t kWashCost = 5;
// Multiplied by the current quality: 5 items from 1 to 2, 25 from 5 to 6, 75 for the whole climb.
constexpr int32_t kAdvanceCostPerQuality = 5;
constexpr int32_t kTopQuality = 6;

// Piece and row of an owned piece, or nulls.
struct Owned {
    // Points into the player's array, so changes made through a const Owned still reach the
    // record.
    PlySuperEquip* piece = nullptr;
    const MstSuperEquip* row = nullptr;
    explicit operator bool() const { return piece && row; }
};

Owned owned(PlyPlayer& player, int32_t id) {
    return Owned{player.super_equip_array.find(id), MasterManager::Instance().getSuperEquip(id)};
}

bool takeOrRefuse(PlyPlayer& player, int32_t itemId, int32_t count) {
    if (getItemCount(player, itemId) < BigInteger(count) || !gear::take(player, itemId, count)) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10003);
        return false;
    }
    return true;
}

// line must be 1 to 4, since line - 1 indexes the table of field pointers. Three zeros blank a
// line.
void setWashLine(PlySuperEquip& piece, int32_t line, int32_t type, int32_t id, int32_t value) {
    int32_t* fields[4][3] = {
        {&piece.wash_property_type_1, &piece.wash_property_id_1, &piece.wash_property_value_1},
        {&piece.wash_property_type_2, &piece.wash_property_id_2, &piece.wash_property_value_2},
        {&piece.wash_property_type_3, &piece.wash_property_id_3, &piece.wash_property_value_3},
        {&piece.wash_property_type_4, &piece.wash_property_id_4, &piece.wash_property_value_4},
    };
    *fields[line - 1][0] = type;
    *fields[line - 1][1] = id;
    *fields[line - 1][2] = value;
}

}  // namespace

bool unlockSuperEquip(PlyPlayer& player, int32_t id) {
    // A second unlock leaves the piece untouched, so a repeated grant does not reset its quality
    // or redraw its value.
    if (player.super_equip_array.contains(id)) return false;
    const MstSuperEquip* row = MasterManager::Instance().getSuperEquip(id);
    if (!row) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10001);
        return false;
    }
    const int32_t value = CommonUtil::Random(row->base_property_value_min, row->base_property_value_max);
    player.super_equip_array.set(id, PlySuperEquip::Create(id, row->type, 1, row->base_property_type,
                                                           row->base_property_id, value));
    gear::save();
    return true;
}

bool beatSuperEquip(PlyPlayer& player, int32_t id) {
    const Owned it = owned(player, id);
    if (!it) return false;
    if (!takeOrRefuse(player, it.row->beat_id, kBeatCost)) return false;
    // The new draw replaces the old value even when it is lower.
    it.piece->base_property_value = CommonUtil::Random(it.row->base_property_value_min, it.row->base_property_value_max);
    player.recalculate(true);
    gear::save();
    return true;
}

bool advanceSuperEquip(PlyPlayer& player, int32_t id) {
    const Owned it = owned(player, id);
    if (!it) return false;
    if (it.piece->quality >= kTopQuality) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10004);
        return false;
    }
    if (!takeOrRefuse(player, it.row->advance_id, kAdvanceCostPerQuality * it.piece->quality)) return false;
    it.piece->quality = std::min(it.piece->quality + 1, kTopQuality);
    player.recalculate(true);
    gear::save();
    return true;
}

bool washSuperEquip(PlyPlayer& player, int32_t id) {
    const Owned it = owned(player, id);
    if (!it) return false;
    if (!takeOrRefuse(player, it.row->wash_id, kWashCost)) return false;
    for (int32_t line = 1; line <= 4; ++line) setWashLine(*it.piece, line, 0, 0, 0);

    static const std::vector<IdValuePair> kLineCounts = {{1, 4000}, {2, 3000}, {3, 2000}, {4, 1000}};
    // The weights sum to 10000, so one line comes up in 40% of washes and four in 10%.
    const int32_t lines = CommonUtil::randomWeightArray(kLineCounts);
    const MasterManager& master = MasterManager::Instance();
    const std::vector<IdValuePair> pool = master.getSuperEquipWashArray(it.piece->type);
    for (int32_t line = 1; line <= lines && line <= 4; ++line) {
        // Each line draws from the full pool, so the same wash row can appear twice.
        const MstSuperEquipWash* wash = master.getSuperEquipWash(CommonUtil::randomWeightArray(pool));
        // An id without a row leaves its line blank.
        if (!wash) continue;
        setWashLine(*it.piece, line, wash->property_type, wash->property_id,
                    CommonUtil::Random(wash->property_value_min, wash->property_value_max));
    }
    player.recalculate(true);
    gear::save();
    return true;
}
