#pragma once
// Super equipment: unlocked by challenges, then rerolled (beat), raised in quality (advance, up to 6)
// and given random wash lines (wash).

#include <cstdint>

#include "player/PlyPlayer.h"

// Creates the piece at quality 1 with a drawn base value; no recalculation.
bool unlockSuperEquip(PlyPlayer& player, int32_t id);
bool beatSuperEquip(PlyPlayer& player, int32_t id);
bool advanceSuperEquip(PlyPlayer& player, int32_t id);
bool washSuperEquip(PlyPlayer& player, int32_t id);
