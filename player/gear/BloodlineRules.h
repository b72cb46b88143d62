#pragma once
// Bloodlines: one blood point per 20 hero levels, spent one level at a time; stars bought with item 1002.

#include <cstdint>

#include "platform/bigint/BigInteger.h"
#include "player/PlyPlayer.h"

// Blood points the hero level gives.
int32_t getBloodTotalLevel(const PlyPlayer& player);
// Blood points spent: the sum of the bloodline levels.
int32_t getBloodUseLevel(const PlyPlayer& player);
bool upgradeBlood(PlyPlayer& player, int32_t id);
// Every level back for 500 diamonds; the stars stay.
bool resetBlood(PlyPlayer& player);
// Stars cost no coins.
BigInteger getBloodStarCostCoin(int32_t star);
bool upgradeBloodStar(PlyPlayer& player, int32_t id);
