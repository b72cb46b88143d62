#include "BattleFixture.h"

#include <cmath>

namespace {

using Draw = TraceRandom::Draw;
using engine::Vec3;

// Gives every energy bullet the level of a borrowed table row whose five values the test chooses.
class BulletValues {
public:
    BulletValues(PlyPlayer& p, std::map<int32_t, int32_t> values) {
        row_ = const_cast<MstBullet*>(MasterManager::Instance().getBullet(kLevel));
        saved_ = row_->paramArray;
        for (auto [id, v] : values) row_->paramArray[id] = v;
        for (int32_t id = 11001; id <= 11005; ++id) {
            PlyBullet b = PlyBullet::Create(id);
            b.level = kLevel;
            p.bullet_array.set(id, b);
        }
    }
    ~BulletValues() { row_->paramArray = saved_; }

private:
    static constexpr int32_t kLevel = 50;
    MstBullet* row_;
    std::map<int32_t, int32_t> saved_;
};

float degreesBetween(Vec3 a, Vec3 b) {
    return (std::atan2(b.y, b.x) - std::atan2(a.y, a.x)) / engine::kDegreesToRadians;
}

class HeroTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        plainHero(1);
        setProperty(player(), 4, 0);
        setProperty(player(), 17, 0);
        start();
        target = &monsterAt({0.0f, 8.7f, 0}, BigInteger::pow(10, 12));  // straight above the hero
    }
    // Fires one basic attack now and returns the bullets it made.
    std::vector<BulletPlayer*> attackOnce() {
        const std::size_t before = director().bulletArray.size();
        hero().target = target;
        hero().attack();
        std::vector<BulletPlayer*> made;
        for (std::size_t i = before; i < director().bulletArray.size(); ++i)
            made.push_back(dynamic_cast<BulletPlayer*>(director().bulletArray.at(i)));
        return made;
    }
    MonsterObject* target = nullptr;
};

TEST_F(HeroTest, AnAttackDrawsTheAreaThenTheTripleChanceAndFansItsExtraBullets) {
    BulletValues values(player(), {{11001, 2000}, {11002, 5000}, {11003, 10000}, {11004, 0}, {11005, 3}});
    random.draws.clear();
    random.push({9999, 10000, 10000, 1, 1, 1, 3, 3});
    const std::vector<BulletPlayer*> bullets = attackOnce();
    ASSERT_EQ(bullets.size(), 4u);
    EXPECT_EQ(random.draws.size(), 8u);  // r1, r2, then two a bullet
    for (const Draw& d : random.draws) EXPECT_EQ(d.max, 10000);
    // Strictly less: 9999 < 10000 makes an area bullet, 10000 does not; a triple chance of 0 never wins.
    EXPECT_EQ(bullets[0]->isRange, 1);
    EXPECT_EQ(bullets[1]->isRange, 0);
    EXPECT_EQ(bullets[2]->isRange, 1);
    for (BulletPlayer* b : bullets) {
        EXPECT_FLOAT_EQ(b->forceDamageRate, 1.2f);
        EXPECT_FLOAT_EQ(b->moveSpeed, 15.0f);
    }
    const Vec3 d = bullets[0]->moveDir;
    EXPECT_NEAR(d.x, 0.0f, 1e-6);
    EXPECT_NEAR(d.y, 1.0f, 1e-6);
    const float expected[] = {10, -10, 20};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(degreesBetween(d, bullets[i + 1]->moveDir), expected[i], 1e-3);
}

TEST_F(HeroTest, TheTripleFlagTriplesTheRateAndEighteenExtrasReturnToTenDegrees) {
    BulletValues values(player(), {{11001, 2000}, {11003, 0}, {11004, 10000}, {11005, 18}});
    const std::vector<BulletPlayer*> bullets = attackOnce();
    ASSERT_EQ(bullets.size(), 19u);
    EXPECT_NEAR(bullets[0]->forceDamageRate, 3.6f, 1e-6);
    const Vec3 d = bullets[0]->moveDir;
    EXPECT_NEAR(degreesBetween(d, bullets[15]->moveDir), 80.0f, 1e-3);   // i = 14
    EXPECT_NEAR(degreesBetween(d, bullets[16]->moveDir), -80.0f, 1e-3);  // i = 15
    EXPECT_NEAR(degreesBetween(d, bullets[17]->moveDir), 10.0f, 1e-3);   // i = 16
    EXPECT_NEAR(degreesBetween(d, bullets[18]->moveDir), -10.0f, 1e-3);  // i = 17
}

