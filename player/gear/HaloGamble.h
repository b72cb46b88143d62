#pragma once
// The halo gamble: a charge rolls three halos; the chosen one gains a level. The refresh level shortens
// the charge interval.

#include <cstdint>

#include "masterdata/ConfigRecords.h"
#include "player/PlyPlayer.h"

// The property a halo level adds, for display; a halo outside 1..7 reads as type 1, id 1.
Property getHaloIdToProperty(int32_t haloId, int32_t value);
bool upgradeHaloRefreshLevel(PlyPlayer& player);
bool refreshHaloProperty(PlyPlayer& player);
// Option 3 for id 3, 2 for id 2, else 1.
bool chooseHaloProperty(PlyPlayer& player, int32_t id);
