#pragma once
// Rewarded adverts and the daily advert rewards, the energy buff ladder, the store review reward, gift-code
// bookkeeping, and the two idle incomes (idle reward and skill chips).

#include <cstdint>
#include <string>

#include "player/PlyPlayer.h"

class PlayerModule;

// ---- Advert requests and their grants (data manager's player) ----
void PlayAd(PlayerModule& module, int32_t adType, bool isFree);
void WatchAdSuccess(PlayerModule& module, bool isFree, const std::string& adExtraInfo, int32_t adType);

// ---- Advert rewards ----
bool getAdvertiseReward(PlyPlayer& player, bool isFree);
bool getAdvertiseItem(PlyPlayer& player, int32_t type, bool isFree);
bool getEnergyBuff(PlyPlayer& player);
bool upgradeEnergyBuffLevel(PlyPlayer& player);
bool getAutoBoxReward(PlyPlayer& player, int32_t rewardRate);
bool getAdvertiseExtraBoxReward(PlyPlayer& player);
bool getAccumulativeAdvertiseReward(PlyPlayer& player, int32_t id);
bool getFirstReward(PlyPlayer& player);
bool getTapReward(PlyPlayer& player);

// ---- Gift codes ----
bool canUseActiveCode(const PlyPlayer& player, const std::string& code);
void useActiveCode(PlyPlayer& player, const std::string& code);

// ---- Idle incomes ----
// Most idle minutes held until collected.
inline constexpr int32_t kHookMaxMinutes = 1440;
bool getHookReward(PlyPlayer& player, int32_t rewardRate);
void checkHookReward(PlyPlayer& player);
void checkSkillItemReward(PlyPlayer& player);
