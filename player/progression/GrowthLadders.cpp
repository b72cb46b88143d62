/*
 * Spends coins and items to raise the hero's permanent ladders and to unlock and wear role forms.
 * Role star, sword level and sword advancement share climb, which makes one step. Role properties
 * can buy several levels in one charge, and god powers cost items alone. Purchases test every cost
 * before taking the first one, then write the new state into the record and request a save. A
 * ladder ends where the master data has no row for the next level.
 */
#include "player/progression/GrowthLadders.h"

#include "core/GameString.h"
#include "masterdata/MasterManager.h"
#include "player/PlayerOutlets.h"
#include "player/modules/ConsumeModule.h"
#include "player/modules/PlyPlayerRules.h"

namespace {

void save() { PlayerOutlets::get().requestSave(); }

// The functions here do not read the result, so each must compare the balance with the cost before
// calling.
bool take(PlyPlayer& player, int32_t id, const BigInteger& count) {
    return ConsumeModule::doConsume(player, {DropConfigElement(1, id, count)});
}

// A missing key reads as 0, which upgradeRoleProperty takes as the end of that property's ladder.
BigInteger entryOf(const std::map<int32_t, BigInteger>& values, int32_t key) {
    auto it = values.find(key);
    return it == values.end() ? BigInteger(0) : it->second;
}

// Requirement, then item, then coins; costs taken item first.
struct LadderStep {
    // Worked out by the caller before the call; true for a ladder that has no requirement.
    bool requirementMet;
    int32_t itemId;
    int64_t itemCount;
    int64_t coin;
};

// level must refer to a field of the player record, as raising it is what stores the step. The
// three checks come before both charges, so a lack of coins does not cost the items. Recalculation
// comes after the raise so that it sees the new level.
bool climb(PlyPlayer& player, int32_t& level, const LadderStep& step) {
    if (!step.requirementMet) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10007);
        return false;
    }
    if (getItemCount(player, step.itemId) < BigInteger(step.itemCount)) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10003);
        return false;
    }
    if (player.coin < BigInteger(step.coin)) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10002);
        return false;
    }
    take(player, step.itemId, BigInteger(step.itemCount));
    take(player, ItemConfigId::coin, BigInteger(step.coin));
    level += 1;
    player.recalculate(true);
    save();
    return true;
}

}  // namespace

bool upgradeRoleProperty(PlyPlayer& player, int32_t type, int32_t count) {
    // Below 0 there is nothing to buy (0 still buys one level), and the progress reported would go back.
    if (count < 0) return false;
    // Creates the entry at 0 for a property not bought before, so the lookups below can be
    // dereferenced.
    if (!player.role_property_level_array.find(type)) player.role_property_level_array.set(type, 0);
    const int32_t start = *player.role_property_level_array.find(type);
    const MasterManager& master = MasterManager::Instance();
    BigInteger total(0);
    int32_t reached = start;
    // The first pass runs even for a count of 0. With start 4 and count 3 the rows are 5, 6 and 7;
    // if the coins cover two of them, the level becomes 6, the tip is shown and the result is
    // true.
    for (int32_t i = 0; i == 0 || i < count; ++i) {
        const MstRoleProperty* row = master.getRoleProperty(start + i + 1);
        if (!row) break;
        const BigInteger cost = entryOf(row->coinArray, type);
        // A level with no price or no value for this property ends the purchase without a tip,
        // keeping the levels already priced.
        if (cost == BigInteger(0) || entryOf(row->valueArray, type) == BigInteger(0)) break;
        // Compares the running sum, since nothing has been taken yet; testing each cost alone
        // would let the total exceed the balance.
        if (player.coin < total + cost) {
            PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10002);
            break;
        }
        total += cost;
        reached += 1;
    }
    // No level could be bought: nothing is charged, reported or saved.
    if (reached <= start) return false;
    take(player, ItemConfigId::coin, total);
    *player.role_property_level_array.find(type) = reached;
    player.recalculate(true);
    reportProgress(TaskType::role_upgrade, BigInteger(count));
    save();
    return true;
}

