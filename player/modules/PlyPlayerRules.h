#pragma once
// The rules that change the player record, as free functions over it: currencies, experience and items;
// the numeric duel and map progression; the timed incomes and the day change; offline time; the
// equipment bag. Each takes the record it works on first.

#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/OrderedMap.h"
#include "platform/bigint/BigInteger.h"
#include "player/PlyPlayer.h"
#include "player/modules/MapInfo.h"

// Item id to amount, summed over a run of grants (the battle end and offline windows show it).
using DropResult = OrderedMap<int32_t, BigInteger>;

// ---- Currencies, experience and items ----
void addCoin(PlyPlayer& player, const BigInteger& value);
void reduceCoin(PlyPlayer& player, const BigInteger& value);
void addDiamond(PlyPlayer& player, const BigInteger& value);
void reduceDiamond(PlyPlayer& player, const BigInteger& value);
// Adds experience and takes at most one level step.
void addExp(PlyPlayer& player, const BigInteger& value);
BigInteger getUpgradeNeedExp(const PlyPlayer& player);
void onLevelUpgrade(PlyPlayer& player);
void addItem(PlyPlayer& player, int32_t id, const BigInteger& count);
BigInteger getItemCount(const PlyPlayer& player, int32_t id);
void removeItem(PlyPlayer& player, int32_t id, const BigInteger& count);
bool usePacketItem(PlyPlayer& player, int32_t id, const BigInteger& count);
int64_t generateId(PlyPlayer& player);

// ---- Numeric duel and map progression ----
void checkBattle(PlyPlayer& player, int32_t battleTime, DropResult* expDropArray, DropResult* finalDropArray,
                 bool skipTips);
void initBattleMap(PlyPlayer& player, int32_t mapType, int32_t param1, int32_t param2);
void battleOver(PlyPlayer& player, bool isWin, DropResult* expDropArray, DropResult* finalDropArray, bool skipTips);
void onMonsterDead(PlyPlayer& player, bool isWin, const MapInfo& mapInfo, bool hasRefreshBoss,
                   DropResult* expDropArray, DropResult* finalDropArray, bool skipTips);
void checkMonsterDeadEvent(PlyPlayer& player, int32_t count);
bool addMap(PlyPlayer& player, int32_t count);
bool reduceMap(PlyPlayer& player, int32_t count);
bool startChallenge(PlyPlayer& player, int32_t id);
bool startTower(PlyPlayer& player);
bool challengeEquipLevel(PlyPlayer& player);
int32_t getMapIndex(const PlyPlayer& player);
int32_t getMaxMapIndex(const PlyPlayer& player);
std::string getBattleMapName(const PlyPlayer& player);

// ---- Day change and timed incomes ----
void checkOnCrossDay(PlyPlayer& player);
void onCrossDay(PlyPlayer& player);
void checkTaskOnCrossDay(PlyPlayer& player);
// The clock of a periodic income, kept in the record: one not yet started (0 or less) starts now and is saved;
// otherwise the whole periods since it are counted and it moves on by them. The count, 0 when none.
int32_t takeWholePeriods(int32_t& since, int32_t period);
void checkTowerReward(PlyPlayer& player);
void checkAutoBoxReward(PlyPlayer& player);
void checkOreHome(PlyPlayer& player);
void checkHalo(PlyPlayer& player);
void checkPerSecond(PlyPlayer& player);

// ---- Offline time ----
// Most seconds away that one lobby opening pays for.
inline constexpr int32_t kOfflineRewardCap = 43200;
void reculateOfflineTime(PlyPlayer& player);
void getOfflineReward(PlyPlayer& player);

// ---- Random equipment and the bag ----
// Most pieces one grant generates: the bag holds 500 and the rest is sold, so more only burns time.
inline constexpr int32_t kMaxEquipPerDrop = 1000;
void dropEquip(PlyPlayer& player, int32_t equipConfigId, const BigInteger& count);
std::vector<PlyEquip> randomEquip(PlyPlayer& player, int32_t equipConfigId, const BigInteger& count);
int32_t getEquipBagLimit(const PlyPlayer& player);
int32_t getEquipCount(const PlyPlayer& player);
void addEquip(PlyPlayer& player, const PlyEquip& equip);
PlyEquip* getEquip(PlyPlayer& player, int64_t id);
void removeEquip(PlyPlayer& player, int64_t id);
bool sellEquip(PlyPlayer& player, const std::vector<PlyEquip>& equipArray);
bool sellPlayerEquip(PlyPlayer& player, const std::vector<int64_t>& ids);
bool sellPlayerEquip(PlyPlayer& player, int64_t id);
bool sellAllEquipByRule(PlyPlayer& player);
int32_t getBagRule(const PlyPlayer& player, int32_t quality);
bool setBagRule(PlyPlayer& player, int32_t quality, int32_t isOpen);
OrderedMap<int32_t, int32_t> getEquipCountArray(const PlyPlayer& player);
void lockEquip(PlyPlayer& player, int64_t id, int32_t isLock);
bool equipWear(PlyPlayer& player, int64_t id);
bool equipTakeOff(PlyPlayer& player, int32_t type);
bool isEquipInWear(const PlyPlayer& player, int64_t id);
bool equipUpgrade(PlyPlayer& player, int64_t id);
bool equipUpgradeAll(PlyPlayer& player, int64_t id);
bool equipWash(PlyPlayer& player, int64_t id, int32_t pos);
// Upgrade cost of one level in its band's cost item; 0 without a band.
int32_t equipUpgradeCost(int32_t level);
