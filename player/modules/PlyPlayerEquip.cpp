// Random equipment pieces and the rules of the equipment bag.

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "core/CommonUtil.h"
#include "core/GameEvent.h"
#include "masterdata/MasterManager.h"
#include "platform/log/Log.h"
#include "player/modules/ConsumeModule.h"
#include "player/modules/DropModule.h"
#include "player/modules/PlayerNotice.h"
#include "player/modules/PlyPlayerRules.h"

namespace {

// Builds equipment from master data rows and keeps it in two maps: equip_array, the bag, keyed by
// piece id, and wear_equip_array, keyed by piece type. A drop runs through randomEquip and
// makePiece, then dropEquip sends pieces to the bag or to sellEquip by bag rule and free space.
// getEquip hands out pointers into both maps, so upgrades, washes and locks edit the stored piece
// directly. Wearing, taking off, upgrading and washing end in saveAndRecalculate, which
// recalculates the player before the save event goes out.
constexpr int32_t kBagLimit = 500;
constexpr int32_t kUpgradeStone = 1003;
constexpr int32_t kWashStone = 1004;

// ceil(r / 10000 x (high - low) + low) in single precision, r drawn from the band.
int64_t rollBetween(int32_t bandLow, int32_t bandHigh, int32_t low, int32_t high) {
    // With low 100 and high 200, r = 5000 gives 0.5 x 100 + 100 = 150, while r = 4001 gives
    // 140.01, rounded up to 141.
    const int r = CommonUtil::Random(bandLow, bandHigh);
    const float value =
        static_cast<float>(r) / 10000.0f * static_cast<float>(high - low) + static_cast<float>(low);
    return static_cast<int64_t>(std::ceil(value));
}

// Each quality draws from its own fifth of the row's value range: quality 1 uses 1 to 2000,
// quality 5 uses 8001 to 10000. A quality above 5 would run past the row's high value.
int64_t valueRoll(const MstEquipProperty& row, int32_t quality) {
    return rollBetween(2000 * quality - 1999, 2000 * quality, row.property_value1, row.property_value2);
}

// Same bands as valueRoll, but picked by grade instead of quality.
int32_t groupRoll(const MstEquipProperty& row, int32_t grade) {
    return static_cast<int32_t>(
        rollBetween(2000 * grade - 1999, 2000 * grade, row.group_rate_value1, row.group_rate_value2));
}

// The drawn id is kept even when the tier has no property row for it; value and group are then 0.
void rollExtraWord(const MstEquipBase& base, int32_t tier, int32_t quality, int32_t grade, int32_t& id,
                   int64_t& value, int32_t& group) {
    id = CommonUtil::randomWeightArray(base.word_type_array);
    if (const MstEquipProperty* row = MasterManager::Instance().getEquipProperty(id, tier)) {
        value = valueRoll(*row, quality);
        group = groupRoll(*row, grade);
    } else {
        value = 0;
        group = 0;
    }
}

// The draws depend on each other, so their order matters: type picks the base word, quality picks
// the value band and the base row, and one grade is shared by the group rolls of the base and
// extra words.
PlyEquip makePiece(PlyPlayer& player, const MstEquipDrop& drop) {
    const MasterManager& master = MasterManager::Instance();
    PlyEquip piece;
    piece.id = generateId(player);
    const int32_t tier = player.equip_level;
    piece.level = tier;
    // An empty slot list gives slot 0 rather than a read past the end.
    piece.type = drop.equip_type.empty()
                     ? 0
                     : drop.equip_type[static_cast<size_t>(
                           CommonUtil::RandomListIndex(static_cast<int>(drop.equip_type.size())))];
    piece.quality = CommonUtil::Random(1, 5);
    piece.model_id = master.getRandomEquipModel(piece.type);
    piece.img_id = master.getRandomEquipModel(piece.type);
    piece.first_name_id = master.getRandomEquipFirstName(piece.quality);
    const int32_t grade = CommonUtil::randomWeightArray(drop.group_quality_pool);

    piece.base_word_id = MasterManager::getBaseWordIdByType(piece.type);
    const MstEquipProperty* baseRow = master.getEquipProperty(piece.base_word_id, tier);
    if (baseRow) {
        piece.base_word_value = valueRoll(*baseRow, piece.quality);
        piece.base_word_group = groupRoll(*baseRow, grade);
    }
    const MstEquipBase* base = master.getEquipBase(tier, piece.quality);
    if (!base) return piece;  // no row for this tier and quality: no extra and no advance words

    // A base word without a property row also rules out the extra words, though not the advance
    // words below.
    if (baseRow) {
        const int32_t words = CommonUtil::randomWeightArray(base->word_count_array);
        if (words >= 1)
            rollExtraWord(*base, tier, piece.quality, grade, piece.extra_word_id_1, piece.extra_word_value_1,
                          piece.extra_word_group_1);
        if (words >= 2)
            rollExtraWord(*base, tier, piece.quality, grade, piece.extra_word_id_2, piece.extra_word_value_2,
                          piece.extra_word_group_2);
    }
    // One advance word per quality point, so quality 4 gives four. A word without a property row
    // is still stored, with value 0, to keep that length.
    for (int32_t i = 0; i < piece.quality; ++i) {
        const int32_t wordId = CommonUtil::randomWeightArray(base->advance_word_array);
        const MstEquipProperty* row = master.getEquipProperty(wordId, tier);
        piece.advance_property_array.push_back(IdValuePairLong::Create(wordId, row ? valueRoll(*row, piece.quality) : 0));
    }
    return piece;
}

// The pieces one grant may generate: none for a count below 1, at most kMaxEquipPerDrop.
int32_t boundedPieceCount(const BigInteger& count) {
    if (count.sign() <= 0) return 0;
    if (count > BigInteger(kMaxEquipPerDrop)) {
        platform::logError("equipment drop of " + count.toString() + " pieces cut to " +
                           std::to_string(kMaxEquipPerDrop));
        return kMaxEquipPerDrop;
    }
    return count.toInt();
}

// Closed form of the equipUpgradeCost prices from min_level to upgradeLevel, on top of
// base_total_cost. With base_cost 10, add_cost 2 and min_level 1, level 3 gives k = 3 and 3 x (20
// + 2 x 4) / 2 = 42, the sum of 12, 14 and 16. The two formulas must change together, or refunds
// stop matching prices.
int64_t upgradeRefund(int32_t upgradeLevel) {
    if (upgradeLevel < 1) return 0;
    const MstEquipUpgrade* band = MasterManager::Instance().getEquipUpgrade(upgradeLevel);
    if (!band || upgradeLevel < band->min_level) return 0;
    const int64_t k = upgradeLevel - band->min_level + 1;
    return band->base_total_cost + k * (2 * static_cast<int64_t>(band->base_cost) + band->add_cost * (k + 1)) / 2;
}

void saveAndRecalculate(PlyPlayer& player) {
    player.recalculate(true);
    PlayerNotice::broadcast(GameEvent::OnSavePlayerData);
}

// The piece to work on: none when it is missing, nor when it is locked, which is said.
PlyEquip* unlockedEquip(PlyPlayer& player, int64_t id) {
    PlyEquip* piece = getEquip(player, id);
    if (piece && piece->is_lock == 1) {
        PlayerNotice::tips("已加锁，无法操作");
        return nullptr;
    }
    return piece;
}

}  // namespace

