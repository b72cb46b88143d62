#pragma once
// Task and honour progress and their claims. Progress arrives through the player's outlets, whose game
// implementation applies it to the data manager's player.

#include <cstdint>

#include "platform/bigint/BigInteger.h"
#include "player/PlyPlayer.h"

// Advances every task (or honour) row of the finish type, creating the entries on first sight.
void applyTaskProgress(PlyPlayer& player, int32_t type, const BigInteger& value);
void applyHonorProgress(PlyPlayer& player, int32_t type, const BigInteger& value);

bool getTaskReward(PlyPlayer& player, int32_t id);
// The bonus counts from the next recalculation.
bool getHonorReward(PlyPlayer& player, int32_t id);
// Works on task rows, like getTaskReward.
bool upgradeMonsterRecord(PlyPlayer& player, int32_t id);
