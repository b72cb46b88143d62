/*
 * Pays the rewards for watching adverts and builds up the two idle incomes. PlayAd either grants
 * at once, for a free request, or hands the request to one of the AdvertLink callbacks;
 * WatchAdSuccess then picks the grant by advert type and reports task progress. The grants check
 * their limit, pay through DropModule, update the record and request a save. Daily limits rest on
 * counters that onCrossDay clears. The idle incomes run on takeWholePeriods clocks:
 * checkHookReward stores its income until getHookReward collects it, while checkSkillItemReward
 * pays straight away.
 */
#include "player/progression/AdvertRewards.h"

#include <algorithm>
#include <cmath>

#include "core/CommonUtil.h"
#include "core/GameEvent.h"
#include "masterdata/MasterManager.h"
#include "platform/log/Log.h"
#include "player/DataManager.h"
#include "player/modules/ConsumeModule.h"
#include "player/modules/DropModule.h"
#include "player/modules/PlayerModule.h"
#include "player/modules/PlayerNotice.h"
#include "player/modules/PlyPlayerRules.h"

namespace {

constexpr int32_t kDailyAdvertLimit = 50;
constexpr int32_t kAdvertCoolDown = 15;
constexpr int32_t kEnergyBuffMaxLevel = 20;
constexpr int32_t kEnergyBuffDuration = 86400;
constexpr int32_t kExtraBoxNeedWatch = 15;
constexpr int32_t kHookMinMapIndex = 10;

void save() { PlayerNotice::broadcast(GameEvent::OnSavePlayerData); }

// The leading 1 is the entry type for items, the same value checkHookReward filters on.
void grant(PlyPlayer& player, int32_t id, const BigInteger& count) {
    DropModule::doDrop(player, {DropConfigElement(1, id, count)}, nullptr, false);
}

// watch_count is the daily figure, while the other two totals are not cleared at the day change. A
// free grant counts like a watched one but starts no cooldown.
void countWatch(PlyPlayer& player, bool isFree) {
    PlyAdvertiseInfo& info = player.advertise_info;
    info.watch_count += 1;
    info.total_watch_count += 1;
    if (!isFree) info.cd_time = CommonUtil::GetCurrentTime() + kAdvertCoolDown;
    player.history_advertise_count += 1;
}

// The pointer to member names the counter in PlyAdvertiseInfo, so getAdvertiseItem can serve six
// separate fields with one body.
struct ShopSlot {
    int32_t PlyAdvertiseInfo::*counter;
    int32_t limit;
    int32_t item;
    int32_t count;
};

const ShopSlot* shopSlot(int32_t type) {
    static const ShopSlot slots[] = {
        {&PlyAdvertiseInfo::shop_item_1, 10, 6000, 200}, {&PlyAdvertiseInfo::shop_item_2, 20, 1004, 10},
        {&PlyAdvertiseInfo::shop_item_3, 5, 1001, 200},  {&PlyAdvertiseInfo::shop_item_4, 5, 1513, 20},
        {&PlyAdvertiseInfo::shop_item_5, 5, 1514, 20},   {&PlyAdvertiseInfo::shop_item_6, 5, 1515, 10},
    };
    // The range check guards the array index. Types 5 to 10 map to entries 0 to 5: type 7 is entry
    // 2, which gives 200 of item 1001 up to 5 times a day.
    if (type < 5 || type > 10) return nullptr;
    return &slots[type - 5];
}

}  // namespace

void PlayAd(PlayerModule& module, int32_t adType, bool isFree) {
    if (!DataManager::Instance().isOpenAd()) return;
    if (isFree) {
        WatchAdSuccess(module, true, "", adType);
        return;
    }
    // A roll above tapad_percent takes the ordinary path and an equal or lower one the tap path,
    // so raising the percentage sends more requests to tap adverts.
    const int roll = CommonUtil::Random();
    if (DataManager::Instance().gameInfo.tapad_percent < roll) {
        platform::logInfo("PlayAd: advert path " + std::to_string(adType));
        // The callback may be unset; the request then ends with the log line and no reward.
        if (AdvertLink::playAd) AdvertLink::playAd(adType);
    } else {
        platform::logInfo("PlayAd: tap advert path " + std::to_string(adType));
        if (AdvertLink::playTapAd) AdvertLink::playTapAd(adType);
    }
}

