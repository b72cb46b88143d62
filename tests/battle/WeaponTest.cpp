#include "BattleFixture.h"

#include "battle/BattleTemplates.h"
#include "battle/SwordObject.h"
#include "battle/WeaponObject.h"

namespace {

using engine::Vec3;

class WeaponTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        plainHero(100);
        setProperty(player(), 3, BigInteger::pow(10, 20));
        for (int32_t id : {17, 18, 19, 20}) setProperty(player(), id, 0);
        start();
        director().map.reset();  // no waves: the test places every monster
        hero().attack_interval = BigInteger::pow(10, 9);  // the hero itself never shoots
    }
    template <class W>
    W& arm(int slot, const char* path) {
        const Vec3 at = hero().weaponPos(slot)->transform().position();
        auto weapon = std::make_unique<W>(director().getMapTransform(), &hero(), at, path);
        W& w = *weapon;
        hero().weaponSlot(slot) = std::move(weapon);
        w.syncSkill();
        return w;
    }
    // Health lost by the monster so far.
    static BigInteger lost(const MonsterObject& m) { return m.max_health_point - m.health_point; }
    // Firings of a weapon: bullets it added, or the "attack" triggers of its animator.
    static int triggers(const WeaponObject& w) { return w.animator ? w.animator->triggerCount("attack") : 0; }
};

TEST_F(WeaponTest, SyncReadsTheGroupsSkillRowAndKeepsItsDefaultsWithoutOne) {
    player().role_skill_array.set(1, 302001);  // cd 950 ms, skill_param_1 15000
    auto& sword = arm<WeaponSword>(1, BattleTemplates::kWeaponSword);
    EXPECT_EQ(sword.skillId, 302001);
    EXPECT_FLOAT_EQ(sword.attackInterval, 0.95f);
    EXPECT_FLOAT_EQ(sword.damageRate, 1.5f);
    ASSERT_TRUE(sword.renderer);
    EXPECT_TRUE(sword.renderer->sprite());  // the skill's item icon
    player().role_skill_array.set(4, 0);
    auto& magic = arm<WeaponMagic>(4, BattleTemplates::kWeaponMagic);
    EXPECT_EQ(magic.skillId, 0);
    EXPECT_FLOAT_EQ(magic.attackInterval, 3.0f);
    EXPECT_FLOAT_EQ(magic.damageRate, 1.0f);
    EXPECT_EQ(magic.attackLimit, 5);
    EXPECT_FALSE(magic.renderer->sprite());
}

TEST_F(WeaponTest, TheDoubleAttackRuleBuysOneOrTwoExtraFiringsAfterAGap) {
    struct Case {
        int skillDouble, swordAttack;
        int firingsIn3s;
    };
    // An interval of 1 s; each lucky draw adds one firing a gap (0.3 s) later, or two.
    // Every firing, extra ones too, starts the interval again: over 3 s the firings come at
    // 1 s; at 1, 1.31, 2.31, 2.63 s; at 1, 1.31, 1.63, 2.63, 2.94 s.
    for (const Case& c : {Case{0, 0, 3}, Case{10000, 0, 4}, Case{0, 10000, 5}}) {
        SCOPED_TRACE(c.skillDouble * 10 + c.swordAttack);
        setProperty(player(), 17, c.skillDouble);
        setProperty(player(), 18, c.swordAttack);
        auto& arrow = arm<WeaponArrow>(3, BattleTemplates::kWeaponArrow);
        monsterAt({0.0f, 1.0f, 0});
        random.draws.clear();
        step(64 * 3);
        int firings = 0;  // each firing draws its random target among the one monster
        for (const auto& d : random.draws) firings += d.min == 0 && d.max == 0;
        EXPECT_EQ(firings, c.firingsIn3s);
        EXPECT_EQ(lost(*director().monsterArray.at(0)), BigInteger(0));  // the arrow strikes nothing
        EXPECT_GE(arrow.transform()->rotation(), -180.0f);                // it only turns toward its target
        hero().weaponSlot(3)->Clear();
        hero().weaponSlot(3).reset();
        director().gameOver(false);
        director().map.reset();
        hero().attack_interval = BigInteger::pow(10, 9);  // the restart's reset gave it back its interval
    }
}

TEST_F(WeaponTest, SwordArmourMagicAndDiscStrikeThroughTheHerosHitPath) {
    player().role_skill_array.set(1, 301001);
    player().role_skill_array.set(2, 301002);
    player().role_skill_array.set(4, 301004);
    player().role_skill_array.set(6, 301006);
    MonsterObject& nearHero = monsterAt({0.5f, -0.5f, 0}, 1000000);  // inside the armour's 3
    MonsterObject& above = monsterAt({0.0f, 3.0f, 0}, 1000000);
    auto& sword = arm<WeaponSword>(1, BattleTemplates::kWeaponSword);
    auto& armour = arm<WeaponArmor>(2, BattleTemplates::kWeaponArmor);
    auto& magic = arm<WeaponMagic>(4, BattleTemplates::kWeaponMagic);
    auto& disc = arm<WeaponCircle>(6, BattleTemplates::kWeaponCircle);
    const BigInteger coins = player().perCoin;
    step(64 * 4);
    EXPECT_GT(lost(nearHero), BigInteger(0));
    EXPECT_GT(lost(above), BigInteger(0));
    EXPECT_GT(player().perCoin, coins);  // every strike is the hero's hit: it pays coins
    EXPECT_GE(triggers(sword), 1);
    EXPECT_GE(triggers(magic), 1);
    EXPECT_EQ(armour.state, 1);
    EXPECT_FLOAT_EQ(armour.rotateSpeed, 120.0f);
    EXPECT_NE(disc.transform()->localRotation, 0.0f);  // it spins every frame
}

