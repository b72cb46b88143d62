// Derivation of the hero's battle properties from levels, collections and the tables.

#include <cmath>

#include "core/CommonUtil.h"
#include "masterdata/MasterManager.h"
#include "player/PlyPlayer.h"

namespace {

using Sums = std::map<int32_t, BigInteger>;

// Truncates a single-precision result toward zero; a value beyond the float range gives nullopt.
std::optional<BigInteger> truncFloat(float value) {
    if (!std::isfinite(value)) return std::nullopt;
    return BigInteger::fromDouble(static_cast<double>(value));
}

// The battle point from attack, critical rate and critical damage, in single precision. Attack beyond the
// float range would turn it into infinity, so that case is worked out in whole numbers with the same formula.
BigInteger battlePoint(const BigInteger& attack, const BigInteger& critical, const BigInteger& criticalDamage) {
    const float a = attack.toFloat();
    const float c = critical.toFloat() / 10000.0f;
    const float d = criticalDamage.toFloat();
    const float plain = a * (1.0f - c);
    const float crit = (c * a) * (d / 10000.0f + 1.0f);
    std::optional<BigInteger> p = truncFloat(plain);
    std::optional<BigInteger> q = truncFloat(crit);
    if (p && q) return *p + *q;
    const BigInteger scale(10000);
    return attack * (scale - critical) / scale + critical * attack / scale * (criticalDamage + scale) / scale;
}

}  // namespace

void PlyPlayer::addPropertyToVal(int32_t propertyType, int32_t propertyId, const BigInteger& addVal,
                                 Sums& addValByTypeArray, Sums& addValByRateArray) const {
    Sums& target = propertyType == 1 ? addValByTypeArray : addValByRateArray;
    target[propertyId] += addVal;
}

