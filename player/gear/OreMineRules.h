#pragma once
// The ore mine: a charge rolls three diamond offers (count, multiplier, chance); the player takes one.

#include <cstdint>

#include "player/PlyPlayer.h"

bool refreshOreHome(PlyPlayer& player);
// Offer 3 for id 3, 2 for id 2, else 1.
bool getOreHomeReward(PlyPlayer& player, int32_t id);