// The pieces are not stored here, but each has already taken an id from generateId. An unknown
// config id gives an empty result.
std::vector<PlyEquip> randomEquip(PlyPlayer& player, int32_t equipConfigId, const BigInteger& count) {
    std::vector<PlyEquip> pieces;
    const MstEquipDrop* drop = MasterManager::Instance().getEquipDrop(equipConfigId);
    if (!drop) return pieces;
    const int32_t n = boundedPieceCount(count);
    pieces.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) pieces.push_back(makePiece(player, *drop));
    return pieces;
}

void dropEquip(PlyPlayer& player, int32_t equipConfigId, const BigInteger& count) {
    std::vector<PlyEquip> pieces = randomEquip(player, equipConfigId, count);
    std::vector<PlyEquip> sale;
    std::vector<PlyEquip> keep;
    // Rule value 1 marks a quality for sale. Moving the elements out leaves the size of pieces
    // unchanged, which the history count below relies on.
    for (PlyEquip& piece : pieces) (getBagRule(player, piece.quality) == 1 ? sale : keep).push_back(std::move(piece));
    // Tracked by hand from here: with 498 held and 5 to keep, 2 enter the bag and 3 are sold.
    int32_t held = getEquipCount(player);
    for (PlyEquip& piece : keep) {
        if (held < kBagLimit) {
            addEquip(player, piece);
            ++held;
        } else {
            sale.push_back(std::move(piece));
        }
    }
    sellEquip(player, sale);
    // Sold pieces count too. The 64-bit sum is capped, so the counter stops at the int32 maximum
    // instead of overflowing.
    const int64_t total = static_cast<int64_t>(player.history_equip_count) + static_cast<int64_t>(pieces.size());
    player.history_equip_count = static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
}

int32_t getEquipBagLimit(const PlyPlayer&) { return kBagLimit; }

int32_t getEquipCount(const PlyPlayer& player) { return static_cast<int32_t>(player.equip_array.size()); }

void addEquip(PlyPlayer& player, const PlyEquip& equip) { player.equip_array.set(equip.id, equip); }

