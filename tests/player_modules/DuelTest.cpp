// The numeric duel's draws and settling, and the moves between maps.

#include "Fixture.h"
#include "battle/BattleModule.h"

using platform::ScriptedRandom;
using Draw = platform::ScriptedRandom::Draw;

// Runs the numeric duel second by second with scripted rolls and reads the results from the map
// fields of the player, then covers what follows a win, a loss, a challenge or a move between
// maps. arm writes the state of a fight in progress, so a test changes single fields after calling
// it. Damage is attack minus armour, 60 - 40 for the hero and 30 - 10 for the monster, which makes
// a plain hit 20 on both sides. The tests that touch BattleModule release it at their end, since
// its instance is shared.
class DuelTest : public RulesFixture {
protected:
    // A hero with fixed numbers against a fixed monster, mid-fight on map 1 level 1.
    void arm(PlyPlayer& p, int attack, int critical, int vampire, int monsterCritical) {
        setProperty(p, 1, attack);
        setProperty(p, 2, 10);
        setProperty(p, 3, 1000);
        setProperty(p, 5, critical);
        setProperty(p, 11, vampire);
        p.map_info_type = 1;
        p.map_info_param1 = 1;
        p.map_info_param2 = 1;
        p.map_battle_state = 1;
        p.map_player_cur_health = 500;
        p.map_monster_cur_health = 100;
        p.map_monster_health = 100;
        p.map_monster_attack = 30;
        p.map_monster_armor = 40;
        p.map_monster_critical = monsterCritical;
        p.map_monster_vampire = 0;
    }
};

TEST_F(DuelTest, ExchangeDrawsOnlyTheChancesThatApply) {
    // A plain hit of 20 becomes 30 when critical (x 1.5). The roll runs from 1 to 10000 and is
    // critical when it does not exceed the chance, so for a chance of 3000 a roll of 3000 counts
    // and 3001 does not.
    struct Case {
        int critical, monsterCritical;
        std::vector<int> rolls;
        BigInteger heroHit, monsterHit;
    } cases[] = {
        {0, 0, {}, 20, 20},               // no chance set: no draw at all
        {3000, 0, {3000}, 30, 20},        // hero critical at the edge
        {3000, 0, {3001}, 20, 20},        // just missed
        {0, 500, {500}, 20, 30},          // monster critical
        {3000, 500, {9999, 1}, 20, 30},   // hero roll first, then the monster's
    };
    for (const Case& c : cases) {
        PlyPlayer& p = player();
        // The same player serves all cases, so arm has to restore the health and the chances that
        // the last exchange or case left behind.
        arm(p, 60, c.critical, 0, c.monsterCritical);
        ScriptedRandom random;
        for (int r : c.rolls) random.push(r);
        platform::ScopedRandom scope(random);
        checkBattle(p, 1, nullptr, nullptr, false);
        // A chance of 0 must not use up a roll, or the values meant for later draws would shift.
        EXPECT_EQ(random.draws().size(), c.rolls.size());
        for (const Draw& d : random.draws()) EXPECT_EQ(d, (Draw{1, 10000}));
        EXPECT_EQ(p.map_battle_damage_show_pa, c.heroHit);
        EXPECT_EQ(p.map_battle_damage_show_ma, c.monsterHit);
        EXPECT_EQ(p.map_monster_cur_health, BigInteger(100) - c.heroHit);
        EXPECT_EQ(p.map_player_cur_health, BigInteger(500) - c.monsterHit);
    }
}

TEST_F(DuelTest, ArmourAboveAttackStillHitsForOne) {
    PlyPlayer& p = player();
    // 10 - 40 would be negative and is raised to 1 before the critical factor applies. A chance of
    // 10000 covers the whole range of the roll, so this hit is critical for certain.
    arm(p, 10, 10000, 0, 0);
    ScriptedRandom random{1};
    platform::ScopedRandom scope(random);
    checkBattle(p, 1, nullptr, nullptr, false);
    EXPECT_EQ(p.map_battle_damage_show_pa, BigInteger(1));  // 1 x 1.5 truncates to 1
}

