/*
 * Pins the arithmetic of a single hit and of the attack interval on bare BattleObjects. Each table
 * row fills an attacker and a defender, queues its scripted draws, calls calcAttackDamage and
 * compares the damage, both flags and the exact list of draws. A change in the number, range or
 * order of draws therefore fails a row even when its damage is still right.
 */
#include "BattleFixture.h"

#include "battle/HurtSystem.h"

namespace {

using Draw = TraceRandom::Draw;

// Rows are filled by position, so a field moved or inserted here must be matched in every row of
// the table.
struct HurtCase {
    // Becomes the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores, as GoogleTest requires.
    const char* name;
    int attack, armour, criticalRate, criticalDamage, finalDamage, dodge;
    float rate;
    std::vector<int> script;
    int64_t damage;
    bool dodged, critical;
    std::vector<Draw> draws;
};

class HurtSystemTest : public BattleFixture, public ::testing::WithParamInterface<HurtCase> {};

TEST_P(HurtSystemTest, ResolvesOneHit) {
    const HurtCase& c = GetParam();
    BattleObject attacker, defender;
    attacker.attack_point = c.attack;
    attacker.critical_rate = c.criticalRate;
    attacker.critical_damage = c.criticalDamage;
    attacker.final_damage = c.finalDamage;
    defender.armor_point = c.armour;
    defender.dodge_point = c.dodge;
    for (int v : c.script) random.push({v});
    const HurtResult r = HurtSystem::calcAttackDamage(attacker, defender, c.rate);
    EXPECT_EQ(r.damageValue, BigInteger(c.damage));
    EXPECT_EQ(r.isDodge, c.dodged);
    EXPECT_EQ(r.isCritical, c.critical);
    EXPECT_EQ(random.draws, c.draws);
}

// Dodge and critical both draw from 1 to 10000 and succeed at or below their rate: 2500 against a
// rate of 2500 is critical, 3001 against a dodge of 3000 is a hit.
Draw roll(int v) { return {1, 10000, v}; }

// Armour is subtracted first with a floor of 1, then the factor applies and the product is
// truncated, so 1 * 0.5 gives 0. A critical damage of 5000 adds half: 500 * 1.5 = 750.
INSTANTIATE_TEST_SUITE_P(
    Table, HurtSystemTest,
    ::testing::Values(
        HurtCase{"ArmourAboveAttackLeavesOne", 100, 150, 0, 0, 0, 0, 1.0f, {}, 1, false, false, {}},
        HurtCase{"NoDodgePointNoDraw", 500, 100, 0, 0, 0, 0, 1.0f, {}, 400, false, false, {}},
        HurtCase{"DodgePointFullAlwaysDodges", 500, 0, 0, 0, 0, 10000, 1.0f, {10000}, 1, true, false, {roll(10000)}},
        HurtCase{"DrawAboveDodgePointHits", 500, 0, 0, 0, 0, 3000, 1.0f, {3001}, 500, false, false, {roll(3001)}},
        HurtCase{"CriticalRateZeroNeverCriticalNoDraw", 500, 0, 0, 50000, 0, 0, 1.0f, {}, 500, false, false, {}},
        HurtCase{"CriticalRateFullAlwaysCriticalNoDraw", 500, 0, 10000, 5000, 0, 0, 1.0f, {}, 750, false, true, {}},
        HurtCase{"CriticalDrawAtTheRate", 500, 0, 2500, 5000, 0, 0, 1.0f, {2500}, 750, false, true, {roll(2500)}},
        HurtCase{"DodgeThenCriticalInThatOrder", 500, 0, 5000, 10000, 0, 5000, 1.0f, {6000, 4000}, 1000, false, true,
                 {roll(6000), roll(4000)}},
        HurtCase{"FinalDamageNegativeIsFactorOne", 500, 0, 0, 0, -3000, 0, 1.0f, {}, 500, false, false, {}},
        HurtCase{"FinalDamageAddsItsShare", 1000, 0, 0, 0, 2500, 0, 1.0f, {}, 1250, false, false, {}},
        // 0.7f scales to 70000 in single precision; the same float widened to double gives 69999.
        HurtCase{"RateScaledInSinglePrecision", 100000, 0, 0, 0, 0, 0, 0.7f, {}, 70000, false, false, {}},
        // 1.5f * 1.15f * 1.1f is 1.8974999f (189749), the decimal product 1.8975 (189750).
        HurtCase{"FactorIsAFloatProductInOrder", 100000, 0, 10000, 5000, 1000, 0, 1.15f, {}, 189749, false, true, {}},
        HurtCase{"TinyFactorTruncatesToZero", 1, 0, 0, 0, 0, 0, 0.5f, {}, 0, false, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AttackIntervalTest, AttackSpeedShortensTheInterval) {
    // Without the fixture the test has to release the singleton itself, before and after, so no
    // battle state passes between it and other tests.
    BattleModule::Release();
    struct Case {
        int intervalMs, speed;
        float seconds;
    };
    // The interval is divided by 1 + speed / 10000: 1000 ms at speed 2500 is 1 / 1.25 = 0.8 s.
    for (const Case& c : {Case{1000, 0, 1.0f}, Case{1000, 2500, 0.8f}, Case{1000, 10000, 0.5f}, Case{2000, 0, 2.0f},
                          Case{0, 0, 0.0f}}) {
        BattleObject o;
        o.attack_interval = c.intervalMs;
        o.attack_speed = c.speed;
        EXPECT_FLOAT_EQ(o.getAttackInterval(), c.seconds) << c.intervalMs << " ms, speed " << c.speed;
    }
    BattleModule::Release();
}

}  // namespace
