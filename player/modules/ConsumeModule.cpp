/*
 * Checks and takes costs given as lists of items. doConsume runs preConsume over the list first
 * and takes nothing when that fails; its second pass then removes items, diamonds or coins
 * according to the item row. The overloads without a player argument work on the DataManager's
 * player.
 */
#include "player/modules/ConsumeModule.h"

#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/modules/PlyPlayerRules.h"

bool ConsumeModule::consumeOne(int32_t type, int32_t id, const BigInteger& count) {
    return doConsume({DropConfigElement(type, id, count)});
}

bool ConsumeModule::preConsume(const std::vector<DropConfigElement>& list) {
    return preConsume(DataManager::Instance().player, list);
}

bool ConsumeModule::doConsume(const std::vector<DropConfigElement>& list) {
    return doConsume(DataManager::Instance().player, list);
}

bool ConsumeModule::preConsume(const PlyPlayer& player, const std::vector<DropConfigElement>& list) {
    const MasterManager& master = MasterManager::Instance();
    for (const DropConfigElement& entry : list) {
        const MstItem* row = master.getItem(entry.model_id);
        // An unknown item fails the whole list rather than counting as free.
        if (!row) return false;
        // Ordinary items are counted through getItemCount, while diamonds and coins are fields of
        // the player.
        if (row->type != ItemType::value) {
            if (getItemCount(player, row->id) < entry.count) return false;
        } else if (row->id == ItemConfigId::diamond) {
            if (player.diamond < entry.count) return false;
        } else if (row->id == ItemConfigId::coin) {
            if (player.coin < entry.count) return false;
        }
    }
    // An empty list lands here too, so it counts as paid.
    return true;
}

bool ConsumeModule::doConsume(PlyPlayer& player, const std::vector<DropConfigElement>& list) {
    if (!preConsume(player, list)) return false;
    const MasterManager& master = MasterManager::Instance();
    for (const DropConfigElement& entry : list) {
        const MstItem* row = master.getItem(entry.model_id);
        if (!row) continue;
        if (row->type != ItemType::value)
            removeItem(player, row->id, entry.count);
        else if (row->id == ItemConfigId::diamond)
            reduceDiamond(player, entry.count);
        else if (row->id == ItemConfigId::coin)
            reduceCoin(player, entry.count);
    }
    return true;
}
