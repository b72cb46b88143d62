#pragma once
// The shop: items for a cost, with daily purchase limits.

#include <cstdint>

#include "player/PlyPlayer.h"

// Sells at most what today's limit leaves; a limit of 0 means none.
bool buyShopItem(PlyPlayer& player, int32_t id, int32_t count);
