#pragma once
// Energy bullets: five ladders, each level paid with the item of the bullet's id.

#include <cstdint>

#include "player/PlyPlayer.h"

bool upgradeBullet(PlyPlayer& player, int32_t id);
