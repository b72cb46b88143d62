/*
 * Works out one attack from both units' stats: dodge first, then critical, then damage. A dodge
 * returns early without a critical draw, so reordering the steps would change the sequence of
 * random numbers.
 */
#include "battle/HurtSystem.h"

#include "battle/BattleObject.h"
#include "core/CommonUtil.h"

HurtResult HurtSystem::calcAttackDamage(BattleObject& attacker, BattleObject& defender, float damageRate) {
    HurtResult result;
    if (calcDodge(attacker, defender)) {
        result.isDodge = true;
        return result;
    }
    result.isCritical = calcCriticalRatio(attacker, defender);
    const float critical = result.isCritical ? 1.0f + attacker.getCriticalDamage() / 10000.0f : 1.0f;
    const float finalDamage = attacker.getFinalDamage();
    const float finalFactor = finalDamage > 0.0f ? 1.0f + finalDamage / 10000.0f : 1.0f;
    BigInteger base = attacker.getAttackPoint() - defender.getArmorPoint();
    // Armor can't cancel a hit; the base is at least 1 before the factors apply.
    if (base.sign() <= 0) base = 1;
    // With attack 100, armor 30, critical damage 5000, final damage 2000 and rate 1, base 70 is
    // scaled by 1.5 * 1 * 1.2 = 1.8.
    const float factor = critical * damageRate * finalFactor;  // single precision, in this order
    result.damageValue = CommonUtil::EnhanceMult(base, factor);
    return result;
}

bool HurtSystem::calcDodge(BattleObject&, BattleObject& defender) {
    const BigInteger dodge = defender.getDodgePoint();
    if (dodge.sign() <= 0) return false;
    return BigInteger(CommonUtil::Random()) <= dodge;
}

bool HurtSystem::calcCriticalRatio(BattleObject& attacker, BattleObject&) {
    const BigInteger rate = attacker.getCriticalRate();
    if (rate.sign() <= 0) return false;
    // A certain critical uses up no random draw.
    if (rate >= BigInteger(10000)) return true;
    return BigInteger(CommonUtil::Random()) <= rate;
}
