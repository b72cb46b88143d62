#pragma once
// Artifacts: level n costs n times the row's chips (the item of the artifact's id) and n times its
// cost_item of item 1001.

#include <cstdint>

#include "player/PlyPlayer.h"

int32_t getArtifactLevel(const PlyPlayer& player);
bool upgradeArtifact(PlyPlayer& player, int32_t id);
