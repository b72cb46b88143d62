#pragma once
// Spirit talents: points bought one at a time with coins, spent one level at a time, all given back
// for 500 diamonds (the bought points stay).

#include <cstdint>

#include "player/PlyPlayer.h"

bool upgradeSpiritTalent(PlyPlayer& player);
// Points spent: the sum of the spirit talent levels.
int32_t getSpiritTalentTotalPoint(const PlyPlayer& player);
bool studySpiritTalent(PlyPlayer& player, int32_t id);
bool resetSpiritTalent(PlyPlayer& player);
