#include "BattleFixture.h"

namespace {

using engine::Vec3;

class AreaSkillTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        plainHero(100);
        setProperty(player(), 3, BigInteger::pow(10, 20));
        for (int32_t id = 13; id <= 37; ++id) setProperty(player(), id, 0);  // element rates, speeds, counts
        start();
        director().map.reset();
        hero().attack_interval = BigInteger::pow(10, 9);  // no basic attack in the way
    }
    static BigInteger lost(const MonsterObject& m) { return m.max_health_point - m.health_point; }
    template <class S>
    S& cast(MonsterObject& target) {
        return static_cast<S&>(*director().addSkill(std::make_unique<S>(director().getMapTransform(), &hero(), &target)));
    }
};

TEST_F(AreaSkillTest, WindStrikesTheRememberedPointOnceAtItsFirstStepAndDiesAtHalfASecond) {
    MonsterObject& chosen = monsterAt({2.0f, 3.0f, 0}, 1000000);
    MonsterObject& bystander = monsterAt({3.5f, 3.0f, 0}, 1000000);  // 1.5 from the point
    MonsterObject& far = monsterAt({5.0f, 3.0f, 0}, 1000000);        // 3 from it
    SkillFeng& wind = cast<SkillFeng>(chosen);
    const int64_t id = wind.id;
    EXPECT_FALSE(wind.hasSceneObject());  // nothing shows before the strike
    chosen.setPosition({-4.0f, 3.0f, 0});  // the target walks away: the point stays
    step();
    EXPECT_TRUE(wind.attackState);
    EXPECT_TRUE(wind.hasSceneObject());
    EXPECT_EQ(lost(chosen), BigInteger(0));
    EXPECT_EQ(lost(bystander), BigInteger(100));  // rate: (0 + 0 + 10000) / 10000 * 1 = 1
    EXPECT_EQ(lost(far), BigInteger(0));
    step(30);
    EXPECT_FALSE(wind.isDead);
    step();  // 32 steps: 0.5 s
    EXPECT_TRUE(wind.isDead);
    EXPECT_EQ(lost(bystander), BigInteger(100));  // once
    step();
    EXPECT_EQ(director().skillArray.find(id), nullptr);
}

TEST_F(AreaSkillTest, AnElementRateOfZeroOrLessStrikesAtRateOne) {
    MonsterObject& m = monsterAt({0.0f, 3.0f, 0}, 1000000);
    setProperty(player(), 31, -20000);  // thunder: (-20000 + 10000) / 10000 = -1
    cast<SkillThor>(m);
    setProperty(player(), 28, 10000);  // ice: 2
    cast<SkillIce>(m);
    step();
    EXPECT_EQ(lost(m), BigInteger(100 + 200));
}

TEST_F(AreaSkillTest, AFireBallFallsOntoThePointAndStrikesAFifthOfASecondLater) {
    MonsterObject& m = monsterAt({0.0f, 3.0f, 0}, 1000000);
    SkillFireBall& ball = cast<SkillFireBall>(m);
    EXPECT_TRUE(ball.isInit);  // visible from the start, 5 up and 5 right of the point
    EXPECT_EQ(ball.position(), (Vec3{5.0f, 8.0f, 0}));
    int arrived = -1, struck = -1;
    for (int i = 1; i <= 128 && !ball.isDead; ++i) {
        step();
        if (arrived < 0 && ball.attackState) arrived = i;
        if (struck < 0 && lost(m) > BigInteger(0)) struck = i;
    }
    // 7.07 units at 7.07 a second, arriving within 0.5: about 0.93 s; then 0.2 s.
    EXPECT_GE(arrived, 59);
    EXPECT_LE(arrived, 64);
    EXPECT_EQ(struck, arrived + 13);
    EXPECT_TRUE(ball.isDead);
}

TEST_F(AreaSkillTest, WhenTheOwnerDiesWindStillStrikesOnceButAFallingFireBallDoesNot) {
    MonsterObject& m = monsterAt({0.0f, 3.0f, 0}, 1000000);
    cast<SkillFeng>(m);
    SkillFireBall& ball = cast<SkillFireBall>(m);
    hero().isDead = true;
    hero().health_point = 0;
    // Not stepped through the director (which would restart the map): the skills' own updates.
    for (std::size_t i = 0; i < director().skillArray.size(); ++i) director().skillArray.at(i)->onUpdate(kStep);
    EXPECT_EQ(lost(m), BigInteger(100));
    EXPECT_TRUE(ball.isDead);
    EXPECT_FALSE(ball.attackState);
}

}  // namespace
