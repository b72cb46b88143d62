/*
 * Spends talent points on the talent book and redraws the role talent slots, working directly on
 * the arrays inside the player passed in. The book side derives its free points from the hero
 * level and the studied levels instead of storing a balance. The slot side works in two steps: a
 * paid refresh leaves a candidate in the slot, and a later call accepts or discards it. Each
 * mutating function checks its conditions first, then changes the player, recalculates where the
 * active talents changed, and broadcasts the save last.
 */
#include "player/progression/TalentRules.h"

#include <algorithm>
#include <set>
#include <vector>

#include "core/CommonUtil.h"
#include "core/GameEvent.h"
#include "masterdata/IdValuePair.h"
#include "masterdata/MasterManager.h"
#include "player/modules/ConsumeModule.h"
#include "player/modules/PlayerNotice.h"
#include "player/modules/PlyPlayerRules.h"

namespace {

// Only broadcasts the save event, so a caller must have finished its changes before calling it.
void save() { PlayerNotice::broadcast(GameEvent::OnSavePlayerData); }

// Types other than 2 and 3 use weight1. refreshRoleTalentByPos chooses its stone with the same
// fallback, so the two mappings have to change together, or a stone would pay for another column
// of weights.
int32_t weightOf(const MstRoleTalent& row, int32_t type) {
    if (type == 2) return row.weight2;
    if (type == 3) return row.weight3;
    return row.weight1;
}

// Weighted pick over the role talent rows outside `excluded`; 0 when nothing can be drawn.
int32_t drawRoleTalent(const std::set<int32_t>& excluded, int32_t type) {
    // The pool pairs each row id with its weight for the requested type, so the pick returns a
    // talent id and not an index.
    std::vector<IdValuePair> pool;
    for (const auto& [id, row] : MasterManager::Instance().MstRoleTalentDict)
        if (!excluded.count(row.id)) pool.push_back(IdValuePair::Create(row.id, weightOf(row, type)));
    return CommonUtil::randomWeightArray(pool);
}

// The talent slot at `pos` holding a newly drawn talent; none when there is no slot, nor when nothing is drawn
// there, which is refused.
PlyRoleTalent* slotWithNewTalent(PlyPlayer& player, int32_t pos) {
    // A missing slot returns null without a tip; only an existing slot with no candidate shows
    // one. Callers treat both cases alike.
    PlyRoleTalent* slot = player.role_talent_array.find(pos);
    if (slot && slot->new_talent_id < 1) {
        PlayerNotice::tips("操作失败");
        return nullptr;
    }
    return slot;
}

}  // namespace

// Integer division drops the remainder: level 9 gives 0 points and level 57 gives 5.
int32_t getMaxTalentPoint(const PlyPlayer& player) { return player.level / 10; }

// Each studied level costs one point. At hero level 57 with talents at levels 2 and 1, 5 - 3
// leaves 2. The sum is 64-bit, and a book that holds more levels than the hero level grants reads
// as 0, not as a negative number.
int32_t getRemainTalentPoint(const PlyPlayer& player) {
    int64_t spent = 0;
    for (const auto& [id, talent] : player.talent_array) spent += talent.level;
    return static_cast<int32_t>(std::max<int64_t>(getMaxTalentPoint(player) - spent, 0));
}

// Sums studied levels over every floor of the group. A talent whose id has no master row adds
// nothing here, although getRemainTalentPoint still counts it as spent.
int32_t getTalentStudyPointByGroup(const PlyPlayer& player, int32_t group) {
    int32_t sum = 0;
    const MasterManager& master = MasterManager::Instance();
    for (const auto& [id, talent] : player.talent_array) {
        const MstTalent* row = master.getTalent(talent.id);
        if (row && row->group == group) sum += talent.level;
    }
    return sum;
}

std::map<int32_t, int32_t> getTalentStudyPointByGroupAndFloor(const PlyPlayer& player, int32_t group) {
    std::map<int32_t, int32_t> floors;
    const MasterManager& master = MasterManager::Instance();
    // Levels on the same floor add up: two talents on floor 1 at levels 2 and 3 give floor 1 the
    // value 5. The level check keeps an entry at level 0 from creating its floor.
    for (const auto& [id, talent] : player.talent_array) {
        const MstTalent* row = master.getTalent(talent.id);
        if (row && row->group == group && talent.level > 0) floors[row->floor] += talent.level;
    }
    return floors;
}