// Works on the data manager's player. Types 2 and 4 collect stored idle income at three times its
// amount. A type outside 1 to 10 grants nothing but still counts for the task and honor.
void WatchAdSuccess(PlayerModule& module, bool isFree, const std::string& adExtraInfo, int32_t adType) {
    platform::logInfo("WatchAdSuccess " + adExtraInfo);
    PlyPlayer& player = DataManager::Instance().player;
    if (adType == 1)
        getAdvertiseReward(player, isFree);
    else if (adType == 2)
        getHookReward(player, 3);
    else if (adType == 3)
        getEnergyBuff(player);
    else if (adType == 4)
        getAutoBoxReward(player, 3);
    else if (adType >= 5 && adType <= 10)
        getAdvertiseItem(player, adType, isFree);
    // A refused grant still counts as a watched advert.
    module.doTask(TaskType::advertise, 1, 0);
    module.doHonor(TaskType::advertise, 1, 0);
    // Moves only from 0 to 1, so a further advert cannot reopen a reward already claimed today
    // (2).
    if (player.first_reward_flag == 0) player.first_reward_flag = 1;
}

// The limit of 50 tests watch_count, which getAdvertiseItem raises too, so shop adverts use up the
// same daily allowance.
bool getAdvertiseReward(PlyPlayer& player, bool isFree) {
    PlyAdvertiseInfo& info = player.advertise_info;
    if (info.watch_count >= kDailyAdvertLimit) return false;
    // Five more diamonds for every ten lifetime views, read before this view is counted. The tenth
    // view still pays 100, the eleventh 105, and a total of 37 gives 115.
    grant(player, ItemConfigId::diamond, BigInteger(100 + 5 * (info.total_watch_count / 10)));
    countWatch(player, isFree);
    save();
    PlayerNotice::broadcast(GameEvent::OnUIAdvertiseRefresh);
    return true;
}

bool getAdvertiseItem(PlyPlayer& player, int32_t type, bool isFree) {
    const ShopSlot* slot = shopSlot(type);
    if (!slot) return false;
    // A reference into the record, so raising it below updates the stored counter of this slot.
    int32_t& used = player.advertise_info.*(slot->counter);
    if (used >= slot->limit) return false;
    grant(player, slot->item, BigInteger(slot->count));
    used += 1;
    countWatch(player, isFree);
    save();
    PlayerNotice::broadcast(GameEvent::OnUIShopRefresh);
    player.recalculate(true);
    return true;
}

// Can be claimed once a day. It raises the lifetime history but not watch_count, so it takes
// nothing from the daily allowance.
bool getEnergyBuff(PlyPlayer& player) {
    PlyAdvertiseInfo& info = player.advertise_info;
    if (info.energy_buff_watch_flag == 1) return false;
    const int32_t now = CommonUtil::GetCurrentTime();
    // A running buff is extended from its end and an expired one starts from now. With one hour
    // left, the new end is 25 hours away.
    const int32_t from = (info.energy_buff_end_time != 0 && info.energy_buff_end_time >= now) ? info.energy_buff_end_time : now;
    info.energy_buff_end_time = from + kEnergyBuffDuration;
    info.energy_buff_watch_flag = 1;
    player.history_advertise_count += 1;
    player.recalculate(true);
    save();
    return true;
}

bool upgradeEnergyBuffLevel(PlyPlayer& player) {
    PlyAdvertiseInfo& info = player.advertise_info;
    if (info.energy_buff_level >= kEnergyBuffMaxLevel) return false;
    // The price grows by 50 per level: 50 at level 0 and 1000 at level 19, the last step before
    // the cap of 20.
    const BigInteger cost(50 * info.energy_buff_level + 50);
    if (player.diamond < cost) {
        PlayerNotice::tips("货币不足");
        return false;
    }
    // The result is not read; the balance test above decides whether the level may be raised.
    ConsumeModule::doConsume(player, {DropConfigElement(1, ItemConfigId::diamond, cost)});
    info.energy_buff_level += 1;
    player.recalculate(true);
    save();
    return true;
}

