#pragma once
// What a fight is fought on: main map 1, challenge 2, tower 3, equipment tier 4.

#include <cstdint>

class MapInfo {
public:
    int32_t mapType = 0;
    int32_t param1 = 0;
    int32_t param2 = 0;
    int32_t param3 = 0;

    MapInfo() = default;
    MapInfo(int32_t mapType, int32_t param1, int32_t param2, int32_t param3)
        : mapType(mapType), param1(param1), param2(param2), param3(param3) {}
};
