#pragma once
// Ancient gear: weapons bought once for coins, cloths levelled with their chips; one of each is selected.

#include <cstdint>

#include "player/PlyPlayer.h"

int32_t getAncientEquipLevel(const PlyPlayer& player);
// Buys the weapon at level 1.
bool ancientWeaponUpgrade(PlyPlayer& player, int32_t id);
bool ancientWeaponWear(PlyPlayer& player, int32_t id);
// Nothing to do: weapons are bought one by one. Always true.
bool ancientWeaponUpgradeAll(PlyPlayer& player);
bool ancientClothUpgrade(PlyPlayer& player, int32_t id);
// Every cloth row in table order; always true.
bool ancientClothUpgradeAll(PlyPlayer& player);
bool ancientClothWear(PlyPlayer& player, int32_t id);
