// The equipment tier, super equipment and bag windows against the real templates, tables and rules.

#include "LobbyFixture.h"

#include "battle/BattleModule.h"
#include "core/StringManager.h"
#include "core/UIUtil.h"
#include "platform/widgets/Button.h"
#include "windows/equip/UIBagView.h"
#include "windows/equip/UIEquipViews.h"

namespace lobbytest {

// Drives the equipment tier, super equipment and bag windows and checks that each press changes
// the player data and redraws the cells that depend on it. The tier tests also need the shared
// BattleModule: it is released and initialised before a fight and released again afterwards, so
// that no battle reaches the next test. The list tests clear the player's array first, fill it
// with known entries and then open the window. Most presses go through a helper that reports a
// missing button separately from a press that returned false.
class EquipWindowsTest : public LobbyFixture {
protected:
    template <class View>
    View& open(const std::string& name) {
        ui().OpenUI(name);
        auto* view = dynamic_cast<View*>(ui().getUIView(name));
        EXPECT_NE(view, nullptr) << name;
        eng->runFrame(0.01);
        return *view;
    }

    static bool press(const engine::Handle<UIScaleButton>& b) {
        // A missing button fails the test with its own message, and the return below then gives
        // false without touching the empty handle.
        EXPECT_TRUE(b) << "button missing";
        return b && b->press();
    }