// Searches the bag, then the worn pieces. The pointer refers to the stored piece and must not be
// used once that piece is erased.
PlyEquip* getEquip(PlyPlayer& player, int64_t id) {
    if (PlyEquip* inBag = player.equip_array.find(id)) return inBag;
    for (auto& [slot, worn] : player.wear_equip_array)
        if (worn.id == id) return &worn;
    return nullptr;
}

// Only a worn piece triggers recalculate, and an unknown id does nothing. The return after the
// erase ends the loop before it can step through the changed map.
void removeEquip(PlyPlayer& player, int64_t id) {
    if (player.equip_array.erase(id)) return;
    for (const auto& [slot, worn] : player.wear_equip_array) {
        if (worn.id == id) {
            player.wear_equip_array.erase(slot);
            player.recalculate(true);
            return;
        }
    }
}

// Only pays; taking the pieces out of the player's maps is the caller's job, and dropEquip passes
// pieces that were never stored. A piece without a base row still gets its upgrade refund. Both
// amounts are granted as one drop of kUpgradeStone, and a total of 0 grants nothing.
bool sellEquip(PlyPlayer& player, const std::vector<PlyEquip>& equipArray) {
    const MasterManager& master = MasterManager::Instance();
    int64_t price = 0;
    for (const PlyEquip& piece : equipArray) {
        if (const MstEquipBase* base = master.getEquipBase(piece.level, piece.quality)) price += base->sell_coin;
        price += upgradeRefund(piece.upgrade_level);
    }
    if (price > 0) DropModule::doDrop(player, {DropConfigElement(1, kUpgradeStone, BigInteger(price))}, nullptr, false);
    return true;
}

bool sellPlayerEquip(PlyPlayer& player, const std::vector<int64_t>& ids) {
    std::vector<PlyEquip> sale;
    for (int64_t id : ids) {
        if (const PlyEquip* piece = getEquip(player, id)) {
            // Copied before removeEquip erases the stored piece. An id listed twice is not found
            // the second time, so it is paid once.
            sale.push_back(*piece);
            removeEquip(player, id);
        }
    }
    sellEquip(player, sale);
    PlayerNotice::broadcast(GameEvent::OnSavePlayerData);
    return true;
}

bool sellPlayerEquip(PlyPlayer& player, int64_t id) { return sellPlayerEquip(player, std::vector<int64_t>{id}); }

bool sellAllEquipByRule(PlyPlayer& player) {
    // Ids are gathered first because sellPlayerEquip erases from equip_array, which must not
    // happen inside this loop.
    std::vector<int64_t> ids;
    for (const auto& [id, piece] : player.equip_array)
        if (piece.is_lock == 0 && getBagRule(player, piece.quality) == 1) ids.push_back(id);
    return sellPlayerEquip(player, ids);
}

// A quality with no stored rule reads as 0, so dropEquip keeps its pieces while there is room.
int32_t getBagRule(const PlyPlayer& player, int32_t quality) {
    const IdValuePair* rule = player.bag_rule_array.find(quality);
    return rule ? rule->value : 0;
}

bool setBagRule(PlyPlayer& player, int32_t quality, int32_t isOpen) {
    player.bag_rule_array.set(quality, IdValuePair::Create(quality, isOpen));
    PlayerNotice::broadcast(GameEvent::OnSavePlayerData);
    return true;
}

// Counts the bag only; a type with no piece there has no entry.
OrderedMap<int32_t, int32_t> getEquipCountArray(const PlyPlayer& player) {
    OrderedMap<int32_t, int32_t> counts;
    for (const auto& [id, piece] : player.equip_array) counts.getOrAdd(piece.type) += 1;
    return counts;
}

void lockEquip(PlyPlayer& player, int64_t id, int32_t isLock) {
    PlyEquip* piece = getEquip(player, id);
    if (!piece) return;
    // Stored as given: unlockedEquip refuses only 1, while sellAllEquipByRule sells only 0.
    piece->is_lock = isLock;
    PlayerNotice::broadcast(GameEvent::OnSavePlayerData);
}

bool equipWear(PlyPlayer& player, int64_t id) {
    const PlyEquip* inBag = player.equip_array.find(id);
    if (!inBag) return false;
    // A copy, because the bag changes below before the piece reaches its slot.
    const PlyEquip piece = *inBag;
    // The piece already worn goes back to the bag first, or it would be lost. A swap leaves the
    // bag count unchanged.
    if (const PlyEquip* worn = player.wear_equip_array.find(piece.type)) {
        addEquip(player, *worn);
        player.wear_equip_array.erase(piece.type);
    }
    player.wear_equip_array.set(piece.type, piece);
    player.equip_array.erase(id);
    saveAndRecalculate(player);
    return true;
}

