#pragma once
// The lottery: draws paid with tickets (item 1004) from a group's pools, pool 2 on every 10th draw and
// pool 3 on every 50th; draws count towards the group's lottery level.

#include <cstdint>
#include <vector>

#include "masterdata/ConfigRecords.h"
#include "masterdata/OrderedMap.h"
#include "player/PlyPlayer.h"

inline constexpr int32_t kLotteryTicket = 1004;

// Draws `count` times, appends each drawn entry to rewardArray and grants the list silently (the window
// shows it). Draws stop at a pool without rows; only the draws made are paid and counted.
bool beginLottery(PlyPlayer& player, int32_t group, int32_t count, std::vector<DropConfigElement>& rewardArray);
// Quality 1..7 (and any other quality a row names) to the summed weight of column `level` in the pool.
OrderedMap<int32_t, int32_t> getLotteryWeightArray(int32_t group, int32_t libId, int32_t level);