TEST_F(WeaponTest, TheArmourRingTurnsSlowlyWithNobodyNear) {
    auto& armour = arm<WeaponArmor>(2, BattleTemplates::kWeaponArmor);
    ASSERT_TRUE(armour.armorEffect[0]);
    const Vec3 centre = hero().position();
    const Vec3 before = armour.armorEffect[0]->transform().position() - centre;
    step(64);
    const Vec3 after = armour.armorEffect[0]->transform().position() - centre;
    const float turned = (std::atan2(after.y, after.x) - std::atan2(before.y, before.x)) / engine::kDegreesToRadians;
    EXPECT_NEAR(turned, -30.0f, 0.05f);  // clockwise at 30 degrees a second
    EXPECT_NEAR(engine::length(after), 0.85f, 1e-4);
    EXPECT_EQ(armour.armorEffect[0]->transform().rotation(), 0.0f);  // set upright again
}

TEST_F(WeaponTest, AMagicBoltJumpsOnlyAlongItsListAndSkipsTheDead) {
    const Vec3 from = hero().position();
    MonsterObject& a = monsterAt({0.0f, 1.0f, 0}, 1000000);
    MonsterObject& b = monsterAt({0.0f, 3.0f, 0}, 1000000);
    MonsterObject& c = monsterAt({0.0f, 5.0f, 0}, 1000000);
    auto* bolt = static_cast<BulletMagic*>(director().addBullet(std::make_unique<BulletMagic>(
        director().getMapTransform(), &hero(), from, Vec3{0, 1, 0}, 5, "Prefabs/Game/Bullets/MagicBullet")));
    ASSERT_EQ(bolt->targetArray.size(), 3u);
    const int64_t boltId = bolt->id;
    b.isDead = true;
    for (int i = 0; i < 64 && director().bulletArray.find(boltId) && bolt->attackCount < 3; ++i) step();
    ASSERT_NE(director().bulletArray.find(boltId), nullptr);
    EXPECT_EQ(bolt->attackCount, 3);  // a, the dead b skipped, c
    EXPECT_GT(lost(a), BigInteger(0));
    EXPECT_GT(lost(c), BigInteger(0));  // b was gone at the next frame's purge: skipped, never struck
    step(2);
    EXPECT_EQ(director().bulletArray.find(boltId), nullptr);  // its list used up, it died and went
}

TEST_F(WeaponTest, MeteorsRiseAndWaitAndTheBulletWeaponDoesNothing) {
    monsterAt({0.0f, 2.0f, 0}, 1000);
    auto& meteor = arm<WeaponLiuxing>(5, BattleTemplates::kWeaponLiuxing);
    meteor.attackTimer = 10.0f;
    step(64);
    int meteors = 0;
    for (std::size_t i = 0; i < director().bulletArray.size(); ++i)
        meteors += dynamic_cast<BulletLiuxing*>(director().bulletArray.at(i)) != nullptr;
    EXPECT_EQ(meteors, 8);  // one volley, 0.07 s apart
    EXPECT_EQ(meteor.state, 0);
    EXPECT_EQ(lost(*director().monsterArray.at(0)), BigInteger(0));
    WeaponBullet plain(director().getMapTransform(), &hero(), hero().position(), BattleTemplates::kWeaponBullet);
    plain.onUpdate(10.0f);
    EXPECT_EQ(lost(*director().monsterArray.at(0)), BigInteger(0));
    plain.Clear();
}

TEST_F(WeaponTest, TheFlyingSwordHuntsUpToItsCountAndFliesBack) {
    setProperty(player(), 19, 1190);  // rests 0.01 s
    setProperty(player(), 20, 2);     // three strikes a hunt
    MonsterObject& m = monsterAt({0.0f, 4.0f, 0}, 1000000);
    SwordObject sword(director().getMapTransform(), &hero(), Vec3{-0.486f, 0.0f, 0}, BattleTemplates::kFlyingSword);
    step();
    sword.onUpdate(kStep);
    EXPECT_EQ(sword.swordState, 0);  // hidden: nothing happens
    sword.show();
    BigInteger struck;
    int hunts = 0;
    bool returned = false;
    for (int i = 0; i < 64 * 2; ++i) {
        const int before = sword.swordState;
        sword.onUpdate(kStep);
        if (before == 0 && sword.swordState == 1) ++hunts;
        if (before == 1 && sword.swordState == 2 && struck.isZero()) struck = lost(m);  // the first hunt
        if (before == 2 && sword.swordState == 0) returned = sword.position() == sword.leftBornPos;
    }
    EXPECT_GE(hunts, 2);
    EXPECT_EQ(struck, BigInteger(300));  // three strikes of 100 at rate 1
    EXPECT_TRUE(returned);               // back on its rest point, pointing down
    sword.Clear();
}

}  // namespace
