#pragma once
// Every reward of the game goes through here: random groups are resolved, then each entry is handed to
// the currency, experience, item or equipment rules of the one player.

#include <cstdint>
#include <vector>

#include "masterdata/ConfigRecords.h"
#include "player/modules/PlyPlayerRules.h"

class DropModule {
public:
    // One fixed entry, toast shown, no result.
    static void dropOne(int32_t type, int32_t id, const BigInteger& count);
    // One roll per entry, fixed entries included; a group yields its first member whose running rate
    // reaches the roll, or nothing.
    static std::vector<DropConfigElement> preDrop(const std::vector<DropConfigElement>& list);
    static void doDrop(const std::vector<DropConfigElement>& list, DropResult* finalDropArray, bool skipTips);
    // The same on a given record (the data manager's player is the one above).
    static void doDrop(PlyPlayer& player, const std::vector<DropConfigElement>& list, DropResult* finalDropArray,
                       bool skipTips);
};
