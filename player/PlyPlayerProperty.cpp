// Derivation of the hero's battle properties from levels, collections and the tables.

#include <cmath>

#include "core/CommonUtil.h"
#include "masterdata/MasterManager.h"
#include "player/PlyPlayer.h"

namespace {

using Sums = std::map<int32_t, BigInteger>;

// Truncates a single-precision result toward zero; a value beyond the float range gives nullopt.
std::optional<BigInteger> truncFloat(float value) {
    // Infinity and NaN both fail this test. NaN arises when infinite attack is multiplied by a
    // share of zero.
    if (!std::isfinite(value)) return std::nullopt;
    return BigInteger::fromDouble(static_cast<double>(value));
}

// The battle point from attack, critical rate and critical damage, in single precision. Attack beyond the
// float range would turn it into infinity, so that case is worked out in whole numbers with the same formula.
BigInteger battlePoint(const BigInteger& attack, const BigInteger& critical, const BigInteger& criticalDamage) {
    // Both critical inputs are in ten-thousandths: a rate of 2500 becomes 0.25, and a damage of
    // 5000 becomes a multiplier of 1.5 on the critical share.
    const float a = attack.toFloat();
    const float c = critical.toFloat() / 10000.0f;
    const float d = criticalDamage.toFloat();
    // With attack 1000 and those rates, ordinary hits give 1000 * 0.75 = 750 and critical hits 250
    // * 1.5 = 375, a battle point of 1125.
    const float plain = a * (1.0f - c);
    const float crit = (c * a) * (d / 10000.0f + 1.0f);
    // Each share is truncated on its own, so the sum can be one below the truncated total: 750.6
    // and 375.6 give 1125, not 1126.
    std::optional<BigInteger> p = truncFloat(plain);
    std::optional<BigInteger> q = truncFloat(crit);
    // Both shares have to be finite; a float share is not mixed with a whole-number one.
    if (p && q) return *p + *q;
    const BigInteger scale(10000);
    // Each product is formed before its division, because 2500 / 10000 in whole numbers would be
    // 0. The example above gives 1000 * 7500 / 10000 = 750 and 250 * 15000 / 10000 = 375 here as
    // well.
    return attack * (scale - critical) / scale + critical * attack / scale * (criticalDamage + scale) / scale;
}

// Property bonus types: 1 adds to the value, any other is a rate in ten-thousandths.
constexpr int32_t kFlat = 1;
constexpr int32_t kRate = 2;

// The bonuses of one recalculation, summed per property id: flat values and rates apart.
struct PropertySums {
    // Held by reference, so the sums must not outlive the player they were made for.
    const PlyPlayer& player;
    Sums flat;
    Sums rate;

