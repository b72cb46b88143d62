#pragma once
// Skills: levelled with their chips (the item of the skill's id) and worn in slots.

#include <cstdint>

#include "player/PlyPlayer.h"

// Raises the skill by every level its held chips pay for; needSync reloads the battle hero's skills.
bool skillUpgrade(PlyPlayer& player, int32_t id, bool needSync);
// Every skill row in table order, then one reload; always true.
bool skillUpgradeAll(PlyPlayer& player);
// Puts an owned skill into slot pos, emptying any other slot that held it.
bool skillWear(PlyPlayer& player, int32_t pos, int32_t id);