TEST_F(HeroTest, MuzzlesAlternateFromTheSecondAndTheBloodlineGivesASecondAttack) {
    PlyBlood blood = PlyBlood::Create(7);
    blood.level = 4;  // a chance of 100 in 10000
    player().blood_array.set(7, blood);
    hero().attackTimer = 10.0f;
    random.push({5000, 5000, 100});  // the attack's two draws, then the bloodline's: 100 <= 100
    step();
    ASSERT_EQ(director().bulletArray.size(), 2u);
    const Vec3 pos2 = hero().weaponPos2->transform().position();
    const Vec3 pos1 = hero().weaponPos1->transform().position();
    EXPECT_EQ(director().bulletArray.at(0)->born_pos, pos2);
    EXPECT_EQ(director().bulletArray.at(1)->born_pos, pos1);
    random.push({5000, 5000, 101});  // next attack: 101 > 100, no second one
    step(32);
    EXPECT_EQ(director().bulletArray.size(), 3u);
    EXPECT_EQ(director().bulletArray.at(2)->born_pos, pos2);
}

TEST_F(HeroTest, SkillCooldownsAndCountsAndTheDoubleSkill) {
    EXPECT_FLOAT_EQ(hero().getSkillCd(1), 0.5f);        // the basic attack's interval
    EXPECT_FLOAT_EQ(hero().getSkillCd(11001), 1.0f);    // no skill row: 1 s
    setProperty(player(), 23, 300);
    EXPECT_FLOAT_EQ(hero().getSkillCd(11001), 0.7f);
    setProperty(player(), 36, 5000);
    EXPECT_FLOAT_EQ(hero().getSkillCd(11001), 0.01f);   // never below 0.01 s
    EXPECT_FLOAT_EQ(hero().getSkillCd(301001), 1.0f);   // its row's cd of 1000 ms, no reduction

    setProperty(player(), 24, 2);  // wind count 3
    random.draws.clear();
    hero().useSkill(11001);
    ASSERT_EQ(director().skillArray.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(director().skillArray.at(i)->targetPos, target->position());
    EXPECT_EQ(random.draws, (std::vector<Draw>{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}));

    setProperty(player(), 17, 4000);
    random.push({4000, 4001});
    EXPECT_TRUE(hero().canDoubleSkill());
    EXPECT_FALSE(hero().canDoubleSkill());

    // A skill fires when its timer reaches its cooldown, twice on a lucky draw; the basic attack never
    // draws for a double.
    hero().skillArray = {SkillInfo(11002, 0)};
    setProperty(player(), 26, 0);
    setProperty(player(), 36, 0);
    hero().skillArray[0].use_timer = 0.99f;
    // This step's basic attack (r1, r2), the fire ball's target, the double-skill draw, the second target.
    random.push({10000, 10000, 0, 1, 0});
    hero().attackTimer = 10.0f;
    const std::size_t skills = director().skillArray.size();
    step();
    EXPECT_EQ(director().skillArray.size(), skills + 2);
    EXPECT_EQ(hero().skillArray[0].use_timer, 0.0f);
}

TEST_F(HeroTest, WithoutATargetTheHeroNeitherAttacksNorAdvancesItsSkills) {
    director().gameOver(false);  // no monster left
    hero().skillArray = {SkillInfo(11001, 0)};
    step(64);
    EXPECT_EQ(hero().attackTimer, 0.0f);
    EXPECT_EQ(hero().skillArray[0].use_timer, 0.0f);
    EXPECT_TRUE(director().bulletArray.empty());
}

}  // namespace
