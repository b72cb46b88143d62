#pragma once
// Resolves one hit: dodge, critical, the critical and final factors, attack minus armour, then the
// single-precision scaling of EnhanceMult.

#include "platform/bigint/BigInteger.h"

class BattleObject;

class HurtResult {
public:
    BigInteger damageValue = 1;
    bool isDodge = false;
    bool isCritical = false;
};

class HurtSystem {
public:
    static HurtResult calcAttackDamage(BattleObject& attacker, BattleObject& defender, float damageRate);
    // Draws 1..10000 only when the defender has a dodge point above 0.
    static bool calcDodge(BattleObject& attacker, BattleObject& defender);
    // No draw for a rate of 0 or less (never) or 10000 or more (always).
    static bool calcCriticalRatio(BattleObject& attacker, BattleObject& defender);
};
