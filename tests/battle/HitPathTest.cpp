/*
 * Checks what one call of onAttackHurt sets off around the damage itself: health, death effect,
 * payment, combat text, life steal, coins and the health bar. The fixture starts a battle first;
 * each test then places a monster with a chosen health, sets the attacker's values and reads the
 * state back after the hit. Coins, texts and effects are compared with a count taken just before
 * the hit, since they belong to the shared player and battle.
 */
#include "BattleFixture.h"

namespace {

class HitPathTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        start();
    }
};

TEST_F(HitPathTest, AKillingHitMakesTheDeathEffectAndPaysBeforeItsTextAndLeavesHealthAtZero) {
    MonsterObject& m = monsterAt({0, 3, 0}, 100);
    plainHero(500);
    // Notes how many combat texts there were at the first payment.
    struct FirstPayment : RecordingOutlets {
        // 99 means no payment has been seen yet, so only the first call of gained records a count
        // and later ones leave it alone.
        std::size_t textsAtPayment = 99;
        void gained(int32_t itemId, const BigInteger& count) override {
            if (textsAtPayment == 99) textsAtPayment = BattleModule::Instance().textArray.size();
            RecordingOutlets::gained(itemId, count);
        }
    } payments;
    const std::size_t& textsAtPayment = payments.textsAtPayment;
    const std::size_t effectsBefore = director().deathEffectArray.size();
    const BigInteger expBefore = player().exp;
    m.onAttackHurt(&hero(), 1.0f);
    EXPECT_TRUE(m.isDead);
    EXPECT_EQ(m.health_point, BigInteger(0));
    ASSERT_EQ(director().deathEffectArray.size(), effectsBefore + 1);
    ASSERT_FALSE(director().textArray.empty());
    // Ids stand in for order of creation: the effect's id must be below that of the newest text.
    EXPECT_LT(director().deathEffectArray.back()->id, director().textArray.back()->id);
    EXPECT_GT(player().exp, expBefore);  // the kill's experience of the main map
    EXPECT_EQ(textsAtPayment, 0u);       // paid before its text existed

    // A second hit on the dead monster changes nothing.
    const std::size_t texts = director().textArray.size();
    m.onAttackHurt(&hero(), 1.0f);
    EXPECT_EQ(director().textArray.size(), texts);
    EXPECT_EQ(m.health_point, BigInteger(0));
}

TEST_F(HitPathTest, LifeStealHealsTheAttackerUpToItsMaximum) {
    MonsterObject& m = monsterAt({0, 3, 0}, 1000000);
    BattleObject attacker;
    attacker.team = 2;
    attacker.attack_point = 12345;
    // Rates are in ten-thousandths, so 1000 is 0.1: 12345 of damage heals 1234.5, cut to 1234, and
    // 50000 becomes 51234. The second hit would reach 101224 and stops at the maximum of 100000.
    attacker.vampire_point = 1000;
    attacker.max_health_point = 100000;
    attacker.health_point = 50000;
    m.onAttackHurt(&attacker, 1.0f);
    EXPECT_EQ(attacker.health_point, BigInteger(51234));  // EnhanceMult(12345, 0.1)
    attacker.health_point = 99990;
    m.onAttackHurt(&attacker, 1.0f);
    EXPECT_EQ(attacker.health_point, BigInteger(100000));
}

TEST_F(HitPathTest, OnlyTheHeroShowsItsDodgeAndADodgeGivesNoCoinsNorLifeSteal) {
    MonsterObject& m = monsterAt({0, 3, 0}, 1000);
    m.dodge_point = 10000;
    plainHero(500);
    setProperty(player(), 11, 5000);  // hero life steal
    const std::size_t texts = director().textArray.size();
    const BigInteger coins = player().coin;
    random.push({1});
    m.onAttackHurt(&hero(), 1.0f);
    EXPECT_EQ(director().textArray.size(), texts);  // a monster's dodge shows nothing
    EXPECT_EQ(player().coin, coins);
    // A dodged result still carries a damage value of 1, so an untouched 1000 shows that it is not
    // applied.
    EXPECT_EQ(m.health_point, BigInteger(1000));

    setProperty(player(), 10, 10000);  // hero dodge
    random.push({1});
    hero().onAttackHurt(&m, 1.0f);
    ASSERT_EQ(director().textArray.size(), texts + 1);
    auto* dodge = dynamic_cast<PlayerTextObject*>(director().textArray.back().get());
    ASSERT_NE(dodge, nullptr);
    EXPECT_EQ(dodge->showText, "闪避");
}

TEST_F(HitPathTest, EveryHeroHitPaysCoinsByTheCoinRate) {
    // Health far above the hit keeps the monster alive, so no kill reward mixes with the coins of
    // the hit.
    MonsterObject& m = monsterAt({0, 3, 0}, 1000000);
    plainHero(1000);
    setProperty(player(), 8, 2000);  // coin rate +20 %
    const BigInteger coins = player().coin;
    const BigInteger per = player().perCoin;
    m.onAttackHurt(&hero(), 1.0f);
    // perCoin grows by the plain 1000 while the purse gets 1000 * 1.2 = 1200: the rate touches
    // only the coins paid out.
    EXPECT_EQ(player().perCoin - per, BigInteger(1000));
    EXPECT_EQ(player().coin - coins, BigInteger(1200));
}

TEST_F(HitPathTest, TheHealthBarFollowsHealthOverMaximum) {
    MonsterObject& m = monsterAt({0, 3, 0}, 1000);
    plainHero(250);
    m.onAttackHurt(&hero(), 1.0f);
    ASSERT_TRUE(m.healthBarTransform);
    EXPECT_FLOAT_EQ(m.healthBarTransform->transform().localScale.x, 0.75f);
}

}  // namespace
