#pragma once
// Online rewards: claimed once a day each, after enough seconds in the game today.

#include <cstdint>

#include "player/PlyPlayer.h"

bool getOnlineReward(PlyPlayer& player, int32_t id);