bool equipTakeOff(PlyPlayer& player, int32_t type) {
    const PlyEquip* worn = player.wear_equip_array.find(type);
    if (!worn) return false;
    // Copied to the bag before the erase, since worn points into the entry about to go.
    addEquip(player, *worn);
    player.wear_equip_array.erase(type);
    saveAndRecalculate(player);
    return true;
}

bool isEquipInWear(const PlyPlayer& player, int64_t id) {
    for (const auto& [slot, worn] : player.wear_equip_array)
        if (worn.id == id) return true;
    return false;
}

// Price of reaching the given level: with base_cost 10, add_cost 2 and min_level 5, level 5 costs
// 12 and level 7 costs 16. A level without a band reads as 0, so the upgrade functions check for
// the band themselves.
int32_t equipUpgradeCost(int32_t level) {
    const MstEquipUpgrade* band = MasterManager::Instance().getEquipUpgrade(level);
    if (!band) return 0;
    return band->base_cost + band->add_cost * (std::max(level - band->min_level, 0) + 1);
}

// Buys one level. The band and material checks come before doConsume, so a refused upgrade costs
// nothing.
bool equipUpgrade(PlyPlayer& player, int64_t id) {
    PlyEquip* piece = getEquip(player, id);
    if (!piece) return false;
    const int32_t level = piece->upgrade_level + 1;
    const MstEquipUpgrade* band = MasterManager::Instance().getEquipUpgrade(level);
    if (!band) return false;
    const int32_t cost = equipUpgradeCost(level);
    if (getItemCount(player, band->cost_item_id) < BigInteger(cost)) {
        PlayerNotice::tips("材料不足");
        return false;
    }
    ConsumeModule::doConsume(player, {DropConfigElement(1, band->cost_item_id, cost)});
    piece->upgrade_level = level;
    saveAndRecalculate(player);
    return true;
}

// Works out the highest affordable level first, then charges once. With 30 items and level costs
// of 12, 14 and 16, it gains two levels and pays 26.
bool equipUpgradeAll(PlyPlayer& player, int64_t id) {
    PlyEquip* piece = unlockedEquip(player, id);
    if (!piece) return false;
    const MasterManager& master = MasterManager::Instance();
    if (!master.getEquipUpgrade(piece->upgrade_level + 1)) return false;

    // Level by level, each level paid in its own band's item, so the charge is exactly what was bought.
    std::map<int32_t, int64_t> spent;
    int32_t reached = piece->upgrade_level;
    bool short_ = false;
    for (int32_t level = reached + 1;; ++level) {
        const MstEquipUpgrade* band = master.getEquipUpgrade(level);
        if (!band) break;
        const int64_t cost = equipUpgradeCost(level);
        int64_t& sum = spent[band->cost_item_id];
        // Nothing is consumed inside the loop, so the held amount must cover the running sum plus
        // the next level.
        if (getItemCount(player, band->cost_item_id) < BigInteger(sum + cost)) {
            short_ = true;
            break;
        }
        sum += cost;
        reached = level;
    }
    // Shown even when some levels are bought; running out of bands gives no message.
    if (short_) PlayerNotice::tips("材料不足");
    if (reached == piece->upgrade_level) return false;
    std::vector<DropConfigElement> cost;
    // A level that could not be paid may have left a 0 entry for its item, which is skipped here.
    for (const auto& [item, sum] : spent)
        if (sum > 0) cost.emplace_back(1, item, BigInteger(sum));
    ConsumeModule::doConsume(player, cost);
    piece->upgrade_level = reached;
    saveAndRecalculate(player);
    return true;
}

// pos counts from 1 and is also the price: washing the third word takes 3 wash stones.
bool equipWash(PlyPlayer& player, int64_t id, int32_t pos) {
    PlyEquip* piece = unlockedEquip(player, id);
    if (!piece) return false;
    const MasterManager& master = MasterManager::Instance();
    const MstEquipBase* base = master.getEquipBase(piece->level, piece->quality);
    if (!base || pos < 1 || pos > static_cast<int32_t>(piece->advance_property_array.size())) return false;
    if (getItemCount(player, kWashStone) < BigInteger(pos)) {
        PlayerNotice::tips("材料不足");
        return false;
    }
    ConsumeModule::doConsume(player, {DropConfigElement(1, kWashStone, pos)});
    const int32_t wordId = CommonUtil::randomWeightArray(base->advance_word_array);
    // Stays 0 when the drawn word has no property row at the piece's level; the old word is
    // replaced all the same.
    int64_t value = 0;
    if (const MstEquipProperty* row = master.getEquipProperty(wordId, piece->level))
        value = rollBetween(2000 * piece->quality - 2000, 2000 * piece->quality, row->property_value1,
                            row->property_value2);
    piece->advance_property_array[static_cast<size_t>(pos - 1)] = IdValuePairLong::Create(wordId, value);
    saveAndRecalculate(player);
    return true;
}
