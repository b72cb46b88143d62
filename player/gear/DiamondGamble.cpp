/*
 * Takes the stake, rolls once against a table of prize bands, grants the winnings and counts the
 * play. A refusal costs neither diamonds nor a play.
 */
#include "player/gear/DiamondGamble.h"

#include "core/CommonUtil.h"
#include "core/GameString.h"
#include "player/PlayerOutlets.h"
#include "player/gear/GearCommon.h"

namespace {

constexpr int32_t kStake = 100;

struct Prize {
    int32_t upTo;  // highest roll of the band
    int32_t diamonds;
    const char* text;
};

// Bands must stay in ascending order of upTo, since the first one that reaches the roll wins: 3500
// pays 100, 3501 pays 200.
constexpr Prize kPrizes[] = {
    {500, 0, "谢谢惠顾"},
    {1000, 50, "恭喜！深渊石x50"},
    {3500, 100, "恭喜！深渊石x100"},
    {6000, 200, "恭喜！深渊石x200"},
    {8400, 400, "恭喜！深渊石x400"},
    {9400, 800, "恭喜！深渊石x800"},
    {9900, 2000, "恭喜！深渊石x2000"},
    {10000, 5000, "恭喜！深渊石x5000"},
};

}  // namespace

// Level 999 allows 5 plays, level 2500 allows 7.
int32_t getMaxGambleCount(const PlyPlayer& player) { return player.level / 1000 + 5; }

std::string startGamble(PlyPlayer& player) {
    if (player.gamble_count >= getMaxGambleCount(player)) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10005);
        return std::string();
    }
    if (!gear::take(player, gear::kDiamond, kStake)) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10002);
        return std::string();
    }
    const int roll = CommonUtil::Random();
    const Prize* prize = &kPrizes[0];
    for (const Prize& p : kPrizes) {
        // Set before the test, so a roll above the last band would still get the last prize.
        prize = &p;
        if (roll <= p.upTo) break;
    }
    if (prize->diamonds > 0) gear::grant(player, 1, gear::kDiamond, prize->diamonds);
    player.gamble_count += 1;
    gear::save();
    return prize->text;
}
