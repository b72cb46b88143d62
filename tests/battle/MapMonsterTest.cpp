#include "BattleFixture.h"

#include <set>

namespace {

using Draw = TraceRandom::Draw;
using engine::Vec3;

class MapMonsterTest : public BattleFixture {
protected:
    // A hero that deals 1 a hit and cannot die, so the maps run their course.
    void SetUp() override {
        BattleFixture::SetUp();
        plainHero(0);
        setProperty(player(), 3, BigInteger::pow(10, 20));
    }
    // Kills every living monster with a blow of the hero (the kills' level-ups recalculate the hero's
    // stats, so the blow does not go through them).
    void killAll() {
        for (std::size_t i = 0; i < director().monsterArray.size(); ++i)
            director().monsterArray.at(i)->onDamageHpEvent(BigInteger::pow(10, 30), false, &hero());
    }
    // Map 1 at `level`, the best map 1 level 1, then steps until everything is out.
    void startOnMapOne(int32_t level, bool boss) {
        player().auto_refresh_boss = boss ? 1 : 0;
        player().pass_max_map_id = 1;
        player().pass_max_map_level = 1;
        player().choose_map_id = 1;
        player().choose_map_level = level;
        start();
        stepUntilAllOut();
    }
    // Steps until the map has sent everything out.
    void stepUntilAllOut() {
        for (int i = 0; i < 64 * 30 && !director().map->refresh_all; ++i) step();
    }
};

TEST_F(MapMonsterTest, StatBlocksOfTheMainMap) {
    struct Case {
        int map, level;
        int64_t health, attack, armour, interval;
        int64_t bossHealth, bossAttack, bossArmour, bossInterval;
    };
    // Map 1: health 600 + 5 L, attack 120 + L, armour 30, interval 1200, boss rates 51000 and 15000,
    // attack_speed 1500.
    for (const Case& c : {Case{1, 3, 615, 123, 30, 1200, 6150, 184, 45, 2000},   // boss x10 and 2000 ms
                          Case{1, 5, 625, 125, 30, 1200, 6250, 187, 45, 1500},   // x10 still; the row's speed
                          Case{1, 6, 630, 126, 30, 1200, 3213, 189, 45, 1500}}) {  // the row's own rate
        MapDaily m(c.map, c.level);
        SCOPED_TRACE(c.level);
        EXPECT_EQ(m.monsterProperty.health_point, BigInteger(c.health));
        EXPECT_EQ(m.monsterProperty.attack_point, BigInteger(c.attack));
        EXPECT_EQ(m.monsterProperty.armor_point, BigInteger(c.armour));
        EXPECT_EQ(m.monsterProperty.attack_interval, BigInteger(c.interval));
        EXPECT_EQ(m.monsterProperty.attack_speed, BigInteger(0));
        EXPECT_EQ(m.monsterProperty_boss.health_point, BigInteger(c.bossHealth));
        EXPECT_EQ(m.monsterProperty_boss.attack_point, BigInteger(c.bossAttack));
        EXPECT_EQ(m.monsterProperty_boss.armor_point, BigInteger(c.bossArmour));
        EXPECT_EQ(m.monsterProperty_boss.attack_interval, BigInteger(c.bossInterval));
    }
    MapDaily missing(999, 1);
    EXPECT_EQ(missing.monsterProperty.health_point, BigInteger(0));
    MapForm form(1, 1);
    EXPECT_EQ(form.monsterProperty.health_point, BigInteger(0));
    EXPECT_EQ(form.getMapRemainMonsterCount(), 60);
    EXPECT_EQ(missing.getMapRemainMonsterCount(), 50);
}

TEST_F(MapMonsterTest, AWaveDrawsEachMonstersIdThenXThenYThenItsSpeed) {
    start();
    random.draws.clear();
    step(63);
    EXPECT_TRUE(director().monsterArray.empty());
    step();  // 64 steps of 1/64 s: one second exactly
    ASSERT_EQ(director().monsterArray.size(), 5u);
    std::vector<Draw> ranges;
    for (const Draw& d : random.draws) ranges.push_back({d.min, d.max, 0});
    const std::vector<Draw> one = {{1, 5, 0}, {0, 1400, 0}, {0, 100, 0}, {250, 600, 0}};
    std::vector<Draw> expected;
    for (int i = 0; i < 5; ++i) expected.insert(expected.end(), one.begin(), one.end());
    EXPECT_EQ(ranges, expected);
    const MonsterObject& first = *director().monsterArray.at(0);
    EXPECT_EQ(first.monsterConfigId, 1000 + random.draws[0].value);
    EXPECT_FLOAT_EQ(first.born_pos.x, static_cast<float>(random.draws[1].value - 700) / 100.0f);
    EXPECT_FLOAT_EQ(first.born_pos.y, static_cast<float>(random.draws[2].value + 1200) / 100.0f);
    EXPECT_FLOAT_EQ(first.moveSpeed, static_cast<float>(random.draws[3].value) / 100.0f);
    EXPECT_EQ(director().getMapRemainMonsterCount(), 50);  // 45 to come, 5 out
}

TEST_F(MapMonsterTest, AMainMapWithoutBossIsWonOnceEverythingIsOutAndDeadAndDrawsTheBossAnyway) {
    startOnMapOne(2, false);
    ASSERT_TRUE(director().map->refresh_all);
    EXPECT_FALSE(director().map->hasRefreshBoss);
    EXPECT_EQ(random.draws.back(), (Draw{1, 5, random.draws.back().value}));  // the boss id, no boss
    EXPECT_EQ(director().getMapRemainMonsterCount(), 50);                       // wave monsters still alive
    killAll();
    const int kills = player().history_kill_monster;
    step();
    EXPECT_EQ(director().map->now_wave, 0);  // restarted
    EXPECT_EQ(director().map->mapInfo.param2, 2);  // the same choice
    EXPECT_EQ(player().pass_max_map_level, 1);    // a win without boss does not raise the best map
    EXPECT_EQ(player().history_kill_monster, kills + 1);  // the win report counts one more
}

TEST_F(MapMonsterTest, ABossMapWonReportsTheTimeSinceTheBossCameAndRaisesTheBestMap) {
    startOnMapOne(2, true);
    ASSERT_TRUE(director().map->hasRefreshBoss);
    EXPECT_EQ(director().battleTime, kStep);  // zeroed in the boss's step, then counted once
    bool boss = false;
    for (std::size_t i = 0; i < director().monsterArray.size(); ++i) boss |= director().monsterArray.at(i)->isBoss;
    EXPECT_TRUE(boss);
    step(64 * 3);
    killAll();
    step();
    EXPECT_EQ(player().pass_max_map_id, 1);
    EXPECT_EQ(player().pass_max_map_level, 2);
    EXPECT_EQ(player().pass_max_map_time, 4);  // 3 s and a step, rounded up
}

TEST_F(MapMonsterTest, ABossStillAlive60SecondsAfterItCameLosesTheMap) {
    startOnMapOne(3, true);
    const int64_t mapObjects = director().elementId;
    step(64 * 60 - 2);
    EXPECT_TRUE(director().map->hasRefreshBoss);
    step(2);
    EXPECT_FALSE(director().map->hasRefreshBoss);  // lost: a new map began
    EXPECT_GT(director().elementId, mapObjects);
    EXPECT_EQ(player().choose_map_level, 1);  // back to the best map
    EXPECT_TRUE(tips.empty());
}

TEST_F(MapMonsterTest, AMonsterDescendsStraightThenWalksToTheHeroAndTheBossWalksStraightAway) {
    start();
    MonsterObject& m = monsterAt({2.0f, 12.5f, 0});
    m.moveSpeed = 4;
    step(100);  // 1.5625 s down at 4 a second
    EXPECT_FLOAT_EQ(m.position().x, 2.0f);
    EXPECT_NEAR(m.position().y, 12.5f - 6.25f, 1e-4);
    step(80);  // below y 2 it turns toward the hero
    EXPECT_LT(m.position().x, 2.0f);

    MonsterObject* boss = director().createBoss(2001, {6.0f, 6.7f, 0});  // 10 units from the hero
    boss->moveSpeed = 4;
    const Vec3 start = boss->position();
    step(8);
    const Vec3 walked = boss->position() - start;
    const Vec3 toHero = engine::normalized(hero().position() - start);
    EXPECT_NEAR(walked.x / engine::length(walked), toHero.x, 1e-4);
    step(64 * 3);
    EXPECT_NEAR(engine::distance(boss->position(), hero().position()), 5.0f, 0.1f);  // stops at its reach
    EXPECT_NE(boss->state, 1);
}

TEST_F(MapMonsterTest, AMonsterCycleAtTwoSecondsIsWindUpSwingOneShot) {
    start();
    MonsterObject& m = monsterAt({0.0f, 0.0f, 0});  // within 2 of the hero at (0, -1.3)
    m.attack_interval = 2000;
    m.attack_point = 10;
    std::vector<int> states;
    std::set<int64_t> shots;
    for (int i = 0; i < 64 * 5; ++i) {
        step();
        if (states.empty() || states.back() != m.state) states.push_back(m.state);
        for (std::size_t b = 0; b < director().bulletArray.size(); ++b)
            if (director().bulletArray.at(b)->owner.get() == &m) shots.insert(director().bulletArray.at(b)->id);
    }
    const std::size_t bullets = shots.size();
    // Approach, wind-up 2 s, swing 0.45 s (shot), and the skill states' single frames every 3 s.
    EXPECT_EQ(states.front(), 2);
    EXPECT_EQ(std::count(states.begin(), states.end(), 3), 2);
    EXPECT_EQ(bullets, 2u);  // 5 s: two cycles of about 2.45 s
    EXPECT_EQ(m.animator->triggerCount("attack"), 2);
    EXPECT_NE(std::find(states.begin(), states.end(), 4), states.end());
    EXPECT_NE(std::find(states.begin(), states.end(), 5), states.end());
}

TEST_F(MapMonsterTest, AMonsterRightOfTheHeroFacesLeft) {
    start();
    MonsterObject& left = monsterAt({-3.0f, 5.0f, 0});
    MonsterObject& right = monsterAt({3.0f, 5.0f, 0});
    step();
    EXPECT_FALSE(left.renderer->flipX());
    EXPECT_TRUE(right.renderer->flipX());
}

}  // namespace
