/*
 * Drives the battle director by hand and checks its state after single calls or exact numbers of
 * frames. Most tests call start() to create the hero and the map, place monsters of known health
 * at known points, then step in frames of 1/64 s. The recorded random draws are part of what is
 * checked, because an added or dropped draw would shift the values that follow it. The director is
 * a singleton, released and rebuilt with the player around each test, so nothing carries over.
 * hero() dereferences the director's hero and may be used only after Init.
 */
#include "BattleFixture.h"

#include "player/modules/PlyPlayerRules.h"

namespace {

using Draw = TraceRandom::Draw;
using engine::Vec3;

class DirectorTest : public BattleFixture {};

TEST_F(DirectorTest, BeforeInitTheCallersOnlyMoveTheClock) {
    BattleModule& d = director();
    // Starts away from 0 so that the reset by changeMap can be seen.
    d.battleTime = 12.5f;
    d.changeMap(4, 7, 1);
    EXPECT_EQ(d.choose_map_type, 4);
    EXPECT_EQ(d.choose_map_id, 7);
    EXPECT_EQ(d.choose_map_level, 1);
    EXPECT_EQ(d.battleTime, 0.0f);
    EXPECT_FALSE(d.battlePlayer);
    EXPECT_FALSE(d.map);
    d.gameOver(true);
    d.onUpdate(kStep);
    EXPECT_FALSE(d.battlePlayer);
    EXPECT_EQ(d.getMonsterCount(), 0);
    EXPECT_EQ(d.getMapRemainMonsterCount(), 0);
    EXPECT_TRUE(random.draws.empty());
    // The choice went into the director's own fields only. The player's still equals that of a
    // newly created one.
    EXPECT_EQ(player().choose_map_id, PlyPlayer::Create().choose_map_id);
}

TEST_F(DirectorTest, InitBuildsTheHeroAndTheChosenMainMapOnceAndIdsStartAtOne) {
    // Values 2 and 3 differ from each other, so swapped map parameters would be noticed below.
    player().choose_map_id = 2;
    player().choose_map_level = 3;
    start();
    BattleModule& d = director();
    EXPECT_EQ(countLogs("BattleModule init"), 1);
    ASSERT_TRUE(d.battlePlayer);
    EXPECT_EQ(d.battlePlayer->id, 1);
    EXPECT_TRUE(d.battlePlayer->isInit);
    EXPECT_EQ(d.battlePlayer->position(), (Vec3{0.0f, -1.3f, 0.0f}));
    ASSERT_TRUE(d.map);
    EXPECT_EQ(d.map->mapInfo.mapType, 1);
    EXPECT_EQ(d.map->mapInfo.param1, 2);
    EXPECT_EQ(d.map->mapInfo.param2, 3);
    EXPECT_EQ(d.getMapRemainMonsterCount(), 50);

    // A second Init changes nothing: the same hero, no second scene object.
    PlayerObject* hero = d.battlePlayer.get();
    const std::size_t objects = eng->objectCount();
    d.Init();
    EXPECT_EQ(d.battlePlayer.get(), hero);
    EXPECT_EQ(eng->objectCount(), objects);
    EXPECT_EQ(countLogs("BattleModule init"), 1);
}

TEST_F(DirectorTest, WithoutALobbyTheBattleRunsAndTextsAreSkippedButTheirDrawsAreMade) {
    director().Init();  // no window manager: no lobby window
    EXPECT_EQ(countLogs("no floating combat texts"), 1);
    plainHero(10);
    MonsterObject& m = monsterAt({0, 3, 0}, 1000);
    // Drops the draws made while building the map and the monster, leaving only those of the hit.
    random.draws.clear();
    m.onAttackHurt(&hero(), 1.0f);
    EXPECT_TRUE(director().textArray.empty());
    const auto delays = std::count_if(random.draws.begin(), random.draws.end(),
                                      [](const Draw& d) { return d.min == 5 && d.max == 25; });
    EXPECT_EQ(delays, 1);  // the text's delay, drawn though no text is made
    step(64);
    EXPECT_TRUE(director().textArray.empty());
}

TEST_F(DirectorTest, TargetQueriesFollowTheirRules) {
    start();
    BattleModule& d = director();
    const Vec3 o{0, 0, 0};
    // Places monsters in the given order and then clears the draws, so later checks see only what
    // the queries draw. No frame is stepped in this test, so the monsters stay where they are put.
    auto at = [&](std::initializer_list<Vec3> points) {
        std::vector<MonsterObject*> made;
        for (Vec3 p : points) made.push_back(&monsterAt(p));
        random.draws.clear();
        return made;
    };
    // Ending the map destroys the monsters, so the pointers in m are dead until the next at()
    // replaces them.
    auto reset = [&] { d.gameOver(false); };

    auto m = at({{0, 3, 0}, {0, 1, 0}, {0, 2, 0}});
    // The second argument is the asking side: 1 looks among the monsters, 2 looks for the hero.
    // The distances here are 3, 1 and 2, so m[1] is nearest and m[0] farthest.
    EXPECT_EQ(d.getNearestEnemyByRadius(o, 1, 100), m[1]);
    EXPECT_EQ(d.getFarthestEnemyByRadius(o, 1, 100), m[0]);
    EXPECT_EQ(d.getNearestEnemyByRadius(o, 1, 0.5f), nullptr);
    EXPECT_EQ(d.getEnemyArrayByRadius(o, 1, 2), (std::vector<BattleObject*>{m[1], m[2]}));  // 2 is within 2
    m[1]->isDead = true;  // the dead are no candidates
    EXPECT_EQ(d.getNearestEnemyByRadius(o, 1, 100), m[2]);
    reset();

    m = at({{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}});  // equal distances: the earlier one wins
    EXPECT_EQ(d.getNearestEnemyByRadius(o, 1, 100), m[0]);
    EXPECT_EQ(d.getFarthestEnemyByRadius(o, 1, 100), m[0]);
    reset();

    m = at({{0, 0, 0}, {0, 5, 0}});  // distance 0 counts as nothing held yet
    EXPECT_EQ(d.getNearestEnemyByRadius(o, 1, 100), m[1]);
    reset();

    // The monsters' side finds the hero anywhere; the radius is not read.
    const Vec3 far{0, 15, 0};
    EXPECT_EQ(d.getNearestEnemyByRadius(far, 2, 2), d.battlePlayer.get());
    EXPECT_EQ(d.getFarthestEnemyByRadius(far, 2, 2), d.battlePlayer.get());
    EXPECT_EQ(d.getRandomEnemyByRadius(far, 2, 2), d.battlePlayer.get());
    EXPECT_EQ(d.getRandomEnemy(2), d.battlePlayer.get());
    EXPECT_TRUE(d.getEnemyArrayByRadius(far, 2, 2).empty());  // the list does read it
    // From y 15 to the hero at y -1.3 is 16.3, outside a radius of 2 and inside 20.
    EXPECT_EQ(d.getEnemyArrayByRadius(far, 2, 20).size(), 1u);
    d.battlePlayer->isDead = true;
    EXPECT_EQ(d.getNearestEnemyByRadius(far, 2, 2), nullptr);
    d.battlePlayer->isDead = false;

    // No candidate: absent and no draw. Otherwise one uniform draw over the candidates.
    EXPECT_EQ(d.getRandomEnemy(1), nullptr);
    EXPECT_EQ(d.getRandomEnemyByRadius(o, 1, 100), nullptr);
    EXPECT_EQ(d.getNearestEnemyByRadius(o, 1, 100), nullptr);
    EXPECT_TRUE(random.draws.empty());
    m = at({{0, 1, 0}, {0, 2, 0}, {0, 9, 0}});
    // The draws are indexes into the candidates. The 2 picks the third of three monsters. Radius 5
    // then leaves out the one at y 9, so the next range is 0 to 1 and the 1 picks m[1].
    random.push({2, 1});
    EXPECT_EQ(d.getRandomEnemy(1), m[2]);
    EXPECT_EQ(d.getRandomEnemyByRadius(o, 1, 5), m[1]);
    EXPECT_EQ(random.draws, (std::vector<Draw>{{0, 2, 2}, {0, 1, 1}}));
}

TEST_F(DirectorTest, GetBattleObjectResolvesCreaturesBulletsAndSkillsOnly) {
    start();
    BattleModule& d = director();
    MonsterObject& m = monsterAt({0, 3, 0});
    // For side 1 the id is not used: 999 belongs to nobody and still gives the hero. Side 2 looks
    // the id up, in the collection that the type selects.
    EXPECT_EQ(d.getBattleObject(999, creature, 1), d.battlePlayer.get());
    EXPECT_EQ(d.getBattleObject(m.id, creature, 2), &m);
    EXPECT_EQ(d.getBattleObject(m.id, bullet, 2), nullptr);
    EXPECT_EQ(d.getBattleObject(m.id, weapon, 2), nullptr);
    EXPECT_EQ(d.getBattleObject(12345, creature, 2), nullptr);
}

TEST_F(DirectorTest, AnObjectKilledInAFrameIsPurgedAtTheStartOfTheNextAndPooledOnce) {
    start();
    BattleModule& d = director();
    plainHero(10);
    MonsterObject& m = monsterAt({0, 3, 0}, 5);
    // Copied now because the step below destroys the monster. Its scene object lives on in the
    // pool, so `scene` can still be read afterwards.
    const int64_t id = m.id;
    engine::GameObject* scene = m.gameObject.get();
    m.onAttackHurt(&hero(), 1.0f);
    ASSERT_TRUE(m.isDead);
    EXPECT_EQ(d.monsterArray.size(), 1u);  // still there until the next frame's purge
    EXPECT_TRUE(scene->activeSelf());
    step();
    EXPECT_EQ(d.monsterArray.find(id), nullptr);
    EXPECT_FALSE(scene->activeSelf());
    const auto& queue = ObjectPoolManager::Instance().poolDict[monsterTemplatePath(1001)];
    // An object queued twice could later be handed to two monsters at once.
    EXPECT_EQ(std::count_if(queue.begin(), queue.end(), [&](const auto& h) { return h.get() == scene; }), 1);
}

TEST_F(DirectorTest, AHeroBulletFiredInTheHeroStepMovesInTheSameFrame) {
    start();
    plainHero(1);
    monsterAt({0, 6, 0}, 1000000);
    hero().attackTimer = 10.0f;  // due now
    step();
    ASSERT_EQ(director().bulletArray.size(), 1u);
    BulletObject* b = director().bulletArray.at(0);
    // A running timer shows that the bullet was updated in the frame that created it, so bullets
    // have to step after the hero.
    EXPECT_GT(b->deadTimer, 0.0f);
    EXPECT_NE(b->position(), b->born_pos);
}

TEST_F(DirectorTest, TheHeroKilledShowsOneToastAndRestartsFromTheBestMapAtFullHealth) {
    // The best map, 1-4, differs from the chosen one, 2-1, so the checks can tell which of them
    // the restart used.
    player().pass_max_map_id = 1;
    player().pass_max_map_level = 4;
    player().choose_map_id = 2;
    player().choose_map_level = 1;
    start();
    BattleModule& d = director();
    // Moves the clock to 10/64 s. Without this, a battle time of one step after the restart would
    // prove nothing.
    step(10);
    d.battlePlayer->health_point = 0;
    d.battlePlayer->isDead = true;
    step();
    EXPECT_EQ(tips, std::vector<std::string>{"您已死亡，请重新再来！"});
    EXPECT_FALSE(d.battlePlayer->isDead);
    EXPECT_EQ(d.battlePlayer->health_point, player().getPropertyValue(3));
    EXPECT_EQ(player().choose_map_id, 1);
    EXPECT_EQ(player().choose_map_level, 4);
    EXPECT_EQ(d.map->mapInfo.param1, 1);
    EXPECT_EQ(d.battleTime, kStep);  // restarted in this frame, then one step counted
    step();
    EXPECT_EQ(tips.size(), 1u);
}

TEST_F(DirectorTest, GameOverWhileEveryoneStillPointsAtEveryoneLeavesNothingDangling) {
    start();
    BattleModule& d = director();
    // Attack 1 against a million health keeps the six monsters alive, so targets are still held
    // when the map ends.
    plainHero(1);
    for (int i = 0; i < 6; ++i) monsterAt({static_cast<float>(i) - 3.0f, 1.5f, 0}, 1000000);
    setProperty(player(), 24, 3);  // wind count
    d.battlePlayer->skillArray = {SkillInfo(1, 0), SkillInfo(11001, 0), SkillInfo(11002, 0)};
    step(40);  // bullets out, targets held both ways, skills alive
    // With no bullet in flight, the emptiness checks after gameOver would pass without testing
    // anything.
    ASSERT_FALSE(d.bulletArray.empty());
    d.gameOver(false);
    EXPECT_TRUE(d.bulletArray.empty());
    EXPECT_TRUE(d.monsterArray.empty());
    EXPECT_TRUE(d.textArray.empty());
    step(200);  // the hero's old target and the new map's objects: all resolved through handles
    EXPECT_TRUE(d.battlePlayer->isInit);
}

TEST_F(DirectorTest, AMapChosenInTheLobbyRestartsTheSceneMapOnIt) {
    player().choose_map_id = 1;
    player().choose_map_level = 3;
    player().pass_max_map_id = 1;
    player().pass_max_map_level = 50;
    start();
    step(64 * 2);
    ASSERT_FALSE(director().monsterArray.empty());
    // Both calls take only the player, yet the director's map changes at once, with no frame
    // stepped between. Level 3 goes up one to 4, then down two to 2.
    ASSERT_TRUE(addMap(player(), 1));
    EXPECT_TRUE(director().monsterArray.empty());
    EXPECT_EQ(director().map->mapInfo.param2, 4);
    EXPECT_EQ(director().map->now_wave, 0);
    ASSERT_TRUE(reduceMap(player(), 2));
    EXPECT_EQ(director().map->mapInfo.param2, 2);
}

}  // namespace