    // Uses the player's own method, so the choice between flat and rate is made in one place.
    void add(int32_t type, int32_t id, const BigInteger& amount) { player.addPropertyToVal(type, id, amount, flat, rate); }
    void add(const MstProperty& p) { add(p.type, p.id, p.value); }
};

// Supplies base health, attack and armour as flat amounts; without a table row for the chosen
// level these come only from the other sources.
void addLevelBand(const PlyPlayer& player, PropertySums& sums) {
    const MstLevel* row = MasterManager::Instance().getLevel(player.choose_level_id);
    if (!row) return;
    const BigInteger step(player.choose_level_level);
    // A row with base 100 and growth 20 gives 100 + 20 * 3 = 160 at step 3.
    sums.add(kFlat, BattleProperty::health_point, row->base_health_point + row->add_health_point * step);
    sums.add(kFlat, BattleProperty::attack_point, row->base_attack_point + row->add_attack_point * step);
    sums.add(kFlat, BattleProperty::armor_point, row->base_armor_point + row->add_armor_point * step);
}

void addAdvertsWatchedToday(const PlyPlayer& player, PropertySums& sums) {
    // The two thresholds are independent: 5 to 9 adverts raise coins only, 10 or more raise coins
    // and experience.
    if (player.advertise_info.watch_count >= 5) sums.add(kFlat, BattleProperty::coin_rate, 10000);
    if (player.advertise_info.watch_count >= 10) sums.add(kFlat, BattleProperty::exp_rate, 10000);
}

void addEnergyBuff(const PlyPlayer& player, PropertySums& sums) {
    // The buff is already over in the second of its end time. Expiry shows only at the next
    // recalculate, since the result is not refreshed by the clock.
    if (CommonUtil::GetCurrentTime() >= player.advertise_info.energy_buff_end_time) return;
    // Level 0 gives 5000, or 50 percent; level 3 gives 5000 + 1500 = 6500, or 65 percent.
    const BigInteger buff(5000 + 500 * static_cast<int64_t>(player.advertise_info.energy_buff_level));
    sums.add(kRate, BattleProperty::attack_point, buff);
    sums.add(kRate, BattleProperty::health_point, buff);
}

// Role property key 1..7 feeds these properties.
void addRoleProperties(const PlyPlayer& player, PropertySums& sums) {
    // Entry 0 is filler, so that the key can be used directly as the index.
    static constexpr int32_t kTarget[8] = {0,
                                           BattleProperty::attack_point,
                                           BattleProperty::health_point,
                                           BattleProperty::armor_point,
                                           BattleProperty::attack_speed,
                                           BattleProperty::critical_rate,
                                           BattleProperty::critical_damage,
                                           BattleProperty::sword_attack_rate};
    for (int32_t key = 1; key <= 7; ++key) {
        const int32_t* level = player.role_property_level_array.find(key);
        if (!level || *level <= 0) continue;
        // The level picks the table row and the key picks the value inside it, so one row serves
        // all seven properties.
        const MstRoleProperty* row = MasterManager::Instance().getRoleProperty(*level);
        if (!row) continue;
        auto value = row->valueArray.find(key);
        // A row without a value for this key adds nothing.
        if (value != row->valueArray.end()) sums.add(kFlat, kTarget[key], value->second);
    }
}

// Halos 1..3 are rates, 4..7 flat.
void addHalos(const PlyPlayer& player, PropertySums& sums) {
    // These three arrays share one index, the halo number, with entry 0 unused; a change to one
    // has to be made in the others.
    const int32_t level[8] = {0,
                              player.halo_property_level_1,
                              player.halo_property_level_2,
                              player.halo_property_level_3,
                              player.halo_property_level_4,
                              player.halo_property_level_5,
                              player.halo_property_level_6,
                              player.halo_property_level_7};
    static constexpr int32_t kType[8] = {0, kRate, kRate, kRate, kFlat, kFlat, kFlat, kFlat};
    static constexpr int32_t kTarget[8] = {0,
                                           BattleProperty::health_point,
                                           BattleProperty::attack_point,
                                           BattleProperty::armor_point,
                                           BattleProperty::exp_rate,
                                           BattleProperty::coin_rate,
                                           BattleProperty::critical_damage,
                                           BattleProperty::final_damage};
    // Level 3 gives 300: on halo 1 a 3 percent raise of health, on halo 4 a flat 300 added to the
    // experience rate. The widening cast keeps the product from overflowing.
    for (int32_t h = 1; h <= 7; ++h)
        if (level[h] > 0) sums.add(kType[h], kTarget[h], BigInteger(100 * static_cast<int64_t>(level[h])));
}

// God powers: health, attack, armour, each from its own column.
void addGodPowers(const PlyPlayer& player, PropertySums& sums) {
    // Counted from 0, unlike the halo and role property arrays.
    const int32_t level[3] = {player.god_level_1, player.god_level_2, player.god_level_3};
    static constexpr int32_t kTarget[3] = {BattleProperty::health_point, BattleProperty::attack_point,
                                           BattleProperty::armor_point};
    for (int32_t g = 0; g < 3; ++g) {
        if (level[g] <= 0) continue;
        const MstGodLevel* row = MasterManager::Instance().getGodLevel(level[g]);
        if (!row) continue;
        // The column must follow the order of kTarget: first health, then attack, then armour.
        const BigInteger& value = g == 0 ? row->add_value_1 : g == 1 ? row->add_value_2 : row->add_value_3;
        sums.add(kFlat, kTarget[g], value);
    }
}

void addClaimedHonours(const PlyPlayer& player, PropertySums& sums) {
    for (const auto& [id, honor] : player.honor_array) {
        // Only state 2 counts; honours in another state add nothing. The table row decides whether
        // the bonus is flat or a rate.
        if (honor.state != 2) continue;
        if (const MstHonor* row = MasterManager::Instance().getHonor(honor.id))
            sums.add(row->property_type, row->property_id, BigInteger(row->property_value));
    }
}

// The base line scaled by quality, then the wash lines in use.
void addSuperEquipment(const PlyPlayer& player, PropertySums& sums) {
    for (const auto& [id, equip] : player.super_equip_array) {
        // Quality 1 leaves the base as it is and each further step adds 20 percent: quality 6
        // gives 5 * 0.2 + 1 = 2.0, so a base of 500 counts as 1000.
        const float factor = static_cast<float>(equip.quality - 1) * 2000.0f / 10000.0f + 1.0f;
        const float scaled = factor * static_cast<float>(equip.base_property_value);
        sums.add(equip.base_property_type, equip.base_property_id, truncFloat(scaled).value_or(BigInteger(0)));
        // Type, id and value of one wash line share an index in these three arrays. A type below 1
        // marks a line that is skipped; without that check it would be counted as a rate.
        const int32_t washType[4] = {equip.wash_property_type_1, equip.wash_property_type_2,
                                     equip.wash_property_type_3, equip.wash_property_type_4};
        const int32_t washId[4] = {equip.wash_property_id_1, equip.wash_property_id_2, equip.wash_property_id_3,
                                   equip.wash_property_id_4};
        const int32_t washValue[4] = {equip.wash_property_value_1, equip.wash_property_value_2,
                                      equip.wash_property_value_3, equip.wash_property_value_4};
        for (int w = 0; w < 4; ++w)
            if (washType[w] >= 1) sums.add(washType[w], washId[w], BigInteger(washValue[w]));
    }
}

void addBloodlines(const PlyPlayer& player, PropertySums& sums) {
    for (const auto& [id, blood] : player.blood_array) {
        if (blood.level < 1) continue;
        // Each star adds one percent, so 50 stars give 1.5.
        const float starRate = 1.0f + static_cast<float>(blood.star) * 100.0f / 10000.0f;
        // Each level is worth 500 before the stars: level 2 with 50 stars passes 1000 and a
        // multiplier of 1.5.
        const BigInteger amount = CommonUtil::EnhanceMult(BigInteger(500 * static_cast<int64_t>(blood.level)), starRate);
        // The first three bloodlines are rates on combat values. The other three add flat amounts
        // to properties that are themselves bonuses. An unknown id adds nothing.
        switch (blood.id) {
            case 1: sums.add(kRate, BattleProperty::attack_point, amount); break;
            case 2: sums.add(kRate, BattleProperty::health_point, amount); break;
            case 3: sums.add(kRate, BattleProperty::armor_point, amount); break;
            case 4: sums.add(kFlat, BattleProperty::critical_damage, amount); break;
            case 5: sums.add(kFlat, BattleProperty::exp_rate, amount); break;
            case 6: sums.add(kFlat, BattleProperty::coin_rate, amount); break;
            default: break;
        }
    }
}

// Every owned ancient weapon, whatever its level.
void addAncientWeapons(const PlyPlayer& player, PropertySums& sums) {
    for (const auto& [id, weapon] : player.ancient_weapon_array) {
        const MstAncientWeapon* row = MasterManager::Instance().getAncientWeapon(weapon.id);
        if (!row) continue;
        // The two base lines and four advance lines are treated alike. A line without a positive
        // type is left out, because addPropertyToVal would otherwise count it as a rate.
        for (const MstProperty* p : {&row->base_property_1, &row->base_property_2, &row->advance_property_1,
                                     &row->advance_property_2, &row->advance_property_3, &row->advance_property_4})
            if (p->type > 0) sums.add(*p);
    }
}

// Every owned ancient cloth, and the worn one once more.
void addAncientCloths(const PlyPlayer& player, PropertySums& sums) {
    for (const auto& [id, cloth] : player.ancient_cloth_array) {
        const MstAncientCloth* row = MasterManager::Instance().getAncientCloth(cloth.id);
        if (!row) continue;
        // Growth starts at the second level, so level 1 gives exactly the base rate.
        const int64_t steps = static_cast<int64_t>(cloth.level) - 1;
        // A normal rate of 1000 growing by 100 gives 1300 at level 4.
        sums.add(kRate, BattleProperty::health_point, BigInteger(row->normal_rate + row->normal_level_rate * steps));
        // Comes on top of the owned bonus and does not replace it; both land in the same health
        // rate sum.
        if (player.ancient_cloth_wear_id == cloth.id)
            sums.add(kRate, BattleProperty::health_point, BigInteger(row->wear_rate + row->wear_level_rate * steps));
    }
}

// Every skill's bonus; on the way, each group slot takes the best owned skill of its group.
void addSkillsAndPickGroupBest(PlyPlayer& player, PropertySums& sums) {
    // Takes the player by non-const reference, unlike the other steps, because it writes the group
    // slots as well as the sums.
    for (const auto& [id, skill] : player.skill_array) {
        const MstSkill* row = MasterManager::Instance().getSkill(skill.id);
        if (!row) continue;
        const int64_t steps = static_cast<int64_t>(skill.level) - 1;
        sums.add(kRate, BattleProperty::attack_point, BigInteger(row->normal_rate + row->normal_level_rate * steps));
        // Only the six group slots exist; a table group outside them has nowhere to go.
        int32_t* best = player.role_skill_array.find(row->group);
        // Best means the highest table id, not the highest level. The level has to be at least 1
        // for a skill to take a slot, though its attack bonus above does not depend on that.
        if (skill.level >= 1 && best && *best < row->id) *best = row->id;
    }
}

// The active line once, the growing line by level.
void addArtifacts(const PlyPlayer& player, PropertySums& sums) {
    for (const auto& [id, artifact] : player.artifact_array) {
        const MstArtifact* row = MasterManager::Instance().getArtifact(artifact.id);
        if (!row) continue;
        // Added whatever the artifact's level is.
        sums.add(row->active_property);
        // A value of 30 at level 4 adds 120; at level 0 it adds zero.
        sums.add(row->property.type, row->property.id, row->property.value * BigInteger(artifact.level));
    }
}

// Each property's flat sum raised by its summed rate; the rate is kept beside the value.
void combineInto(OrderedMap<int32_t, PlyProperty>& properties, const PropertySums& sums) {
    // Walks the whole id range, so each property gets an entry even with no bonus, and values from
    // an earlier run are overwritten. Sums under an id outside the range are not carried over.
    for (int32_t id = BattleProperty::min; id <= BattleProperty::max; ++id) {
        auto f = sums.flat.find(id);
        BigInteger value = f != sums.flat.end() ? f->second : BigInteger(0);
        BigInteger sumRate(0);
        auto r = sums.rate.find(id);
        if (r != sums.rate.end()) {
            sumRate = r->second;
            // Rates are added together before they are applied once: 1500 and 1000 make 2500, a
            // multiplier of 1.25, and not 1.15 * 1.10.
            value = CommonUtil::EnhanceMult(value, r->second.toFloat() / 10000.0f + 1.0f);
        }
        PlyProperty property = PlyProperty::Create(id, std::move(value));
        // Keeps the rate itself, without the added 1, for getPropertyValue2.
        property.value2 = std::move(sumRate);
        properties.set(id, std::move(property));
    }
}

}  // namespace

