// The coin and item ladders of the hero on the real tables.

#include "Fixture.h"
#include "player/progression/GrowthLadders.h"

namespace {
constexpr int32_t kRoleUpgradeTask = 708;  // daily, 10 role upgrades

BigInteger roleCost(int32_t level, int32_t key) {
    return MasterManager::Instance().getRoleProperty(level)->coinArray.at(key);
}
}  // namespace

TEST_F(ProgressionTest, RolePropertyBuysWhatTheCoinsAllowAndCreditsTheRequest) {
    PlyPlayer& p = player();
    const BigInteger four = roleCost(1, 1) + roleCost(2, 1) + roleCost(3, 1) + roleCost(4, 1);
    p.coin = four + roleCost(5, 1) - BigInteger(1);
    const BigInteger attack = p.getPropertyValue(1);
    ASSERT_TRUE(upgradeRoleProperty(p, 1, 10));
    EXPECT_EQ(*p.role_property_level_array.find(1), 4);
    EXPECT_EQ(p.coin, roleCost(5, 1) - BigInteger(1));
    EXPECT_EQ(tips, std::vector<std::string>{"货币不足"});
    EXPECT_EQ(p.task_array.find(kRoleUpgradeTask)->progress, BigInteger(10));
    EXPECT_GT(p.getPropertyValue(1), attack);

    // Count 0 still buys one level.
    p.coin = roleCost(5, 1);
    ASSERT_TRUE(upgradeRoleProperty(p, 1, 0));
    EXPECT_EQ(*p.role_property_level_array.find(1), 5);
    EXPECT_EQ(p.coin, BigInteger(0));
    EXPECT_FALSE(upgradeRoleProperty(p, 1, 1));
    EXPECT_EQ(tips.size(), 2u);

    // A key whose next cost is 0 is at its top: no toast.
    p.coin = BigInteger::pow(10, 30);
    EXPECT_FALSE(upgradeRoleProperty(p, 8, 1));
    EXPECT_EQ(tips.size(), 2u);
}

TEST_F(ProgressionTest, LaddersCheckRequirementThenItemThenCoins) {
    PlyPlayer& p = player();
    const MstRoleStar* star = MasterManager::Instance().getRoleStar(1);
    addItem(p, ItemConfigId::role_star, star->cost_item_count);
    p.coin = star->cost_coin;
    p.level = star->need_level - 1;
    EXPECT_FALSE(upgradeRoleStar(p));
    p.level = star->need_level;
    ASSERT_TRUE(upgradeRoleStar(p));
    EXPECT_EQ(p.role_star_level, 1);
    EXPECT_EQ(p.coin, BigInteger(0));
    EXPECT_EQ(getItemCount(p, ItemConfigId::role_star), BigInteger(0));

    const MstSwordStar* sword = MasterManager::Instance().getSwordStar(1);
    EXPECT_FALSE(upgradeSwordLevel(p));  // neither items nor coins
    addItem(p, sword->cost_item_id, sword->cost_item_count);
    EXPECT_FALSE(upgradeSwordLevel(p));
    p.coin = sword->cost_coin;
    ASSERT_TRUE(upgradeSwordLevel(p));
    EXPECT_EQ(p.sword_level, 1);

    const MstSwordAdvance* advance = MasterManager::Instance().getSwordAdvance(1);
    addItem(p, ItemConfigId::sword_advance, advance->cost_item_count);
    p.coin = advance->cost_coin;
    EXPECT_FALSE(upgradeSwordAdvance(p));  // sword below the row's need
    EXPECT_EQ(tips, (std::vector<std::string>{"条件不满足", "材料不足", "货币不足", "条件不满足"}));

    // Past the last row: refused without a toast.
    p.role_star_level = static_cast<int32_t>(MasterManager::Instance().MstRoleStarDict.size());
    EXPECT_FALSE(upgradeRoleStar(p));
    EXPECT_EQ(tips.size(), 4u);
}

TEST_F(ProgressionTest, RoleFormUnlockSelectAndDrop) {
    PlyPlayer& p = player();
    const MstRoleForm* form = MasterManager::Instance().getRoleForm(1);
    EXPECT_FALSE(unlockRoleForm(p, 99));
    EXPECT_FALSE(unlockRoleForm(p, 1));  // level
    p.level = form->need_level;
    EXPECT_FALSE(unlockRoleForm(p, 1));  // coins
    p.coin = form->cost_coin;
    EXPECT_FALSE(unlockRoleForm(p, 1));  // item 1010
    addItem(p, ItemConfigId::form_item, form->cost_item);
    EXPECT_FALSE(useRoleForm(p, 1));
    ASSERT_TRUE(unlockRoleForm(p, 1));
    EXPECT_EQ(p.coin, BigInteger(0));
    EXPECT_EQ(getItemCount(p, ItemConfigId::form_item), BigInteger(0));
    EXPECT_EQ(p.role_form_id, 0);
    EXPECT_FALSE(unlockRoleForm(p, 1));
    EXPECT_EQ(tips, (std::vector<std::string>{"已达最大等级", "境界不足", "货币不足", "材料不足"}));

    ASSERT_TRUE(useRoleForm(p, 1));
    EXPECT_EQ(p.role_form_id, 1);
    ASSERT_TRUE(removeRoleForm(p));
    EXPECT_EQ(p.role_form_id, 0);
}

TEST_F(ProgressionTest, GodPowerRaisesWithoutRecalculating) {
    PlyPlayer& p = player();
    const MstGodLevel* row = MasterManager::Instance().getGodLevel(1);
    EXPECT_FALSE(upgradeGodLevel(p, 2));
    addItem(p, row->cost_item_2, row->cost_count_2);
    // An unknown power is refused before anything is taken.
    EXPECT_FALSE(upgradeGodLevel(p, 4));
    EXPECT_EQ(getItemCount(p, row->cost_item_2), BigInteger(row->cost_count_2));

    const BigInteger attack = p.getPropertyValue(1);
    ASSERT_TRUE(upgradeGodLevel(p, 2));
    EXPECT_EQ(p.god_level_2, 1);
    EXPECT_EQ(p.god_level_1, 0);
    EXPECT_EQ(getItemCount(p, row->cost_item_2), BigInteger(0));
    EXPECT_EQ(p.getPropertyValue(1), attack);
    p.recalculate(false);
    EXPECT_GT(p.getPropertyValue(1), attack);

    p.god_level_3 = static_cast<int32_t>(MasterManager::Instance().MstGodLevelDict.size());
    EXPECT_FALSE(upgradeGodLevel(p, 3));
    EXPECT_EQ(tips, (std::vector<std::string>{"材料不足", "已达最大等级"}));

    EXPECT_EQ(getPropertyBattlePoint(p, 3, 1239), BigInteger(123));
    EXPECT_EQ(getPropertyBattlePoint(p, 1, 1239), BigInteger(1239));
}
