#pragma once
// The diamond gamble: 100 diamonds staked a few times a day for a prize from a fixed table.

#include <cstdint>
#include <string>

#include "player/PlyPlayer.h"

int32_t getMaxGambleCount(const PlyPlayer& player);
// The result line, or the empty text when refused.
std::string startGamble(PlyPlayer& player);
