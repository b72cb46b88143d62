/*
 * Runs the ore mine as a two-step exchange over fields of the player record. refreshOreHome spends
 * one charge, fills three offers and raises ore_home_refresh_flag; getOreHomeReward needs that
 * flag, pays the chosen offer in diamonds, wipes all three and lowers it. The flag therefore keeps
 * the two calls alternating, and both end by saving.
 */
#include "player/gear/OreMineRules.h"

#include <cmath>
#include <vector>

#include "core/CommonUtil.h"
#include "core/GameString.h"
#include "player/PlayerOutlets.h"
#include "player/gear/GearCommon.h"

namespace {

constexpr int32_t kFullStock = 3;
// 8 × 3600 seconds, so eight hours.
constexpr int32_t kRefillSeconds = 28800;

// Holds pointers into the player's own fields, so writing through an Offer changes the record, and
// a copy of it stays linked.
struct Offer {
    int32_t* count;
    int32_t* beilv;
    int32_t* gailv;
};

Offer offer(PlyPlayer& player, int32_t k) {
    if (k == 3) return {&player.ore_home_reward_count_3, &player.ore_home_reward_beilv_3, &player.ore_home_reward_gailv_3};
    if (k == 2) return {&player.ore_home_reward_count_2, &player.ore_home_reward_beilv_2, &player.ore_home_reward_gailv_2};
    return {&player.ore_home_reward_count_1, &player.ore_home_reward_beilv_1, &player.ore_home_reward_gailv_1};
}

}  // namespace

bool refreshOreHome(PlyPlayer& player) {
    // Offers still waiting must be taken first, otherwise a new roll would overwrite them unpaid.
    if (player.ore_home_refresh_flag > 0) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10011);
        return false;
    }
    if (player.ore_home_count <= 0) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10005);
        return false;
    }
    // The refill clock starts when a full stock is first used.
    if (player.ore_home_count == kFullStock) player.ore_home_refresh_time = CommonUtil::GetCurrentTime() + kRefillSeconds;
    player.ore_home_count -= 1;

    // Pairs are value, then weight. The weights sum to 10000, so 300 comes up in 30% of draws and
    // 500 in 10%.
    static const std::vector<IdValuePair> kCounts = {{300, 3000}, {350, 2500}, {400, 2000}, {450, 1500}, {500, 1000}};
    static const std::vector<IdValuePair> kMultipliers = {
        {12000, 3000}, {14000, 2500}, {16000, 2000}, {18000, 1500}, {20000, 1000}};
    static const std::vector<IdValuePair> kChances = {{2500, 4500}, {5000, 3500}, {7500, 2000}};
    for (int32_t k = 1; k <= 3; ++k) *offer(player, k).count = CommonUtil::randomWeightArray(kCounts);
    for (int32_t k = 1; k <= 3; ++k) *offer(player, k).beilv = CommonUtil::randomWeightArray(kMultipliers);
    for (int32_t k = 1; k <= 3; ++k) *offer(player, k).gailv = CommonUtil::randomWeightArray(kChances);
    player.ore_home_refresh_flag = 1;
    gear::save();
    return true;
}

bool getOreHomeReward(PlyPlayer& player, int32_t id) {
    if (player.ore_home_refresh_flag <= 0) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10007);
        return false;
    }
    const Offer chosen = offer(player, id == 3 || id == 2 ? id : 1);
    // The plain count is paid when the roll fails. A hit scales it in ten-thousandths: 400 with
    // multiplier 16000 gives 640.
    int64_t diamonds = *chosen.count;
    const int roll = CommonUtil::Random();
    // The shown chance is 2500 below the one that pays.
    if (*chosen.gailv + 2500 >= roll)
        diamonds = static_cast<int64_t>(std::floor(static_cast<float>(*chosen.count) * static_cast<float>(*chosen.beilv) / 10000.0f));
    gear::grant(player, 1, gear::kDiamond, BigInteger(static_cast<long long>(diamonds)));
    player.ore_home_refresh_flag = 0;
    for (int32_t k = 1; k <= 3; ++k) {
        const Offer o = offer(player, k);
        *o.count = *o.beilv = *o.gailv = 0;
    }
    gear::save();
    return true;
}