// Owning a form does not put it on: role_form_id is unchanged, so no recalculation is needed until
// useRoleForm. A form already owned is refused before its cost is looked at.
bool unlockRoleForm(PlyPlayer& player, int32_t id) {
    if (player.role_form_array.contains(id)) return false;
    const MstRoleForm* row = MasterManager::Instance().getRoleForm(id);
    if (!row) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10004);
        return false;
    }
    if (player.level < row->need_level) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10008);
        return false;
    }
    if (player.coin < BigInteger(row->cost_coin)) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10002);
        return false;
    }
    if (getItemCount(player, ItemConfigId::form_item) < BigInteger(row->cost_item)) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10003);
        return false;
    }
    take(player, ItemConfigId::coin, BigInteger(row->cost_coin));
    take(player, ItemConfigId::form_item, BigInteger(row->cost_item));
    player.role_form_array.set(id, PlyRoleForm::Create(id));
    save();
    return true;
}

// Only an owned form can be worn. It replaces the current one, and the properties are recalculated
// after the switch.
bool useRoleForm(PlyPlayer& player, int32_t id) {
    if (!player.role_form_array.contains(id)) return false;
    player.role_form_id = id;
    player.recalculate(true);
    save();
    return true;
}

// Form id 0 stands for wearing none. The form stays in role_form_array and can be worn again
// without paying.
bool removeRoleForm(PlyPlayer& player) {
    player.role_form_id = 0;
    player.recalculate(true);
    save();
    return true;
}

// At the top of the ladder there is no next row, and the result is false without a tip.
bool upgradeRoleStar(PlyPlayer& player) {
    const MstRoleStar* row = MasterManager::Instance().getRoleStar(player.role_star_level + 1);
    if (!row) return false;
    return climb(player, player.role_star_level,
                 {player.level >= row->need_level, ItemConfigId::role_star, row->cost_item_count, row->cost_coin});
}

bool upgradeSwordLevel(PlyPlayer& player) {
    const MstSwordStar* row = MasterManager::Instance().getSwordStar(player.sword_level + 1);
    if (!row) return false;
    // No level requirement here, and the cost item comes from the row, so it can differ from level
    // to level.
    return climb(player, player.sword_level, {true, row->cost_item_id, row->cost_item_count, row->cost_coin});
}

// Advancement is tied to the sword's own level: climb refuses it with a tip until sword_level
// reaches need_sword_level.
bool upgradeSwordAdvance(PlyPlayer& player) {
    const MstSwordAdvance* row = MasterManager::Instance().getSwordAdvance(player.sword_advance_level + 1);
    if (!row) return false;
    return climb(player, player.sword_advance_level,
                 {player.sword_level >= row->need_sword_level, ItemConfigId::sword_advance, row->cost_item_count,
                  row->cost_coin});
}

bool upgradeGodLevel(PlyPlayer& player, int32_t godType) {
    // An unknown power would take the items and raise nothing.
    if (godType < 1 || godType > 3) return false;
    // A reference, so the raise below goes to the chosen power's own field. The three levels
    // advance independently.
    int32_t& level = godType == 2 ? player.god_level_2 : godType == 3 ? player.god_level_3 : player.god_level_1;
    const MstGodLevel* row = MasterManager::Instance().getGodLevel(level + 1);
    if (!row) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10004);
        return false;
    }
    // One row holds the costs of all three powers. Attack (2) at level 4 reads row 5 and pays
    // cost_count_2 of cost_item_2.
    const int32_t item = godType == 2 ? row->cost_item_2 : godType == 3 ? row->cost_item_3 : row->cost_item_1;
    const int32_t count = godType == 2 ? row->cost_count_2 : godType == 3 ? row->cost_count_3 : row->cost_count_1;
    if (getItemCount(player, item) < BigInteger(count)) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10003);
        return false;
    }
    take(player, item, BigInteger(count));
    level += 1;
    save();
    return true;
}

// Health counts for a tenth of its value and other properties in full: 1000 health gives 100
// points, 1000 of another property gives 1000.
BigInteger getPropertyBattlePoint(const PlyPlayer&, int32_t id, const BigInteger& value) {
    if (id == BattleProperty::health_point) return value / BigInteger(10);
    return value;
}
