#pragma once
// What the gear, growth and reward rules share: the scene battle's skill reload, the hook that lets a won
// challenge unlock a super equipment piece, and the save, cost and grant steps every operation ends with.

#include <cstdint>
#include <functional>
#include <vector>

#include "masterdata/ConfigRecords.h"
#include "masterdata/OrderedMap.h"
#include "platform/bigint/BigInteger.h"
#include "player/PlyPlayer.h"

// The running scene battle's hero, as these rules reach it. The battle installs syncSkill (reload the
// hero's skills when a hero exists); until then a change has nothing to tell.
struct GearBattleLink {
    static inline std::function<void()> syncSkill;
};

// Installs the super equipment unlock where the challenge rules call it. Calling again is harmless.
void registerGearHooks();

namespace gear {

void save();
void syncSkill();
// Takes every entry of the list or nothing (items with their MstItem rows, coins 6001, diamonds 6000).
bool take(PlyPlayer& player, const std::vector<DropConfigElement>& costs);
bool take(PlyPlayer& player, int32_t itemId, const BigInteger& count);
// Chip levelling: how many levels above `level` the held chips (item `chipId`) pay for at once, each level's
// need from its MstChipUpgrade row; `chips` gets their total.
int32_t affordableChipLevels(const PlyPlayer& player, int32_t chipId, int32_t level, BigInteger& chips);
// Chip levelling of one entry of a collection (skills, ancient cloths), its chips being item `id`: raises it by
// every level the held chips pay for, taking them, and adds it when new. False when not one level is paid for.
template <class Entry>
bool raiseByChips(PlyPlayer& player, OrderedMap<int32_t, Entry>& collection, int32_t id) {
    const Entry* held = collection.find(id);
    const int32_t level = held ? held->level : 0;
    BigInteger chips;
    const int32_t steps = affordableChipLevels(player, id, level, chips);
    if (steps == 0) return false;
    if (!take(player, id, chips)) return false;
    Entry* entry = collection.find(id);
    if (!entry) entry = &collection.set(id, Entry::Create(id));
    entry->level = level + steps;
    return true;
}
// The price of forgetting every learned talent point: refused, the reason shown, when nothing is learned or the
// diamonds are short; otherwise the diamonds are taken.
bool payForTalentReset(PlyPlayer& player, bool anythingLearned);
// One fixed entry with its gain toast.
void grant(PlyPlayer& player, int32_t type, int32_t id, const BigInteger& count);

inline constexpr int32_t kCoin = 6001;
inline constexpr int32_t kDiamond = 6000;
inline constexpr int32_t kTalentResetDiamonds = 500;

}  // namespace gear
