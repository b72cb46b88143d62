/*
 * Plain record whose numbers start at zero, with helpers that map a uid to an id from 1 to 4 and
 * store a health value under such an id.
 */
#pragma once
// The advert account record the server answers at start-up.

#include <cstdint>
#include <string>

class AdInfo {
public:
    int32_t uid = 0;
    int32_t advertise_count = 0;
    int32_t watch_time = 0;
    int32_t total_watch_count = 0;
    int32_t energy_time = 0;
    int32_t advertise_coin = 0;
    std::string name;
    int32_t coin = 0;
    int32_t next_source_time_1 = 0;
    int32_t next_source_time_2 = 0;
    int32_t next_source_time_3 = 0;
    int32_t next_source_time_4 = 0;
    int32_t history_win_count = 0;
    int32_t history_lose_count = 0;
    int32_t buy_hero_count_1 = 0;
    int32_t buy_hero_count_2 = 0;
    int32_t buy_hero_count_3 = 0;
    int32_t base_health_1 = 0;
    int32_t base_health_2 = 0;
    int32_t base_health_3 = 0;
    int32_t base_health_4 = 0;

    // 1..4 for a non-negative uid; the remainder keeps the sign of uid.
    int32_t GetNationId() const { return uid % 4 + 1; }
    // Takes ids in the form GetNationId gives: uid 7 yields 7 % 4 + 1 = 4 and selects
    // base_health_4. Ids outside 1..4 change nothing, which includes the result for uid -3, -3 + 1
    // = -2.
    void SetBaseHealthByNationId(int32_t id, int32_t health) {
        switch (id) {
            case 1: base_health_1 = health; break;
            case 2: base_health_2 = health; break;
            case 3: base_health_3 = health; break;
            case 4: base_health_4 = health; break;
            default: break;
        }
    }
};
