#pragma once
// Every cost goes through here: the whole list is checked before anything is taken.

#include <cstdint>
#include <vector>

#include "masterdata/ConfigRecords.h"
#include "player/PlyPlayer.h"

class ConsumeModule {
public:
    // The type is carried for the list's sake only.
    static bool consumeOne(int32_t type, int32_t id, const BigInteger& count);
    static bool preConsume(const std::vector<DropConfigElement>& list);
    static bool doConsume(const std::vector<DropConfigElement>& list);

    static bool preConsume(const PlyPlayer& player, const std::vector<DropConfigElement>& list);
    static bool doConsume(PlyPlayer& player, const std::vector<DropConfigElement>& list);
};
