// The talent book's points and refusals, and the role talent rolls.

#include <set>

#include "Fixture.h"
#include "player/progression/TalentRules.h"

using platform::ScriptedRandom;
using Draw = platform::ScriptedRandom::Draw;

TEST_F(ProgressionTest, TalentPointsComeFromTheLevelAndNeverGoNegative) {
    PlyPlayer& p = player();
    p.level = 59;
    EXPECT_EQ(getMaxTalentPoint(p), 5);
    p.talent_array.set(501011, PlyTalent::Create(501011, 2));
    p.talent_array.set(501012, PlyTalent::Create(501012, 3));
    EXPECT_EQ(getRemainTalentPoint(p), 0);
    EXPECT_FALSE(studyTalent(p, 501013));
    EXPECT_EQ(tips, std::vector<std::string>{"操作失败"});
    p.level = 20;  // fewer points than spent
    EXPECT_EQ(getRemainTalentPoint(p), 0);
    // A studied talent whose row is gone still spends points but belongs to no group.
    p.level = 100;
    p.talent_array.set(1, PlyTalent::Create(1, 4));
    EXPECT_EQ(getRemainTalentPoint(p), 1);
    EXPECT_EQ(getTalentStudyPointByGroup(p, 1), 5);
    EXPECT_EQ(getTalentStudyPointByGroupAndFloor(p, 1), (std::map<int32_t, int32_t>{{1, 5}}));
}

TEST_F(ProgressionTest, StudyTalentRefusalsInOrder) {
    PlyPlayer& p = player();
    p.level = 200;
    // Group 1 holds 2 levels, group 2 holds 5: the floor-2 talent of group 1 needs 3 in its own group.
    p.talent_array.set(501011, PlyTalent::Create(501011, 2));
    for (const auto& [id, row] : MasterManager::Instance().MstTalentDict) {
        if (row.group == 2 && row.need_point == 0) {
            p.talent_array.set(row.id, PlyTalent::Create(row.id, 5));
            break;
        }
    }
    EXPECT_FALSE(studyTalent(p, 999));
    EXPECT_FALSE(studyTalent(p, 501021));
    p.talent_array.find(501011)->level = 5;
    EXPECT_FALSE(studyTalent(p, 501011));
    EXPECT_EQ(tips, (std::vector<std::string>{"条件不满足", "已达最大等级"}));
    ASSERT_TRUE(studyTalent(p, 501021));
    EXPECT_EQ(p.talent_array.find(501021)->level, 1);
    EXPECT_EQ(getTalentStudyPointByGroupAndFloor(p, 1), (std::map<int32_t, int32_t>{{1, 5}, {2, 1}}));
    EXPECT_EQ(count("OnSavePlayerData"), 1);
}

TEST_F(ProgressionTest, ResetTalentUsesOneItemAndFreesEveryPoint) {
    PlyPlayer& p = player();
    p.level = 30;
    EXPECT_FALSE(resetTalent(p));
    p.talent_array.set(501011, PlyTalent::Create(501011, 3));
    EXPECT_FALSE(resetTalent(p));
    addItem(p, ItemConfigId::talent_item, 1);
    ASSERT_TRUE(resetTalent(p));
    EXPECT_TRUE(p.talent_array.empty());
    EXPECT_EQ(getItemCount(p, ItemConfigId::talent_item), BigInteger(0));
    EXPECT_EQ(getRemainTalentPoint(p), 3);
    EXPECT_EQ(tips, (std::vector<std::string>{"无法遗忘，请选研习", "材料不足"}));
}

TEST_F(ProgressionTest, RoleTalentRollsAreDistinctAndRerollsAvoidHeldTalents) {
    PlyPlayer& p = player();
    ScriptedRandom random{1, 1, 1, 1, 1, 1};
    platform::ScopedRandom scope(random);
    ASSERT_TRUE(refreshRoleTalent(p));
    std::set<int32_t> held;
    for (int32_t slot = 1; slot <= 6; ++slot) held.insert(p.role_talent_array.find(slot)->talent_id);
    EXPECT_EQ(held, (std::set<int32_t>{601, 602, 603, 604, 605, 606}));
    EXPECT_EQ(count("OnUILobbyRefreshTalent"), 1);

    EXPECT_FALSE(refreshRoleTalentByPos(p, 1, 3));  // no stone
    EXPECT_FALSE(refreshRoleTalentByPos(p, 7, 3));  // no slot
    addItem(p, ItemConfigId::role_talent_refresh_item_3, 2);
    random.push({1, 1});
    ASSERT_TRUE(refreshRoleTalentByPos(p, 1, 3));
    // Drawn by weight3 over the 24 rows no slot holds.
    EXPECT_EQ(random.draws().back(), (Draw{1, 14400}));
    EXPECT_EQ(p.role_talent_array.find(1)->new_talent_id, 607);
    EXPECT_EQ(getItemCount(p, ItemConfigId::role_talent_refresh_item_3), BigInteger(1));
    EXPECT_FALSE(refreshRoleTalentByPos(p, 1, 3));  // pending
    // Another slot's pending candidate is not offered again.
    ASSERT_TRUE(refreshRoleTalentByPos(p, 2, 3));
    EXPECT_EQ(p.role_talent_array.find(2)->new_talent_id, 608);

    ASSERT_TRUE(replaceRoleTalentByPos(p, 1));
    EXPECT_EQ(p.role_talent_array.find(1)->talent_id, 607);
    EXPECT_EQ(p.role_talent_array.find(1)->new_talent_id, 0);
    EXPECT_FALSE(replaceRoleTalentByPos(p, 1));
    ASSERT_TRUE(removeRoleTalentByPos(p, 2));
    EXPECT_EQ(p.role_talent_array.find(2)->talent_id, 602);
    EXPECT_FALSE(removeRoleTalentByPos(p, 2));
    EXPECT_EQ(tips, (std::vector<std::string>{"材料不足", "操作失败", "操作失败", "操作失败"}));
}

TEST_F(ProgressionTest, RerollWithNothingLeftKeepsTheStone) {
    PlyPlayer& p = player();
    int32_t slot = 1;
    for (const auto& [id, row] : MasterManager::Instance().MstRoleTalentDict) {
        if (slot > 6) break;
        p.role_talent_array.set(slot, PlyRoleTalent::Create(slot, row.id));
        ++slot;
    }
    // A table of only the six held talents leaves nothing to draw.
    MasterManager& master = MasterManager::Instance();
    const auto saved = master.MstRoleTalentDict;
    OrderedMap<int32_t, MstRoleTalent> six;
    for (int32_t s = 1; s <= 6; ++s) six.set(p.role_talent_array.find(s)->talent_id, *master.getRoleTalent(p.role_talent_array.find(s)->talent_id));
    master.MstRoleTalentDict = six;
    addItem(p, ItemConfigId::role_talent_refresh_item_1, 1);
    const bool done = refreshRoleTalentByPos(p, 1, 1);
    master.MstRoleTalentDict = saved;
    EXPECT_FALSE(done);
    EXPECT_EQ(getItemCount(p, ItemConfigId::role_talent_refresh_item_1), BigInteger(1));
    EXPECT_EQ(p.role_talent_array.find(1)->new_talent_id, 0);
}
