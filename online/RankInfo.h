#pragma once
// One ranking entry as the ranking list answers it. The amounts are big integers: the strongest players'
// battle point and experience do not fit in 64 bits.

#include <cstdint>

#include "platform/bigint/BigInteger.h"

class RankInfo {
public:
    int32_t uid = 0;
    BigInteger level;
    BigInteger exp;
    BigInteger battle_point;
    BigInteger history_kill_monster;
    BigInteger history_online_time;
    BigInteger history_offline_time;
    BigInteger pass_max_map_id;
    BigInteger pass_max_map_level;
};
