#include "BattleFixture.h"

#include "battle/BattleHost.h"
#include "battle/SwordObject.h"
#include "battle/WeaponObject.h"
#include "core/GameEvent.h"

namespace {

using Draw = TraceRandom::Draw;

TEST(FixedStepsTest, CarriesTheRemainderAndDropsWhatIsBeyondSixteenSteps) {
    FixedSteps steps;
    EXPECT_EQ(steps.take(1.0 / 128.0), 0);
    EXPECT_EQ(steps.take(1.0 / 128.0), 1);  // two halves make one step
    EXPECT_EQ(steps.take(3.0 / 64.0), 3);
    EXPECT_EQ(steps.take(-1.0), 0);
    EXPECT_EQ(steps.take(600.0), FixedSteps::kMaxSteps);  // a resume after ten minutes
    EXPECT_EQ(steps.take(0.0), 0);                         // nothing of it is replayed later
    int total = 0;
    for (int i = 0; i < 64; ++i) total += steps.take(1.0 / 64.0);
    EXPECT_EQ(total, 64);  // 1/64 is exact: a second is 64 steps
}

class HostTest : public BattleFixture {
protected:
    // The draws of the first `steps` steps of a battle hosted at `fps` frames a second.
    std::vector<std::pair<long long, Draw>> run(int fps, long long steps) {
        dropWorld();
        buildWorld();
        random = TraceRandom(11);
        player().auto_refresh_boss = 1;
        setProperty(player(), 1, 40);
        start();
        BattleHost& host = BattleHost::Instance();
        random.tag = [&host] { return host.stepsRun(); };
        while (host.stepsRun() < steps + FixedSteps::kMaxSteps) host.advance(1.0 / fps);
        auto trace = random.tagged;
        std::erase_if(trace, [&](const auto& t) { return t.first > steps; });
        random.tag = nullptr;
        return trace;
    }
};

TEST_F(HostTest, TheSameBattleAtThirtySixtyAndOneHundredFortyFourFramesGivesTheSameTrace) {
    const long long steps = 64 * 40;  // 40 s: waves, kills, a boss
    const auto at60 = run(60, steps);
    ASSERT_GT(at60.size(), 200u);
    EXPECT_EQ(run(30, steps), at60);
    EXPECT_EQ(run(144, steps), at60);
}

TEST_F(HostTest, TheHostFillsWeaponsSwordAndSkillsFromThePlayerAndResyncsAfterASave) {
    PlyPlayer& p = player();
    p.role_skill_array.set(1, 301001);
    p.role_skill_array.set(2, 0);
    p.role_skill_array.set(4, 301004);
    p.sword_level = 0;
    p.skill_wear_array.set(1, IdValuePair{1, 301001});
    start();
    BattleHost& host = BattleHost::Instance();
    host.advance(kStep);
    PlayerObject& h = hero();
    EXPECT_NE(dynamic_cast<WeaponSword*>(h.weaponObj1.get()), nullptr);
    EXPECT_EQ(h.weaponObj2, nullptr);  // no skill in that group
    EXPECT_NE(dynamic_cast<WeaponMagic*>(h.weaponObj4.get()), nullptr);
    ASSERT_TRUE(h.swordObj);
    EXPECT_TRUE(h.swordObj->isHide);
    ASSERT_EQ(h.skillArray.size(), 1u);
    EXPECT_EQ(h.skillArray[0].skill_id, 301001);

    h.skillArray[0].use_timer = 0.5f;
    WeaponObject* sword = h.weaponObj1.get();
    p.sword_level = 1;
    p.role_skill_array.set(2, 301002);
    p.role_skill_array.set(1, 302001);
    p.skill_wear_array.set(2, IdValuePair{2, 302002});
    eng->events().broadcast(GameEvent::OnSavePlayerData);
    host.advance(kStep);
    EXPECT_EQ(h.weaponObj1.get(), sword);  // kept, re-read
    EXPECT_EQ(sword->skillId, 302001);
    EXPECT_NE(dynamic_cast<WeaponArmor*>(h.weaponObj2.get()), nullptr);
    EXPECT_FALSE(h.swordObj->isHide);
    ASSERT_EQ(h.skillArray.size(), 2u);
    EXPECT_EQ(h.skillArray[0].skill_id, 301001);
    EXPECT_EQ(h.skillArray[0].use_timer, 0.5f);  // a skill that stays keeps its timer (no target: it waits)
    EXPECT_EQ(h.skillArray[1].skill_id, 302002);
}

}  // namespace