TEST_F(DuelTest, KillingBlowIsSettledNextSecondAndTheNextFightStartsTwoSecondsLater) {
    PlyPlayer& p = player();
    arm(p, 60, 0, 2000, 500);
    p.map_monster_cur_health = 30;  // second 1 leaves 10, second 2 kills
    // Second 1: monster critical roll. Second 2: no monster strike. Second 3: win pays experience and
    // coins (one roll each) and rolls the map's reward list.
    const size_t rewards = MasterManager::Instance().getMap(1)->rewardArray.size();
    // The first 10000 misses the monster's critical chance of 500; the other two go to the
    // experience and coin rolls.
    ScriptedRandom random{10000, 10000, 10000};
    for (size_t i = 0; i < rewards; ++i) random.push(10000);
    platform::ScopedRandom scope(random);
    const BigInteger coinsBefore = p.coin;
    checkBattle(p, 5, nullptr, nullptr, false);
    // An empty script together with the exact number of draws shows that the five seconds rolled
    // for nothing else.
    EXPECT_EQ(random.pending(), 0u);
    EXPECT_EQ(random.draws().size(), 3 + rewards);
    EXPECT_EQ(p.map_battle_damage_show_ma, BigInteger(0));   // the dead monster did not strike back
    EXPECT_EQ(p.map_battle_damage_show_pv, BigInteger(4));   // 20 x 0.2 healed
    EXPECT_GT(p.coin, coinsBefore);
    EXPECT_EQ(p.history_kill_monster, 1);
    // Second 5 set up the next fight; its first exchange waits for the next call.
    EXPECT_EQ(p.map_battle_state, 1);
    EXPECT_EQ(p.map_monster_cur_health, p.map_monster_health);
}

TEST_F(DuelTest, LostDuelFallsBackToTheBestMap) {
    PlyPlayer& p = player();
    p.pass_max_map_id = 1;
    p.pass_max_map_level = 7;
    // The chosen map lies beyond the best one, so falling back is visible in both id and level.
    p.choose_map_id = 2;
    p.choose_map_level = 30;
    arm(p, 60, 0, 0, 0);
    // Set after arm, which puts the health at 500. With none left, this second settles the loss
    // instead of trading blows.
    p.map_player_cur_health = 0;
    const BigInteger coins = p.coin;
    platform::ScriptedRandom none;
    platform::ScopedRandom scope(none);
    checkBattle(p, 1, nullptr, nullptr, false);
    EXPECT_EQ(p.choose_map_id, 1);
    EXPECT_EQ(p.choose_map_level, 7);
    EXPECT_EQ(p.map_battle_state, 0);
    EXPECT_EQ(p.coin, coins);
    EXPECT_EQ(p.map_monster_health, BigInteger(100));  // the full health is kept
    // The script is empty: a lost fight rolls for no reward.
    EXPECT_TRUE(none.draws().empty());
}

TEST_F(DuelTest, WonMainMapRaisesTheBestMapButNotTheChosenOne) {
    // The time of the win is stored in whole seconds, rounded up: 12.2 becomes 13.
    BattleModule::Instance().battleTime = 12.2f;
    PlyPlayer& p = player();
    p.choose_map_level = 5;
    // How many rewards are rolled depends on the tables and the checks below do not look at them,
    // so a seeded source serves better than a script.
    platform::SeededRandom seeded(3);
    platform::ScopedRandom scope(seeded);
    // Level 5 of map 1 is won and becomes the best level, while the chosen level stays at 5 and
    // does not move on to 6.
    onMonsterDead(p, true, MapInfo(1, 1, 5, 0), true, nullptr, nullptr, true);
    EXPECT_EQ(p.pass_max_map_level, 5);
    EXPECT_EQ(p.pass_max_map_time, 13);
    EXPECT_EQ(p.choose_map_time, 13);
    EXPECT_EQ(p.choose_map_level, 5);
    BattleModule::Release();
}