void PlyPlayer::recalculate(bool needTips) {
    (void)needTips;  // the computation is the same either way
    const MasterManager& mm = MasterManager::Instance();
    Sums flat;
    Sums rate;
    const int32_t now = CommonUtil::GetCurrentTime();
    auto add = [&](int32_t type, int32_t id, const BigInteger& amount) { addPropertyToVal(type, id, amount, flat, rate); };
    auto addProperty = [&](const MstProperty& p) { add(p.type, p.id, p.value); };

    // Hero level band.
    if (const MstLevel* row = mm.getLevel(choose_level_id)) {
        const BigInteger step(choose_level_level);
        add(1, 3, row->base_health_point + row->add_health_point * step);
        add(1, 1, row->base_attack_point + row->add_attack_point * step);
        add(1, 2, row->base_armor_point + row->add_armor_point * step);
    }

    // Adverts watched today.
    if (advertise_info.watch_count >= 5) add(1, 8, 10000);
    if (advertise_info.watch_count >= 10) add(1, 7, 10000);

    // Energy buff.
    if (now < advertise_info.energy_buff_end_time) {
        const BigInteger buff(5000 + 500 * static_cast<int64_t>(advertise_info.energy_buff_level));
        add(2, 1, buff);
        add(2, 3, buff);
    }

    // Role properties: key 1..7 feeds these properties.
    static constexpr int32_t kRoleTarget[8] = {0, 1, 3, 2, 4, 5, 6, 18};
    for (int32_t key = 1; key <= 7; ++key) {
        const int32_t* level = role_property_level_array.find(key);
        if (!level || *level <= 0) continue;
        const MstRoleProperty* row = mm.getRoleProperty(*level);
        if (!row) continue;
        auto value = row->valueArray.find(key);
        if (value != row->valueArray.end()) add(1, kRoleTarget[key], value->second);
    }

    // Halos: 1..3 as rates, 4..7 flat.
    const int32_t halo[8] = {0, halo_property_level_1, halo_property_level_2, halo_property_level_3,
                             halo_property_level_4, halo_property_level_5, halo_property_level_6,
                             halo_property_level_7};
    static constexpr int32_t kHaloType[8] = {0, 2, 2, 2, 1, 1, 1, 1};
    static constexpr int32_t kHaloTarget[8] = {0, 3, 1, 2, 7, 8, 6, 9};
    for (int32_t h = 1; h <= 7; ++h)
        if (halo[h] > 0) add(kHaloType[h], kHaloTarget[h], BigInteger(100 * static_cast<int64_t>(halo[h])));

    // God powers: health, attack, armour, each from its own column.
    const int32_t god[3] = {god_level_1, god_level_2, god_level_3};
    static constexpr int32_t kGodTarget[3] = {3, 1, 2};
    for (int32_t g = 0; g < 3; ++g) {
        if (god[g] <= 0) continue;
        const MstGodLevel* row = mm.getGodLevel(god[g]);
        if (!row) continue;
        const BigInteger& value = g == 0 ? row->add_value_1 : g == 1 ? row->add_value_2 : row->add_value_3;
        add(1, kGodTarget[g], value);
    }

    // Claimed honours.
    for (const auto& [id, honor] : honor_array) {
        if (honor.state != 2) continue;
        if (const MstHonor* row = mm.getHonor(honor.id))
            add(row->property_type, row->property_id, BigInteger(row->property_value));
    }

    // Super equipment: the base line scaled by quality, then the wash lines in use.
    for (const auto& [id, equip] : super_equip_array) {
        const float factor = static_cast<float>(equip.quality - 1) * 2000.0f / 10000.0f + 1.0f;
        const float scaled = factor * static_cast<float>(equip.base_property_value);
        add(equip.base_property_type, equip.base_property_id, truncFloat(scaled).value_or(BigInteger(0)));
        const int32_t washType[4] = {equip.wash_property_type_1, equip.wash_property_type_2,
                                     equip.wash_property_type_3, equip.wash_property_type_4};
        const int32_t washId[4] = {equip.wash_property_id_1, equip.wash_property_id_2, equip.wash_property_id_3,
                                   equip.wash_property_id_4};
        const int32_t washValue[4] = {equip.wash_property_value_1, equip.wash_property_value_2,
                                      equip.wash_property_value_3, equip.wash_property_value_4};
        for (int w = 0; w < 4; ++w)
            if (washType[w] >= 1) add(washType[w], washId[w], BigInteger(washValue[w]));
    }

    // Bloodlines.
    for (const auto& [id, blood] : blood_array) {
        if (blood.level < 1) continue;
        const float starRate = 1.0f + static_cast<float>(blood.star) * 100.0f / 10000.0f;
        const BigInteger amount = CommonUtil::EnhanceMult(BigInteger(500 * static_cast<int64_t>(blood.level)), starRate);
        switch (blood.id) {
            case 1: add(2, 1, amount); break;
            case 2: add(2, 3, amount); break;
            case 3: add(2, 2, amount); break;
            case 4: add(1, 6, amount); break;
            case 5: add(1, 7, amount); break;
            case 6: add(1, 8, amount); break;
            default: break;
        }
    }

    // Ancient weapons: every owned one, whatever its level.
    for (const auto& [id, weapon] : ancient_weapon_array) {
        const MstAncientWeapon* row = mm.getAncientWeapon(weapon.id);
        if (!row) continue;
        for (const MstProperty* p : {&row->base_property_1, &row->base_property_2, &row->advance_property_1,
                                     &row->advance_property_2, &row->advance_property_3, &row->advance_property_4})
            if (p->type > 0) addProperty(*p);
    }

    // Ancient cloths: owned, and the worn one once more.
    for (const auto& [id, cloth] : ancient_cloth_array) {
        const MstAncientCloth* row = mm.getAncientCloth(cloth.id);
        if (!row) continue;
        const int64_t steps = static_cast<int64_t>(cloth.level) - 1;
        add(2, 3, BigInteger(row->normal_rate + row->normal_level_rate * steps));
        if (ancient_cloth_wear_id == cloth.id) add(2, 3, BigInteger(row->wear_rate + row->wear_level_rate * steps));
    }

    // Skills, and the best owned skill of each group.
    for (const auto& [id, skill] : skill_array) {
        const MstSkill* row = mm.getSkill(skill.id);
        if (!row) continue;
        const int64_t steps = static_cast<int64_t>(skill.level) - 1;
        add(2, 1, BigInteger(row->normal_rate + row->normal_level_rate * steps));
        // Only the six group slots exist; a table group outside them has nowhere to go.
        int32_t* best = role_skill_array.find(row->group);
        if (skill.level >= 1 && best && *best < row->id) *best = row->id;
    }

    // Artifacts: the active line once, the growing line by level.
    for (const auto& [id, artifact] : artifact_array) {
        const MstArtifact* row = mm.getArtifact(artifact.id);
        if (!row) continue;
        addProperty(row->active_property);
        add(row->property.type, row->property.id, row->property.value * BigInteger(artifact.level));
    }

    // Combination.
    for (int32_t id = 1; id <= 38; ++id) {
        auto f = flat.find(id);
        BigInteger value = f != flat.end() ? f->second : BigInteger(0);
        BigInteger sumRate(0);
        auto r = rate.find(id);
        if (r != rate.end()) {
            sumRate = r->second;
            value = CommonUtil::EnhanceMult(value, r->second.toFloat() / 10000.0f + 1.0f);
        }
        PlyProperty property = PlyProperty::Create(id, std::move(value));
        property.value2 = std::move(sumRate);
        property_array.set(id, std::move(property));
    }

    battle_point = battlePoint(getPropertyValue(1), getPropertyValue(5), getPropertyValue(6));
}

BigInteger PlyPlayer::getPropertyValue(int32_t id) const {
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
    const int32_t level = bullet ? bullet->level : 0;
    const MstBullet* row = MasterManager::Instance().getBullet(level);
    if (!row) return 0;
    auto value = row->paramArray.find(id);
    return value != row->paramArray.end() ? value->second : 0;
}

BigInteger PlyPlayer::getAttackInterval() const { return 500; }