// Pays the whole of auto_box_coin times rewardRate and then empties it. An empty store returns
// false with no save.
bool getAutoBoxReward(PlyPlayer& player, int32_t rewardRate) {
    if (player.auto_box_coin <= BigInteger(0)) return false;
    grant(player, ItemConfigId::coin, player.auto_box_coin * BigInteger(rewardRate));
    player.auto_box_coin = 0;
    save();
    return true;
}

// Once a day, after 15 counted views. Both the claim flag and watch_count are cleared by
// onCrossDay.
bool getAdvertiseExtraBoxReward(PlyPlayer& player) {
    PlyAdvertiseInfo& info = player.advertise_info;
    if (info.extra_box_reward > 0) {
        PlayerNotice::tips("次数不足");
        return false;
    }
    if (info.watch_count < kExtraBoxNeedWatch) {
        PlayerNotice::tips("条件不满足");
        return false;
    }
    grant(player, ItemConfigId::wash_equip, BigInteger(50));
    info.extra_box_reward = 1;
    save();
    PlayerNotice::broadcast(GameEvent::OnUIShopRefresh);
    return true;
}

bool getAccumulativeAdvertiseReward(PlyPlayer& player, int32_t id) {
    std::vector<int32_t>& claimed = player.accumulative_advertise_array;
    if (std::find(claimed.begin(), claimed.end(), id) != claimed.end()) return false;
    const MstAccumulativeAdvertise* row = MasterManager::Instance().getAccumulativeAdvertise(id);
    if (!row) return false;
    if (player.advertise_info.watch_count < row->need_count) {
        PlayerNotice::tips("条件不满足");
        return false;
    }
    // Recorded before the drop, so a save made while it is being paid already contains the claim.
    claimed.push_back(id);
    DropModule::doDrop(player, row->rewardArray, nullptr, false);
    save();
    return true;
}

// The flag has three stages: 0 no advert today, 1 ready to claim, 2 claimed.
bool getFirstReward(PlyPlayer& player) {
    if (player.first_reward_flag == 2) {
        PlayerNotice::tips("今日已领取");
        return false;
    }
    if (player.first_reward_flag == 0) {
        PlayerNotice::tips("今日还未观看广告");
        return false;
    }
    if (!MasterManager::Instance().getParam()) return false;
    // Each earlier claim adds 50 for good, since the count is not reset daily: the first pays 500,
    // the fourth 500 + 50 * 3 = 650.
    grant(player, ItemConfigId::diamond, BigInteger(500) + BigInteger(50) * BigInteger(player.history_daily_reward_count));
    player.first_reward_flag = 2;
    player.history_daily_reward_count += 1;
    save();
    return true;
}

// onCrossDay does not reset this flag, so the reward is paid once per player record.
bool getTapReward(PlyPlayer& player) {
    if (player.tap_reward_flag == 2) return false;
    grant(player, ItemConfigId::diamond, BigInteger(5000));
    player.tap_reward_flag = 2;
    save();
    return true;
}

// Compares the exact text, so a code that differs in case or spaces counts as a different one.
bool canUseActiveCode(const PlyPlayer& player, const std::string& code) {
    const std::vector<std::string>& used = player.active_code_array;
    return std::find(used.begin(), used.end(), code) == used.end();
}

// Only marks the code as used and grants nothing itself. Repeating a code adds no second entry.
void useActiveCode(PlyPlayer& player, const std::string& code) {
    if (canUseActiveCode(player, code)) player.active_code_array.push_back(code);
    save();
}

bool getHookReward(PlyPlayer& player, int32_t rewardRate) {
    // Tests the stored minutes, not the coins, so a period that earned no coins can still be
    // collected and makes room for new minutes.
    if (player.hook_reward_count <= 0) return false;
    grant(player, ItemConfigId::coin, player.hook_coin * BigInteger(rewardRate));
    // The scaled items are copied out first, because the stored array is emptied before they are
    // granted.
    std::vector<DropConfigElement> items;
    for (const auto& [id, item] : player.hook_item_array)
        items.emplace_back(1, item.id, item.count * BigInteger(rewardRate));
    // Cleared before granting: the grant may report progress and save.
    player.hook_reward_count = 0;
    player.hook_coin = 0;
    player.hook_item_array.clear();
    DropModule::doDrop(player, items, nullptr, false);
    save();
    return true;
}