    void ownSuperEquip(int32_t id, int32_t quality, int32_t base) {
        // Writes the piece straight into the player's array, without going through any rule. The 2
        // and 1 before base are the same pair that the expected value texts are formatted with.
        player().super_equip_array.set(id, PlySuperEquip::Create(id, 1, quality, 2, 1, base));
    }
};

TEST_F(EquipWindowsTest, TierWindowShowsNextConditionAndLastTier) {
    auto& view = open<UIEquipLevelView>("UIEquipLevel");  // a new player: tier 1 asks for the first map
    EXPECT_EQ(text(view.NowLevel), "当前掉落仙器阶级：Lv1");
    EXPECT_EQ(text(view.NextLevel), "下一阶挑战需要通关地图：青云山脚100层");

    player().equip_level = 16;  // beyond the last row
    // The tier was changed directly in the player data behind an open window, so the test asks for
    // the redraw itself.
    view.onRefresh();
    EXPECT_EQ(text(view.NowLevel), "当前掉落仙器阶级：Lv16");
    EXPECT_EQ(text(view.NextLevel), "已达最大阶级");
}

TEST_F(EquipWindowsTest, TierChallengeClosesOnlyWhenStarted) {
    player().equip_level = 16;
    auto& refused = open<UIEquipLevelView>("UIEquipLevel");
    tips.clear();
    EXPECT_TRUE(press(refused.UpgradeBtn));
    EXPECT_EQ(tips, std::vector<std::string>{"已达最大等级"});  // the rule's refusal, nothing added
    EXPECT_TRUE(isOpen("UIEquipLevel"));
    ui().CloseUI("UIEquipLevel");
    eng->runFrame(0.01);

    // Without a scene battle there is nothing to fight the tier in.
    player().equip_level = 1;
    // The map requirement is met exactly, so the refusal that follows cannot be caused by map
    // progress.
    player().pass_max_map_id = MasterManager::Instance().getEquipLevel(1)->need_max_map_id;
    auto& idle = open<UIEquipLevelView>("UIEquipLevel");
    tips.clear();
    EXPECT_TRUE(press(idle.UpgradeBtn));
    EXPECT_EQ(tips, std::vector<std::string>{"条件不满足"});
    EXPECT_TRUE(isOpen("UIEquipLevel"));
    ui().CloseUI("UIEquipLevel");
    eng->runFrame(0.01);

    // Releasing first drops any earlier battle, so Init starts from a new module. The same press
    // that was refused a moment ago now has a battle to run in.
    BattleModule::Release();
    BattleModule::Instance().Init();
    auto& started = open<UIEquipLevelView>("UIEquipLevel");
    tips.clear();
    EXPECT_TRUE(press(started.UpgradeBtn));
    EXPECT_EQ(tips, std::vector<std::string>{"发起挑战"});
    // The window's closing is checked after a frame has run, not directly after the press.
    eng->runFrame(0.01);
    EXPECT_FALSE(isOpen("UIEquipLevel"));
    BattleModule::Release();
}

// The tier fight itself: 20 waves of tier monsters, then the win raises the tier; a fight the hero cannot
// finish is lost 60 s after the last monster came, and the main map comes back.
TEST_F(EquipWindowsTest, ATierFightWonThroughTheWindowRaisesTheTierAndOneThatRunsOutOfTimeDoesNot) {
    BattleModule::Release();
    BattleModule& battle = BattleModule::Instance();
    battle.Init();
    player().pass_max_map_id = MasterManager::Instance().getEquipLevel(1)->need_max_map_id;
    player().property_array.set(3, PlyProperty::Create(3, BigInteger::pow(10, 20)));  // a hero that lasts
    // Starts the tier fight through the window and steps the battle until all monsters have come.
    // Both outcomes below begin from this same state.
    auto fight = [&] {
        auto& view = open<UIEquipLevelView>("UIEquipLevel");
        EXPECT_TRUE(press(view.UpgradeBtn));
        EXPECT_EQ(battle.map->mapInfo.mapType, 4);
        EXPECT_EQ(battle.map->mapInfo.param1, player().equip_level);
        battle.battlePlayer->attack_interval = BigInteger::pow(10, 9);  // the hero only watches
        // The step of 1/64 second is exact in binary, so adding it up brings no rounding drift.
        // The limit of 64 * 30 steps is 30 seconds of battle and keeps the loop finite if the
        // waves never finish.
        for (int i = 0; i < 64 * 30 && !battle.map->refresh_all; ++i) battle.onUpdate(1.0f / 64.0f);
        EXPECT_TRUE(battle.map->refresh_all);
        EXPECT_EQ(battle.getMonsterCount(), 61);  // 20 waves of 3 and one more
    };

    fight();
    // One blow of 10^30 to each monster stands in for the hero's attacks, which were switched off
    // in effect by the huge interval.
    for (std::size_t i = 0; i < battle.monsterArray.size(); ++i)
        battle.monsterArray.at(i)->onDamageHpEvent(BigInteger::pow(10, 30), false, battle.battlePlayer.get());
    // The blows are followed by one more step before the result is read, so the battle gets an
    // update in which to settle the win.
    battle.onUpdate(1.0f / 64.0f);
    EXPECT_EQ(player().equip_level, 2);
    EXPECT_EQ(battle.map->mapInfo.mapType, 1);  // back on the chosen main map

    // The tier is now 2, so the second fight needs the map progress asked for by that row.
    player().pass_max_map_id = MasterManager::Instance().getEquipLevel(2)->need_max_map_id;
    fight();
    // 64 * 61 steps are 61 seconds, one more than the time limit, so the loss must fall inside the
    // loop. It stops early once the tier map is left.
    for (int i = 0; i < 64 * 61 && battle.map->mapInfo.mapType == 4; ++i) battle.onUpdate(1.0f / 64.0f);
    EXPECT_EQ(battle.map->mapInfo.mapType, 1);
    EXPECT_EQ(player().equip_level, 2);
    BattleModule::Release();
}

TEST_F(EquipWindowsTest, SuperEquipListEmptyWithoutPieces) {
    player().super_equip_array.clear();
    auto& view = open<UISuperEquipView>("UISuperEquip");
    EXPECT_TRUE(view.SuperEquipList.empty());
    EXPECT_TRUE(press(view.MaskBtn));
    eng->runFrame(0.01);
    EXPECT_FALSE(isOpen("UISuperEquip"));
}

TEST_F(EquipWindowsTest, SuperEquipCellsDrawQualityScaledValuesInIdOrder) {
    player().super_equip_array.clear();
    // The higher id is added first, so the order checked below cannot simply be the order of
    // insertion.
    ownSuperEquip(1002, 1, 1234);
    ownSuperEquip(1001, 3, 1234);
    // The pointer refers to the player's own record, so these edits are what the window draws when
    // it opens. Just the first wash slot is filled, which is why the second line must be blank.
    PlySuperEquip* washed = player().super_equip_array.find(1001);
    washed->wash_property_type_1 = 2;
    washed->wash_property_id_1 = 1;
    washed->wash_property_value_1 = 500;
    auto& view = open<UISuperEquipView>("UISuperEquip");
    ASSERT_EQ(view.SuperEquipList.size(), 2u);
    EXPECT_EQ(view.SuperEquipList[0]->id, 1001);
    EXPECT_EQ(view.SuperEquipList[1]->id, 1002);

    SuperEquipCell& q3 = *view.SuperEquipList[0];
    const std::string prop = StringManager::GetPropertyString(1);
    // Quality 3 adds 40% to the base: 1234 * 1.4 = 1727.6, and the fraction is dropped.
    EXPECT_EQ(text(q3.BasePropertyValue), "基础属性：" + prop + StringManager::GetPropertyValueStr(2, 1, BigInteger(1727)));
    EXPECT_EQ(text(view.SuperEquipList[1]->BasePropertyValue),
              "基础属性：" + prop + StringManager::GetPropertyValueStr(2, 1, BigInteger(1234)));
    EXPECT_EQ(text(q3.WashProperty1), prop + StringManager::GetPropertyValueStr(2, 1, BigInteger(500)));
    EXPECT_EQ(text(q3.WashProperty2), "");
    EXPECT_EQ(text(q3.QualityValue), "品质加成基础属性：40%");

    // Each quality above the first adds 20%, rounded down: quality 6 doubles 1234 to 2468, and
    // quality 2 turns 7 into 8.4 and so 8. Quality 1 leaves the base as it is.
    const struct { int32_t q, base, shown; } values[] = {{1, 1234, 1234}, {3, 1234, 1727}, {6, 1234, 2468}, {2, 7, 8}};
    for (const auto& v : values) EXPECT_EQ(SuperEquipCell::shownBaseValue(v.q, v.base), v.shown) << v.q << " " << v.base;
}

TEST_F(EquipWindowsTest, AdvanceShowsNeedOfFiveAndRefusalLeavesCellAlone) {
    player().super_equip_array.clear();
    ownSuperEquip(1001, 4, 1000);
    const int32_t advanceId = MasterManager::Instance().getSuperEquip(1001)->advance_id;
    addItem(player(), advanceId, BigInteger(5));
    auto& view = open<UISuperEquipView>("UISuperEquip");
    SuperEquipCell& cell = *view.SuperEquipList.at(0);
    const std::string cost = "消耗 5/5 " + MasterManager::Instance().getItemName(advanceId);
    EXPECT_EQ(text(cell.AdvanceCost), cost);
    tips.clear();
    EXPECT_TRUE(press(cell.AdvanceBtn));
    EXPECT_EQ(tips, std::vector<std::string>{"材料不足"});  // quality 4 charges 20
    // A refused advance must change neither the stored quality nor the text in the cell.
    EXPECT_EQ(player().super_equip_array.find(1001)->quality, 4);
    EXPECT_EQ(text(cell.AdvanceCost), cost);
}

TEST_F(EquipWindowsTest, BeatSpendsMaterialAndRedrawsCells) {
    player().super_equip_array.clear();
    ownSuperEquip(1001, 1, 1);
    // The second piece is there to show that a press in one cell also redraws the other, whose
    // material count has changed too.
    ownSuperEquip(1002, 1, 1);
    const MstSuperEquip* row = MasterManager::Instance().getSuperEquip(1001);
    // Five units are exactly one use, so the count must drop to 0/5.
    addItem(player(), row->beat_id, BigInteger(5));
    auto& view = open<UISuperEquipView>("UISuperEquip");
    const std::string spent = "消耗 0/5 " + MasterManager::Instance().getItemName(row->beat_id);
    EXPECT_TRUE(press(view.SuperEquipList.at(0)->BeatBtn));
    const int32_t value = player().super_equip_array.find(1001)->base_property_value;
    // The new value is rolled, so the test checks the range from the table row, with both ends
    // allowed. The base of 1 was set by hand before the press.
    EXPECT_GE(value, row->base_property_value_min);
    EXPECT_LE(value, row->base_property_value_max);
    for (auto& cell : view.SuperEquipList) EXPECT_EQ(text(cell->BeatCost), spent);  // every cell redrawn
}

TEST_F(EquipWindowsTest, BagListsHeldItemsInIdOrderAndHidesUseForNonPacks) {
    player().item_array.clear();
    addItem(player(), 2002, BigInteger(1));
    addItem(player(), 1001, BigInteger(3));
    addItem(player(), 2001, BigInteger(2));
    // An entry with a count of zero stays in the array but must get no cell: four entries, three
    // cells.
    player().item_array.set(2003, PlyItem::Create(2003, BigInteger(0)));
    auto& view = open<UIBagView>("UIBag");
    ASSERT_EQ(view.BagList.size(), 3u);
    EXPECT_EQ(view.BagList[0]->itemId, 1001);
    EXPECT_EQ(view.BagList[1]->itemId, 2001);
    EXPECT_EQ(view.BagList[2]->itemId, 2002);
    EXPECT_FALSE(view.ItemDetialPanel->activeSelf());

    EXPECT_TRUE(press(view.BagList[0]->ClickBtn));
    EXPECT_TRUE(view.ItemDetialPanel->activeSelf());
    EXPECT_EQ(text(view.ItemDetialItemName), MasterManager::Instance().getItem(1001)->name);
    // Item 1001 is not a pack, so its detail panel opens with neither of the two use buttons.
    EXPECT_FALSE(shown(view.ItemDetialUseItemBtn1.get()));
    EXPECT_FALSE(shown(view.ItemDetialUseItemBtn2.get()));
    EXPECT_TRUE(press(view.ItemDetialPanelMaskBtn));
    EXPECT_FALSE(view.ItemDetialPanel->activeSelf());
}

TEST_F(EquipWindowsTest, BagOpensOneThenAllAndDropsTheEmptiedItem) {
    player().item_array.clear();
    addItem(player(), 2001, BigInteger(3));
    auto& view = open<UIBagView>("UIBag");
    ASSERT_EQ(view.BagList.size(), 1u);
    EXPECT_TRUE(press(view.BagList[0]->ClickBtn));
    EXPECT_TRUE(shown(view.ItemDetialUseItemBtn1.get()));
    EXPECT_TRUE(shown(view.ItemDetialUseItemBtn2.get()));

    EXPECT_TRUE(press(view.ItemDetialUseItemBtn1));
    EXPECT_EQ(getItemCount(player(), 2001), BigInteger(2));
    // Two packs are left after the single use, so the panel stays open and its count is redrawn.
    EXPECT_TRUE(view.ItemDetialPanel->activeSelf());
    EXPECT_EQ(text(view.ItemDetialItemCount), "2");

    EXPECT_TRUE(press(view.ItemDetialUseItemBtn2));  // all held at the press: exactly two
    EXPECT_EQ(getItemCount(player(), 2001), BigInteger(0));
    EXPECT_FALSE(view.ItemDetialPanel->activeSelf());
    // The test looks for id 2001 instead of an empty list, because opened packs may put other
    // items in the bag.
    for (auto& cell : view.BagList) EXPECT_NE(cell->itemId, 2001);
}

TEST_F(EquipWindowsTest, BagLastPackWithOneButtonRemovesCell) {
    player().item_array.clear();
    addItem(player(), 2001, BigInteger(1));
    auto& view = open<UIBagView>("UIBag");
    view.onClickItemBtn(2001);
    // The single-use button can also bring the count to zero, and must then close the panel and
    // drop the cell just as using all does.
    EXPECT_TRUE(press(view.ItemDetialUseItemBtn1));
    EXPECT_FALSE(view.ItemDetialPanel->activeSelf());
    for (auto& cell : view.BagList) EXPECT_NE(cell->itemId, 2001);
}

}  // namespace lobbytest
