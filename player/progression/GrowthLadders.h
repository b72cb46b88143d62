#pragma once
// The hero's coin and item ladders: role property levels, role forms, role star, flying sword and its
// advancement, and the three god powers. The next level's row is the row of id level + 1.

#include <cstdint>

#include "platform/bigint/BigInteger.h"
#include "player/PlyPlayer.h"

// Buys up to `count` levels of key `type` (at least one is tried).
bool upgradeRoleProperty(PlyPlayer& player, int32_t type, int32_t count);
bool unlockRoleForm(PlyPlayer& player, int32_t id);
bool useRoleForm(PlyPlayer& player, int32_t id);
bool removeRoleForm(PlyPlayer& player);
bool upgradeRoleStar(PlyPlayer& player);
bool upgradeSwordLevel(PlyPlayer& player);
bool upgradeSwordAdvance(PlyPlayer& player);
// 1 health, 2 attack, 3 defence. Counts from the next recalculation.
bool upgradeGodLevel(PlyPlayer& player, int32_t godType);
BigInteger getPropertyBattlePoint(const PlyPlayer& player, int32_t id, const BigInteger& value);