void checkHookReward(PlyPlayer& player) {
    if (getMapIndex(player) < kHookMinMapIndex) return;
    const int32_t minutes = takeWholePeriods(player.hook_time, 60);
    if (minutes == 0) return;
    // Only the free room up to 1440 minutes is paid: with 1430 stored and 60 elapsed, n is 10. The
    // clock has already moved by all 60, so time spent full is not paid after collecting.
    const int32_t n = std::min(minutes, kHookMaxMinutes - player.hook_reward_count);
    if (n < 1) {
        save();
        return;
    }

    const MasterManager& master = MasterManager::Instance();
    // Used when neither clear time is set: map 1, step 1, ten seconds. checkAutoBoxReward pays
    // nothing in that case.
    int32_t mapId = 1;
    int32_t step = 1;
    int32_t clear = 10;
    if (player.choose_map_time >= 1) {
        mapId = player.choose_map_id;
        step = player.choose_map_level;
        clear = std::max(player.choose_map_time, 7);
    } else if (player.pass_max_map_time >= 1) {
        mapId = player.choose_map_id;
        step = player.choose_map_level - 1;
        // Step 0 means the chosen level was 1, so the last level of the map below is used.
        if (step == 0) {
            mapId = player.choose_map_id - 1;
            const MstMap* below = master.getMap(mapId);
            step = below ? below->level_range : 1;
        }
        clear = std::max(player.pass_max_map_time, 7);
    }
    // Rounded down once per call. Ten minutes at clear time 7 give 600 * 0.3 / 7 = 25.7, so 25
    // kills.
    const float kills = std::floor(static_cast<float>(n) * 60.0f * 0.3f / static_cast<float>(clear));
    if (const MstMap* row = master.getMap(mapId)) {
        const float rate = (1.0f + player.getPropertyValue(BattleProperty::coin_rate).toFloat() / 10000.0f) * (51.0f * kills);
        player.hook_coin += CommonUtil::EnhanceMult(row->base_coin + row->add_coin * BigInteger(step), rate);
        // One drop roll per paid minute, at most 1440 per call. Amounts of the same id are added
        // to the entry already held.
        for (int32_t i = 0; i < n; ++i) {
            for (const DropConfigElement& entry : DropModule::preDrop(row->rewardArray)) {
                // Only items are held here; equipment is not minted as an item of its config id.
                if (entry.type != 1) continue;
                if (PlyItem* held = player.hook_item_array.find(entry.model_id))
                    held->count += entry.count;
                else
                    player.hook_item_array.set(entry.model_id, PlyItem::Create(entry.model_id, entry.count));
            }
        }
    }
    player.hook_reward_count += n;
    save();
}

// Pays skill items for every full 10 seconds, based on the highest passed map. Level 0 there falls
// back to the last level of the map before it. Without such a map the function returns before
// touching the clock, so that time is not counted later.
void checkSkillItemReward(PlyPlayer& player) {
    const MasterManager& master = MasterManager::Instance();
    int32_t mapId = player.pass_max_map_id;
    int32_t level = player.pass_max_map_level;
    if (level == 0) {
        mapId -= 1;
        const MstMap* below = master.getMap(mapId);
        level = below ? below->level_range : 0;
    }
    if (mapId < 1) return;
    const MstMap* row = master.getMap(mapId);
    if (!row) return;
    const int32_t periods = takeWholePeriods(player.skill_item_reward_time, 10);
    if (periods == 0) return;
    // Widened to 64 bits before multiplying, so level times add_skill_item cannot overflow. With
    // base 10, add 2 and level 3 a period gives 16; 35 seconds pay 48 and carry 5 over.
    const int64_t each = static_cast<int64_t>(row->base_skill_item) + static_cast<int64_t>(level) * row->add_skill_item;
    grant(player, ItemConfigId::skill_item, BigInteger(periods) * BigInteger(each));
    save();
}