void PlyPlayer::addPropertyToVal(int32_t propertyType, int32_t propertyId, const BigInteger& addVal,
                                 Sums& addValByTypeArray, Sums& addValByRateArray) const {
    Sums& target = propertyType == kFlat ? addValByTypeArray : addValByRateArray;
    // The first bonus for an id creates its entry, which relies on a default BigInteger counting
    // as zero; later ones add to it.
    target[propertyId] += addVal;
}

void PlyPlayer::recalculate(bool needTips) {
    (void)needTips;  // the computation is the same either way
    // Starts from empty sums on each run, so repeating a recalculate does not count a bonus twice.
    // The steps up to combineInto only add, so their order does not change the sums.
    PropertySums sums{*this, {}, {}};
    addLevelBand(*this, sums);
    addAdvertsWatchedToday(*this, sums);
    addEnergyBuff(*this, sums);
    addRoleProperties(*this, sums);
    addHalos(*this, sums);
    addGodPowers(*this, sums);
    addClaimedHonours(*this, sums);
    addSuperEquipment(*this, sums);
    addBloodlines(*this, sums);
    addAncientWeapons(*this, sums);
    addAncientCloths(*this, sums);
    addSkillsAndPickGroupBest(*this, sums);
    addArtifacts(*this, sums);
    // Has to wait for all the sources, since the rates apply to the complete flat sums.
    combineInto(property_array, sums);
    // Reads back through property_array, so it must follow combineInto; earlier it would use the
    // attack and critical values of the previous run.
    battle_point = battlePoint(getPropertyValue(BattleProperty::attack_point),
                               getPropertyValue(BattleProperty::critical_rate),
                               getPropertyValue(BattleProperty::critical_damage));
}

BigInteger PlyPlayer::getPropertyValue(int32_t id) const {
    // Before the first recalculate there are no entries, and the answer is 0.
    const PlyProperty* p = property_array.find(id);
    return p ? p->value : BigInteger(0);
}

BigInteger PlyPlayer::getPropertyValue2(int32_t id) const {
    const PlyProperty* p = property_array.find(id);
    return p ? p->value2 : BigInteger(0);
}

int32_t PlyPlayer::getArtifactValue(int32_t) const { return 0; }

int32_t PlyPlayer::getBulletValue(int32_t id) const {
    const PlyBullet* bullet = bullet_array.find(id);
    // A bullet that is not owned still goes to the table, at level 0, so the result can be a table
    // value and not just 0.
    const int32_t level = bullet ? bullet->level : 0;
    const MstBullet* row = MasterManager::Instance().getBullet(level);
    if (!row) return 0;
    // The same id finds the bullet in the player's collection and its parameter in the level row.
    auto value = row->paramArray.find(id);
    return value != row->paramArray.end() ? value->second : 0;
}

BigInteger PlyPlayer::getAttackInterval() const { return 500; }
