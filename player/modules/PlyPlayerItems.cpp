// Currencies, experience, levels and held items.

#include "core/GameEvent.h"
#include "masterdata/MasterManager.h"
#include "player/PlayerOutlets.h"
#include "player/modules/DropModule.h"
#include "player/modules/PlyPlayerRules.h"

namespace {

// Changes the player's balances, experience and item counts, and reports coin, diamond and level
// gains through reportProgress under the ids below. Coins and diamonds live in their own fields,
// other items in item_array, and getItemCount reads across all three. Reductions stop at zero
// instead of failing, so a caller that needs the full amount must check getItemCount first.
constexpr int32_t kFinishCoin = 1;
constexpr int32_t kFinishDiamond = 2;
constexpr int32_t kFinishLevel = 10;

void floorAtZero(BigInteger& value) {
    if (value.sign() < 0) value = 0;
}

}  // namespace

void addCoin(PlyPlayer& player, const BigInteger& value) {
    player.coin += value;
    reportProgress(kFinishCoin, value);
    PlayerOutlets::get().broadcast(GameEvent::OnUILobbyRefresh);
}

// Taking 50 from 30 leaves 0, and the caller is not told about the shortfall.
void reduceCoin(PlyPlayer& player, const BigInteger& value) {
    player.coin -= value;
    floorAtZero(player.coin);
    PlayerOutlets::get().broadcast(GameEvent::OnUILobbyRefresh);
}

void addDiamond(PlyPlayer& player, const BigInteger& value) {
    player.diamond += value;
    reportProgress(kFinishDiamond, value);
    PlayerOutlets::get().broadcast(GameEvent::OnUILobbyRefresh);
}

void reduceDiamond(PlyPlayer& player, const BigInteger& value) {
    player.diamond -= value;
    floorAtZero(player.diamond);
    PlayerOutlets::get().broadcast(GameEvent::OnUILobbyRefresh);
}

// With base_exp 100, add_exp 20 and choose_level_level 3, the need is 160. A missing level row
// gives 0, which is why addExp checks the row before comparing.
BigInteger getUpgradeNeedExp(const PlyPlayer& player) {
    const MstLevel* row = MasterManager::Instance().getLevel(player.choose_level_id);
    if (!row) return 0;
    return row->base_exp + row->add_exp * BigInteger(player.choose_level_level);
}

// Gains at most one level per call; experience beyond the need stays in player.exp. The need is
// read before the level fields change, so the old level's price is charged.
void addExp(PlyPlayer& player, const BigInteger& value) {
    player.exp += value;
    const MasterManager& master = MasterManager::Instance();
    if (!master.getLevel(player.choose_level_id)) return;
    const BigInteger need = getUpgradeNeedExp(player);
    if (player.exp < need) return;

    const MstLevel* current = master.getLevel(player.choose_level_id);
    const int32_t target = current->total_level + player.choose_level_level + 1;
    // The row that holds the target: the highest id among rows starting below it, id 1 when none does.
    int32_t bestId = 1;
    for (const auto& [id, row] : master.getLevelArray())
        if (row.total_level < target && id > bestId) bestId = id;
    const MstLevel* row = master.getLevel(bestId);
    if (!row) return;
    // Steps count from the row's total_level. If row 1 starts at 0 and row 2 at 10, both with
    // range 10, then row 1 step 10 has target 11, which picks row 2 and step 1. At row 2 step 10
    // the target 21 is cut to 20, so the step stays 10 and no experience is spent.
    const int32_t step = std::min(row->total_level + row->level_range, target) - row->total_level;
    if (row->id == player.choose_level_id && step == player.choose_level_level) return;  // top of the ladder

    player.choose_level_id = row->id;
    player.choose_level_level = step;
    player.level = row->total_level + step;
    player.exp -= need;
    onLevelUpgrade(player);
    PlayerOutlets::get().requestSave();
}

void onLevelUpgrade(PlyPlayer& player) {
    player.recalculate(true);
    reportProgress(kFinishLevel, player.level);
}

void addItem(PlyPlayer& player, int32_t id, const BigInteger& count) {
    if (PlyItem* held = player.item_array.find(id))
        held->count += count;
    else
        player.item_array.set(id, PlyItem::Create(id, count));
    PlayerOutlets::get().requestSave();
}

// The diamond and coin ids are answered from their own fields; an item not held counts as 0.
BigInteger getItemCount(const PlyPlayer& player, int32_t id) {
    if (id == ItemConfigId::diamond) return player.diamond;
    if (id == ItemConfigId::coin) return player.coin;
    const PlyItem* held = player.item_array.find(id);
    return held ? held->count : BigInteger(0);
}

// Touches item_array only. An entry that reaches 0 stays in the map.
void removeItem(PlyPlayer& player, int32_t id, const BigInteger& count) {
    PlyItem* held = player.item_array.find(id);
    if (!held) return;
    held->count -= count;
    floorAtZero(held->count);
}

bool usePacketItem(PlyPlayer& player, int32_t id, const BigInteger& count) {
    const MstItem* row = MasterManager::Instance().getItem(id);
    if (!row || (row->type != ItemType::packet && row->type != ItemType::random_packet)) return false;
    if (count.sign() < 0) return false;  // taking a negative count would add packs
    const PlyItem* held = player.item_array.find(id);
    if (!held || held->count < count) return false;
    // Bounded by the held count, which the check above compared against.
    for (BigInteger i = 0; i < count; i += 1) DropModule::doDrop(player, row->rewardArray, nullptr, false);
    // Looks the item up again, so held is not used after the drops, and the packs are taken only
    // once their rewards are given.
    removeItem(player, id, count);
    return true;
}

// Returns the current record_id and then advances it, so ids stay unique as long as the counter is
// not set back.
int64_t generateId(PlyPlayer& player) { return player.record_id++; }
