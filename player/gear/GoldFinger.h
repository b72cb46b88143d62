#pragma once
// The gold finger: reward bundles bought with an item plus coins.

#include <cstdint>

#include "player/PlyPlayer.h"

// Buys `count` bundles, each rolled anew. A count below 1 buys nothing.
bool buyGoldFingerReward(PlyPlayer& player, int32_t id, int32_t count);
