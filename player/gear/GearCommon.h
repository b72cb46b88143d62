#pragma once
// What the gear, growth and reward rules share: the scene battle's skill reload, and the save, cost and
// grant steps every operation ends with.

#include <cstdint>
#include <vector>

#include "masterdata/ConfigRecords.h"
#include "platform/bigint/BigInteger.h"
#include "player/PlyPlayer.h"

namespace gear {

void save();
void syncSkill();
// Takes every entry of the list or nothing (items with their MstItem rows, coins 6001, diamonds 6000).
bool take(PlyPlayer& player, const std::vector<DropConfigElement>& costs);
bool take(PlyPlayer& player, int32_t itemId, const BigInteger& count);
// Chip levelling: how many levels above `level` the held chips (item `chipId`) pay for at once, each level's
// need from its MstChipUpgrade row; `chips` gets their total.
int32_t affordableChipLevels(const PlyPlayer& player, int32_t chipId, int32_t level, BigInteger& chips);
// One fixed entry with its gain toast.
void grant(PlyPlayer& player, int32_t type, int32_t id, const BigInteger& count);

inline constexpr int32_t kCoin = 6001;
inline constexpr int32_t kDiamond = 6000;

}  // namespace gear
