/*
 * Turns reward lists into changes on the player. preDrop first reduces the list to plain entries,
 * picking at most one member from each group; doDrop then routes each entry by its type and, for
 * items, by the item row. dropOne and the shorter doDrop end in the overload that takes a player.
 */
#include "player/modules/DropModule.h"

#include "core/CommonUtil.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/PlayerOutlets.h"

void DropModule::dropOne(int32_t type, int32_t id, const BigInteger& count) {
    doDrop({DropConfigElement(type, id, count)}, nullptr, false);
}

std::vector<DropConfigElement> DropModule::preDrop(const std::vector<DropConfigElement>& list) {
    std::vector<DropConfigElement> out;
    out.reserve(list.size());
    for (const DropConfigElement& entry : list) {
        const int roll = CommonUtil::Random(1, 10000);
        if (!entry.isGroup()) {
            out.push_back(DropConfigElement::PlainCopy(entry));
            continue;
        }
        for (const DropConfigElement& member : entry.groupArray) {
            // Rates are running totals. With members at 2000 and 5000, a roll of 1500 picks the
            // first, 3000 the second and 7000 none.
            if (member.rate >= roll) {
                out.push_back(DropConfigElement::PlainCopy(member));
                break;
            }
        }
    }
    return out;
}

void DropModule::doDrop(const std::vector<DropConfigElement>& list, DropResult* finalDropArray, bool skipTips) {
    doDrop(DataManager::Instance().player, list, finalDropArray, skipTips);
}

void DropModule::doDrop(PlyPlayer& player, const std::vector<DropConfigElement>& list, DropResult* finalDropArray,
                        bool skipTips) {
    const MasterManager& master = MasterManager::Instance();
    for (const DropConfigElement& entry : preDrop(list)) {
        if (entry.type == GainItemType::item) {
            const MstItem* row = master.getItem(entry.model_id);
            // Skipped before the result and the toast, so an unknown item is neither recorded nor
            // shown.
            if (!row) continue;
            if (row->type != ItemType::value)
                addItem(player, row->id, entry.count);
            else if (row->id == ItemConfigId::diamond)
                addDiamond(player, entry.count);
            else if (row->id == ItemConfigId::exp)
                addExp(player, entry.count);
            else if (row->id == ItemConfigId::coin)
                addCoin(player, entry.count);
            // Adds up per item id, so two entries of 10 for one item give 20.
            if (finalDropArray) finalDropArray->getOrAdd(entry.model_id) += entry.count;
            if (!skipTips) PlayerOutlets::get().gained(entry.model_id, entry.count);
        } else if (entry.type == GainItemType::equip) {
            // Equipment bypasses finalDropArray and the gained toast here.
            dropEquip(player, entry.model_id, entry.count);
        }
    }
}