TEST_F(DuelTest, MovingTheChosenMap) {
    const auto& maps = MasterManager::Instance().getMapArray();
    const MstMap& last = maps.at(maps.size() - 1).second;
    // total_level counts the levels before a row, so adding the row's own range gives the index of
    // the very last level.
    const int32_t end = last.total_level + last.level_range;
    // Moves are cut to their limits. From 500 a step of 2000 would reach 2500, but 1000 above the
    // best index of 500 is 1500. In the last case the limit is 2000, counted from the best index
    // 1000 and not from the current 1500, so 1510 passes without a tip.
    struct Case {
        int32_t at, best, move;  // indexes; move > 0 adds, < 0 reduces
        int32_t expected;
        const char* tip;
    } cases[] = {
        {1, 1, 100, 101, nullptr},
        {500, 500, 2000, 1500, "无法挑战超出当前最大等级1000级的地图"},
        {5, 5, -10, 1, "已达最低地图等级"},
        {end - 3, end - 3, 10, end, "已达最大地图等级"},
        {1500, 1000, 10, 1510, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        tips.clear();
        PlyPlayer& p = player();
        // Turns an index back into map and level, the reverse of getMapIndex. Levels start at 1,
        // so an index equal to total_level + level_range is still the last level of that row and
        // not the first of the next.
        auto place = [](int32_t index, int32_t& id, int32_t& level) {
            for (const auto& [mapId, row] : MasterManager::Instance().getMapArray())
                if (row.total_level < index && index <= row.total_level + row.level_range) {
                    id = mapId;
                    level = index - row.total_level;
                }
        };
        place(c.at, p.choose_map_id, p.choose_map_level);
        place(c.best, p.pass_max_map_id, p.pass_max_map_level);
        // A leftover income rate, there to show that a move resets it.
        p.coinPerSec = 99;
        const bool done = c.move > 0 ? addMap(p, c.move) : reduceMap(p, -c.move);
        // A move that was cut short still returns true; the tip alone tells the difference.
        EXPECT_TRUE(done);
        EXPECT_EQ(getMapIndex(p), c.expected);
        EXPECT_EQ(p.coinPerSec, BigInteger(0));
        if (c.tip) {
            ASSERT_EQ(tips.size(), 1u);
            EXPECT_EQ(tips[0], c.tip);
        } else {
            EXPECT_TRUE(tips.empty());
        }
    }
}

TEST_F(DuelTest, ChallengeAtItsLimitChangesNothing) {
    const auto& challenges = MasterManager::Instance().MstChallengeDict;
    ASSERT_FALSE(challenges.empty());
    const MstChallenge& row = challenges.at(0).second;
    PlyPlayer& p = player();
    p.challenge_array.set(row.id, PlyChallenge{row.id, row.limit_count});
    // The 9 is a marker: a refused challenge leaves it in place, while an accepted one replaces it
    // with the level of the best map.
    p.choose_map_level = 9;
    EXPECT_FALSE(startChallenge(p, row.id));
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0], "次数不足");
    EXPECT_EQ(p.choose_map_level, 9);

    p.challenge_array.set(row.id, PlyChallenge{row.id, 0});
    EXPECT_TRUE(startChallenge(p, row.id));
    EXPECT_EQ(p.choose_map_level, 1);  // through the best map
    EXPECT_EQ(p.map_info_type, 2);
    EXPECT_EQ(p.map_monster_cur_health, BigInteger(row.health_point));
}

TEST_F(DuelTest, ReplayedTowerFloorPaysNothing) {
    PlyPlayer& p = player();
    // The floor won below is 5, which is already reached, so there is no progress, no kill counted
    // and no reward rolled.
    p.tower_level = 5;
    platform::ScriptedRandom none;
    platform::ScopedRandom scope(none);
    onMonsterDead(p, true, MapInfo(3, 5, 1, 0), true, nullptr, nullptr, false);
    EXPECT_EQ(p.tower_level, 5);
    EXPECT_EQ(p.history_kill_monster, 0);
    EXPECT_TRUE(none.draws().empty());
}

TEST_F(DuelTest, EquipmentTierRequestOnAnIdleDirectorIsRefused) {
    BattleModule& director = BattleModule::Instance();
    // A value the refused request must leave alone, as a request that went through could restart
    // the clock.
    director.battleTime = 4.0f;
    PlyPlayer& p = player();
    const MstEquipLevel* tier = MasterManager::Instance().getEquipLevel(p.equip_level);
    ASSERT_NE(tier, nullptr);
    // Meets the tier's map requirement, so the refusal cannot come from there.
    p.pass_max_map_id = tier->need_max_map_id;
    EXPECT_FALSE(challengeEquipLevel(p));  // no scene battle runs to fight it
    EXPECT_EQ(tips, std::vector<std::string>{"条件不满足"});
    EXPECT_EQ(director.battleTime, 4.0f);
    EXPECT_EQ(director.choose_map_type, 0);
    EXPECT_EQ(director.battlePlayer, nullptr);
    EXPECT_EQ(p.equip_level, 1);
    // Ending a battle on a director without a player has to be harmless. After the release the
    // link reports a time of 0 and not the 4 set above.
    director.gameOver(true);
    BattleModule::Release();
    EXPECT_EQ(BattleLink::get().battleTime(), 0.0f);
}