// Raises one talent by one level. An unknown id fails silently, while the other refusals show a
// tip; no refusal changes the player.
bool studyTalent(PlyPlayer& player, int32_t id) {
    const MstTalent* row = MasterManager::Instance().getTalent(id);
    if (!row) return false;
    if (getRemainTalentPoint(player) <= 0) {
        PlayerNotice::tips("操作失败");
        return false;
    }
    // need_point is compared with the points already in the talent's own group, before this study
    // is counted.
    if (getTalentStudyPointByGroup(player, row->group) < row->need_point) {
        PlayerNotice::tips("条件不满足");
        return false;
    }
    const PlyTalent* held = player.talent_array.find(id);
    if (held && held->level >= row->level_limit) {
        PlayerNotice::tips("已达最大等级");
        return false;
    }
    // The entry is created only after all checks have passed. A refused study therefore leaves no
    // level 0 entry behind, which resetTalent would take for a studied book because it only tests
    // for an empty array.
    if (!held) player.talent_array.set(id, PlyTalent::Create(id, 0));
    // Looked up again because held is a pointer to const, and is null when the entry was just
    // created.
    player.talent_array.find(id)->level += 1;
    player.recalculate(true);
    save();
    return true;
}

bool resetTalent(PlyPlayer& player) {
    if (player.talent_array.empty()) {
        PlayerNotice::tips("无法遗忘，请选研习");
        return false;
    }
    // The count is checked here because the result of the consume call is not looked at; the book
    // is cleared regardless of it.
    if (getItemCount(player, ItemConfigId::talent_item) < BigInteger(1)) {
        PlayerNotice::tips("材料不足");
        return false;
    }
    ConsumeModule::doConsume(player, {DropConfigElement(1, ItemConfigId::talent_item, BigInteger(1))});
    player.talent_array.clear();
    player.recalculate(true);
    // The spent item and the cleared book must reach the save together.
    save();
    return true;
}

// Rebuilds all slots from 1 to kRoleTalentSlots with type 1 weights and takes no item. Clearing
// the array also drops candidates still waiting for a decision.
bool refreshRoleTalent(PlyPlayer& player) {
    player.role_talent_array.clear();
    std::set<int32_t> drawn;
    for (int32_t slot = 1; slot <= kRoleTalentSlots; ++slot) {
        const int32_t id = drawRoleTalent(drawn, 1);
        // Each drawn id is excluded from the following draws, so no talent fills two slots. Once
        // the rows run out, the remaining slots store id 0.
        drawn.insert(id);
        player.role_talent_array.set(slot, PlyRoleTalent::Create(slot, id));
    }
    player.recalculate(true);
    save();
    PlayerNotice::broadcast(GameEvent::OnUILobbyRefreshTalent);
    return true;
}

bool refreshRoleTalentByPos(PlyPlayer& player, int32_t pos, int32_t type) {
    const PlyRoleTalent* slot = player.role_talent_array.find(pos);
    if (!slot) return false;
    // A waiting candidate has to be accepted or discarded first, otherwise a second refresh would
    // overwrite a result already paid for.
    if (slot->new_talent_id >= 1) {
        PlayerNotice::tips("操作失败");
        return false;
    }
    const int32_t stone = type == 2   ? ItemConfigId::role_talent_refresh_item_2
                          : type == 3 ? ItemConfigId::role_talent_refresh_item_3
                                      : ItemConfigId::role_talent_refresh_item_1;
    if (getItemCount(player, stone) < BigInteger(1)) {
        PlayerNotice::tips("材料不足");
        return false;
    }
    // Pending candidates of other slots are left out too, so accepting both never doubles a talent.
    std::set<int32_t> held;
    // The slot's own talent is excluded as well, so a refresh offers something different. With
    // slots holding 11 and 12 and candidate 15 waiting in the first, refreshing the second cannot
    // draw 11, 12 or 15.
    for (const auto& [key, entry] : player.role_talent_array) {
        held.insert(entry.talent_id);
        if (entry.new_talent_id >= 1) held.insert(entry.new_talent_id);
    }
    const int32_t candidate = drawRoleTalent(held, type == 2 || type == 3 ? type : 1);
    if (candidate == 0) {
        // Nothing left to offer: keep the stone.
        PlayerNotice::tips("操作失败");
        return false;
    }
    // talent_id stays as it is until the candidate is accepted, which is why nothing is
    // recalculated here.
    player.role_talent_array.find(pos)->new_talent_id = candidate;
    ConsumeModule::doConsume(player, {DropConfigElement(1, stone, BigInteger(1))});
    save();
    return true;
}

bool replaceRoleTalentByPos(PlyPlayer& player, int32_t pos) {
    PlyRoleTalent* slot = slotWithNewTalent(player, pos);
    if (!slot) return false;
    slot->talent_id = slot->new_talent_id;
    // Zeroing the candidate ends the decision and lets refreshRoleTalentByPos work on this slot
    // again.
    slot->new_talent_id = 0;
    player.recalculate(true);
    save();
    return true;
}

// Discards the candidate and keeps the current talent, so no recalculation is needed. The stone
// spent on the refresh is not given back.
bool removeRoleTalentByPos(PlyPlayer& player, int32_t pos) {
    PlyRoleTalent* slot = slotWithNewTalent(player, pos);
    if (!slot) return false;
    slot->new_talent_id = 0;
    save();
    return true;
}
