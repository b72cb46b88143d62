/*
 * Draws weighted rewards in two passes. The first walks the coming draws without changing the
 * player, finding how many can be made and refusing the call when a pool cannot be rolled. The
 * second goes through the same draw numbers, rolls each reward and advances the group's counter;
 * after that come the grant, the ticket payment and the lottery level. Both passes must number
 * draws alike, or the second could reach a pool the first never checked.
 */
#include "player/gear/LotteryRules.h"

#include <limits>

#include "core/CommonUtil.h"
#include "core/GameString.h"
#include "masterdata/MasterManager.h"
#include "player/PlayerOutlets.h"
#include "player/gear/GearCommon.h"
#include "player/modules/DropModule.h"
#include "player/modules/PlyPlayerRules.h"

namespace {

constexpr int32_t kFinishLottery = 4;

// Any group other than 2 and 3 falls back to the first counter, which is why beginLottery advances
// it only for groups 1 to 3.
int32_t& drawCounter(PlyPlayer& player, int32_t group) {
    if (group == 2) return player.lottery_count_record_2;
    if (group == 3) return player.lottery_count_record_3;
    return player.lottery_count_record_1;
}

// Draw 7 uses pool 1, draw 20 pool 2 and draw 100 pool 3.
int32_t poolOf(int64_t draw) {
    if (draw % 10 != 0) return 1;
    return draw % 50 == 0 ? 3 : 2;
}

int64_t columnOneSum(const MstRowMap<MstLottery>& rows) {
    int64_t sum = 0;
    for (const auto& [id, row] : rows) {
        auto w = row->weight_array.find(1);
        if (w != row->weight_array.end()) sum += w->second;
    }
    return sum;
}

}  // namespace

bool beginLottery(PlyPlayer& player, int32_t group, int32_t count, std::vector<DropConfigElement>& rewardArray) {
    if (count < 0) return false;
    if (getItemCount(player, kLotteryTicket) < BigInteger(count)) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10003);
        return false;
    }
    const MasterManager& master = MasterManager::Instance();
    const bool counted = group >= 1 && group <= 3;
    // Every pool the call will reach is checked before anything changes: a pool that cannot be drawn
    // from refuses the whole call, and the draws end at a pool without rows.
    const int64_t first = static_cast<int64_t>(drawCounter(player, group)) + 1;
    int32_t draws = 0;
    for (; draws < count; ++draws) {
        // An uncounted group's counter never moves, so all its draws share one number and
        // therefore one pool.
        const int64_t n = counted ? first + draws : first;
        const MstRowMap<MstLottery>& rows = master.getLotteryArrayByGroup(group, poolOf(n));
        if (rows.empty()) break;
        const int64_t sum = columnOneSum(rows);
        // The roll below takes int bounds, so a larger sum is refused, as is a sum that leaves
        // nothing to roll.
        if (sum <= 0 || sum > std::numeric_limits<int>::max()) return false;
    }

    for (int32_t i = 0; i < draws; ++i) {
        const int64_t n = static_cast<int64_t>(drawCounter(player, group)) + 1;
        const MstRowMap<MstLottery>& rows = master.getLotteryArrayByGroup(group, poolOf(n));
        const int roll = CommonUtil::Random(1, static_cast<int>(columnOneSum(rows)));
        // Walks the running total until it reaches the roll: with weights 30, 0 and 70, roll 30
        // takes the first row and roll 31 the third, so a zero weight never wins.
        int64_t running = 0;
        for (const auto& [id, row] : rows) {
            auto w = row->weight_array.find(1);
            running += w != row->weight_array.end() ? w->second : 0;
            if (running >= roll) {
                rewardArray.emplace_back(row->item_type, row->item_id, BigInteger(row->item_count));
                break;
            }
        }
        if (counted) drawCounter(player, group) += 1;
    }

    // Grants the whole list, including anything the caller had in it before the call.
    DropModule::doDrop(player, rewardArray, nullptr, true);
    gear::take(player, kLotteryTicket, draws);
    reportProgress(kFinishLottery, draws);
    player.history_lottery_count += draws;
    if (counted) {
        int32_t& levelCount = player.lottery_level_count_array.getOrAdd(group);
        int32_t& level = player.lottery_level_array.getOrAdd(group);
        levelCount += draws;
        // The surplus carries over: with need_count 30, a count of 35 gives one level and leaves
        // 5. One call raises at most one level.
        if (const MstLotteryLevel* row = master.getLotteryLevel(level); row && levelCount >= row->need_count) {
            levelCount -= row->need_count;
            level += 1;
        }
    }
    gear::save();
    return true;
}

OrderedMap<int32_t, int32_t> getLotteryWeightArray(int32_t group, int32_t libId, int32_t level) {
    OrderedMap<int32_t, int32_t> sums;
    // Seeding with 0 keeps qualities that have no row in the pool visible in the result.
    for (int32_t quality = 1; quality <= 7; ++quality) sums.set(quality, 0);
    for (const auto& [id, row] : MasterManager::Instance().getLotteryArrayByGroup(group, libId)) {
        auto w = row->weight_array.find(level);
        sums.getOrAdd(row->quality) += w != row->weight_array.end() ? w->second : 0;
    }
    return sums;
}
