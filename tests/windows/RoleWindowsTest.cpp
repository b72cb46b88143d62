// The role windows driven through their own buttons, on the real tables and templates.

#include "LobbyFixture.h"

#include <functional>

#include "core/CommonUtil.h"
#include "core/NoticeManager.h"
#include "core/StringManager.h"
#include "player/progression/GrowthLadders.h"
#include "windows/ViewKit.h"
#include "windows/role/UIGodLevelView.h"
#include "windows/role/UIPlayerView.h"
#include "windows/role/UIRoleLadderViews.h"

namespace lobbytest {

// Each test sets player data, opens a window by name, presses its buttons and compares the drawn
// text with strings rebuilt from the master tables. Expected prices and values are therefore
// mostly computed rather than written out, so a change to the table numbers does not break the
// tests.
class RoleWindowsTest : public LobbyFixture {
protected:
    // Runs one short frame after opening and then looks the view up by name. A missing view or one
    // of another type gives null and a non-fatal failure, so callers assert on the result before
    // they touch it.
    template <class View>
    View* open(const std::string& name) {
        ui().OpenUI(name);
        eng->runFrame(0.01);
        auto* view = dynamic_cast<View*>(ui().getUIView(name));
        EXPECT_NE(view, nullptr) << name;
        return view;
    }
    // A missing text reads as "<missing>", so a lost widget shows up as a failed comparison and
    // not as a null dereference.
    static std::string str(const engine::Text* t) { return t ? t->text() : "<missing>"; }
    static std::string str(const engine::Handle<engine::Text>& t) { return str(t.get()); }
    // The level is the one being bought, not the one held: the step from 0 to 1 costs row 1, and a
    // player at 10 sees the price of row 11. Key 1 of coinArray is attack; the armour check
    // further down uses key 3.
    static BigInteger attackPrice(int32_t level) {
        return MasterManager::Instance().getRoleProperty(level)->coinArray.at(1);
    }
    // Invokes the click handler itself instead of going through engine::Button::press as the shop
    // and skill tests do. The assertion returns from this helper only, so a test goes on after a
    // null button.
    static void press(UIScaleButton* b) {
        ASSERT_NE(b, nullptr);
        b->onClick.invoke();
    }
    static void press(const engine::Handle<UIScaleButton>& b) { press(b.get()); }
};

TEST_F(RoleWindowsTest, RolePropertyRowsShowLevelAndPrices) {
    // The row count stands in for the top level, which holds while the levels are numbered from 1
    // without gaps.
    const int32_t last = static_cast<int32_t>(MasterManager::Instance().MstRolePropertyDict.size());
    // Levels are set before the window opens, because a row draws what it finds then and does not
    // follow later changes to the player by itself.
    player().role_property_level_array.set(2, last);      // health at the top of the ladder
    player().role_property_level_array.set(3, last - 4);  // armour with four levels left
    auto* view = open<UIPlayerView>("UIPlayer");
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->RolePropertyList.size(), 3u);

    RolePropertyCell& attack = *view->RolePropertyList[0];
    EXPECT_EQ(attack.id, 1);
    EXPECT_EQ(str(attack.PropertyName), "攻击属性");
    EXPECT_EQ(str(attack.PropertyLevel), "Lv0");
    EXPECT_EQ(str(attack.PropertyValue), CommonUtil::FormatNumber(player().getPropertyValue(1)));
    EXPECT_EQ(str(attack.UpgradeCost1), CommonUtil::FormatNumber(attackPrice(1)));
    // From level 0 the ten-level button costs the sum of rows 1 to 10.
    BigInteger ten(0);
    for (int32_t l = 1; l <= 10; ++l) ten = ten + attackPrice(l);
    EXPECT_EQ(str(attack.UpgradeCost2), CommonUtil::FormatNumber(ten));

    RolePropertyCell& health = *view->RolePropertyList[1];
    EXPECT_EQ(str(health.LevelName), "当前生命等级");
    // Ladder numbers and property ids are crossed for these two rows: health is ladder 2 but
    // property 3, while armour is ladder 3 but property 2. Using the ladder number for
    // getPropertyValue would compare the wrong stat.
    EXPECT_EQ(str(health.PropertyValue), CommonUtil::FormatNumber(player().getPropertyValue(3)));
    EXPECT_EQ(str(health.PropertyLevel), "Lv" + std::to_string(last));
    // At the top the single-step price gives way to the top text, while the ten-level price is a
    // sum over no levels and reads 0.
    EXPECT_EQ(str(health.UpgradeCost1), "已达最大等级");
    EXPECT_EQ(str(health.UpgradeCost2), "0");

    RolePropertyCell& armour = *view->RolePropertyList[2];
    EXPECT_EQ(str(armour.PropertyValue), CommonUtil::FormatNumber(player().getPropertyValue(2)));
    // With fewer than ten levels left the ten-level price covers just the remaining ones. If last
    // were 100, armour would stand at 96 and the sum would run over rows 97 to 100.
    BigInteger left(0);
    for (int32_t l = last - 3; l <= last; ++l) left = left + MasterManager::Instance().getRoleProperty(l)->coinArray.at(3);
    EXPECT_EQ(str(armour.UpgradeCost2), CommonUtil::FormatNumber(left));

    // At the top the press is refused and the row still draws the same.
    player().coin = BigInteger(1000000000);
    press(health.UpgradeBtn2);
    EXPECT_EQ(str(health.PropertyLevel), "Lv" + std::to_string(last));
    EXPECT_EQ(*player().role_property_level_array.find(2), last);
}

TEST_F(RoleWindowsTest, TenLevelPressBuysAndRedrawsOnlyItsRow) {
    auto* view = open<UIPlayerView>("UIPlayer");
    ASSERT_NE(view, nullptr);
    RolePropertyCell& attack = *view->RolePropertyList[0];
    RolePropertyCell& armour = *view->RolePropertyList[2];

    press(attack.UpgradeBtn1);  // no coins: refused, nothing bought
    EXPECT_EQ(str(attack.PropertyLevel), "Lv0");
    EXPECT_FALSE(tips.empty());

    player().coin = BigInteger(1000000000);
    player().role_property_level_array.set(3, 7);  // changed behind the armour row's back
    press(attack.UpgradeBtn2);
    // The second button raises ten levels in one press, from 0 to 10.
    EXPECT_EQ(*player().role_property_level_array.find(1), 10);
    EXPECT_EQ(str(attack.PropertyLevel), "Lv10");
    EXPECT_EQ(str(attack.UpgradeCost1), CommonUtil::FormatNumber(attackPrice(11)));
    // The player data already says 7, so a redraw of the whole list would show Lv7 here. The old
    // Lv0 proves that the attack press left this row alone.
    EXPECT_EQ(str(armour.PropertyLevel), "Lv0");

    view->MaskBtn->onClick.invoke();
    eng->runFrame(0.01);
    EXPECT_FALSE(isOpen("UIPlayer"));
}

TEST_F(RoleWindowsTest, GodPowerRowsRaiseWithItemsAndRedrawEachSecond) {
    auto* view = open<UIGodLevelView>("UIGodLevel");
    ASSERT_NE(view, nullptr);
    // At level 0 the price comes from row 1, the level about to be bought, and is drawn as
    // held/needed.
    const MstGodLevel* row1 = MasterManager::Instance().getGodLevel(1);
    ASSERT_NE(row1, nullptr);
    EXPECT_EQ(text(view->Name1), "朱雀之力(Lv 0)");
    EXPECT_EQ(text(view->Property1), "属性：生命+0");
    EXPECT_EQ(text(view->Property3), "属性：防御+0");
    EXPECT_EQ(text(view->UpgradeCost1), "消耗 " + MasterManager::Instance().getItemName(row1->cost_item_1) + " 0/" +
                                            std::to_string(row1->cost_count_1));

    // Gives exactly the price, so the purchase is tested at the boundary where held equals needed.
    addItem(player(), row1->cost_item_1, BigInteger(row1->cost_count_1));
    press(view->UpgradeBtn1.get());
    EXPECT_EQ(player().god_level_1, 1);
    EXPECT_EQ(text(view->Name1), "朱雀之力(Lv 1)");
    // Property 3 is health, matching the label drawn before the purchase, and the value now comes
    // from row 1 as the level reached.
    EXPECT_EQ(text(view->Property1), "属性：" + StringManager::GetPropertyString(3) +
                                         StringManager::GetPropertyValueStr(1, 3, row1->add_value_1));
    EXPECT_EQ(text(view->Name2), "青龙之力(Lv 0)");

    // A refused press leaves the rows as drawn; the one-second redraw catches up.
    const int32_t top = static_cast<int32_t>(MasterManager::Instance().MstGodLevelDict.size());
    // Written straight into the player, so nothing tells the window and the row goes on showing Lv
    // 0 through the refused press.
    player().god_level_2 = top;
    tips.clear();
    press(view->UpgradeBtn2.get());
    EXPECT_EQ(tips, std::vector<std::string>{"已达最大等级"});
    EXPECT_EQ(text(view->Name2), "青龙之力(Lv 0)");
    // Called directly, so the test need not run a second's worth of frames.
    view->onUpdateSecond();
    EXPECT_EQ(text(view->Name2), "青龙之力(Lv " + std::to_string(top) + ")");
    EXPECT_EQ(text(view->UpgradeCost2), "已达最大等级");
}

TEST_F(RoleWindowsTest, RoleFormSelectionMovesAndRedrawsEveryRow) {
    // Forms 1 and 2 are owned and form 1 is selected, while form 3 stays locked. This gives one
    // row for each of the three button states.
    player().role_form_array.set(1, PlyRoleForm::Create(1));
    player().role_form_array.set(2, PlyRoleForm::Create(2));
    player().role_form_id = 1;
    auto* view = open<UIRoleFormView>("UIRoleForm");
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->RoleFormList.size(), MasterManager::Instance().MstRoleFormDict.size());
    RoleFormCell& a = *view->RoleFormList[0];
    RoleFormCell& b = *view->RoleFormList[1];
    RoleFormCell& c = *view->RoleFormList[2];
    const MstRoleForm* rowA = MasterManager::Instance().getRoleForm(1);
    EXPECT_EQ(str(a.Level), rowA->name);
    EXPECT_EQ(str(a.NeedLevel), "角色 Lv" + std::to_string(rowA->need_level));
    EXPECT_EQ(str(a.ItemCount), "菩提之心 x" + std::to_string(rowA->cost_item));
    EXPECT_EQ(str(a.CoinCount), "灵石 x" + CommonUtil::FormatNumber(BigInteger(rowA->cost_coin)));
    EXPECT_EQ(str(a.Property1), "[" + StringManager::GetPropertyString(rowA->property1.id) + "] " +
                                    StringManager::GetPropertyValueStr(rowA->property1));
    // The one button changes its label with the state: 取消 on the selected form, 选择 on an owned one
    // that is not selected, 解锁 on one not owned.
    EXPECT_EQ(str(a.UnlockBtn->btnLabel.get()), "取消");
    EXPECT_TRUE(shown(a.ChooseState));

    press(b.UnlockBtn);  // select B while A is selected
    EXPECT_EQ(player().role_form_id, 2);
    // Row A must redraw although B was pressed; otherwise two rows would look selected at once.
    EXPECT_EQ(str(a.UnlockBtn->btnLabel.get()), "选择");
    EXPECT_FALSE(shown(a.ChooseState));
    EXPECT_EQ(str(b.UnlockBtn->btnLabel.get()), "取消");
    EXPECT_TRUE(shown(b.ChooseState));

    press(b.UnlockBtn);  // pressing the selected form deselects it
    // An id of 0 means that no form is selected; both forms stay owned.
    EXPECT_EQ(player().role_form_id, 0);
    EXPECT_EQ(str(b.UnlockBtn->btnLabel.get()), "选择");
    EXPECT_FALSE(shown(b.ChooseState));

    // A refused unlock redraws the row unchanged.
    tips.clear();
    press(c.UnlockBtn);
    // Comparing the whole list also shows that the press reports a single reason, the realm
    // requirement.
    EXPECT_EQ(tips, std::vector<std::string>{"境界不足"});
    EXPECT_FALSE(player().role_form_array.contains(c.id));
    EXPECT_EQ(str(c.UnlockBtn->btnLabel.get()), "解锁");
}

// Both ladders: only the next level may be pressed, and a bought level turns its row to reached.
TEST_F(RoleWindowsTest, LaddersClimbOneLevelAfterTheOther) {
    NoticeManager& notices = NoticeManager::Instance();
    eng->runFrame(0.01);  // the toast window registers itself
    // Levels, coins and items are set far above what the first step needs, so the order of the
    // levels is what is left to refuse a press.
    player().level = 100000;
    player().sword_level = 100000;
    player().coin = BigInteger(1000000000);
    addItem(player(), ItemConfigId::role_star, BigInteger(1000));
    addItem(player(), ItemConfigId::sword_advance, BigInteger(1000));

    auto* star = open<UIRoleStarView>("UIRoleStar");
    auto* sword = open<UISwordAdvanceView>("UISwordAdvance");
    ASSERT_TRUE(star && sword);
    ASSERT_EQ(star->RoleStarList.size(), MasterManager::Instance().MstRoleStarDict.size());
    ASSERT_EQ(sword->SwordAdvanceList.size(), MasterManager::Instance().MstSwordAdvanceDict.size());

    // Holds what the two ladders have in common, so one loop can check both. The cell pointers
    // belong to the views' lists and the lambdas capture the view pointers by reference, so a Row
    // must not outlive this test body.
    struct Row {
        LadderCellWidgets* first;
        LadderCellWidgets* third;
        std::function<void()> pressFirst, pressThird;
        // Points at the player's own field, so it reads the current level after each press.
        const int32_t* reached;
        std::string level3, item1;
    };
    const MstRoleStar* star1 = MasterManager::Instance().getRoleStar(1);
    const MstSwordAdvance* sword1 = MasterManager::Instance().getSwordAdvance(1);
    std::vector<Row> rows = {
        {star->RoleStarList[0].get(), star->RoleStarList[2].get(), [&] { press(star->RoleStarList[0]->UpgradeBtn); },
         [&] { press(star->RoleStarList[2]->UpgradeBtn); }, &player().role_star_level, "神元之力3级",
         "神元石 x" + std::to_string(star1->cost_item_count)},
        {sword->SwordAdvanceList[0].get(), sword->SwordAdvanceList[2].get(),
         [&] { press(sword->SwordAdvanceList[0]->UpgradeBtn); }, [&] { press(sword->SwordAdvanceList[2]->UpgradeBtn); },
         &player().sword_advance_level, "化圣3级", "圣灵草 x" + std::to_string(sword1->cost_item_count)},
    };
    // Grey is the background of a row not yet reached, white that of a reached one.
    const engine::Color grey = viewkit::widgetColor(CommonUtil::GetColor("#7E7E7E"));
    const engine::Color white = viewkit::widgetColor(CommonUtil::GetColor("#FFFFFF"));
    for (Row& row : rows) {
        SCOPED_TRACE(row.level3);
        EXPECT_EQ(str(row.third->Level), row.level3);
        EXPECT_EQ(str(row.first->ItemCount), row.item1);
        EXPECT_TRUE(shown(row.third->UpgradeBtn));
        EXPECT_FALSE(shown(row.third->FinishState));
        ASSERT_NE(row.first->Bg, nullptr);
        EXPECT_EQ(row.first->Bg->color(), grey);

        tips.clear();
        // The notice list belongs to a singleton and would still hold the first ladder's notice
        // when the second one is checked for exactly one entry.
        notices.noticeArray.clear();
        row.pressThird();  // two levels ahead: refused before any operation
        ASSERT_EQ(notices.noticeArray.size(), 1u);
        EXPECT_EQ(notices.noticeArray.front().text, "请先解锁上一级");
        // The window answers with a notice of its own. A refusal by the player rules would have
        // shown up in tips.
        EXPECT_TRUE(tips.empty());
        EXPECT_EQ(*row.reached, 0);

        row.pressFirst();
        EXPECT_EQ(*row.reached, 1);
        // A reached row swaps its button for the finished mark. Row 3 keeps its button at level 1,
        // because it is still ahead.
        EXPECT_FALSE(shown(row.first->UpgradeBtn));
        EXPECT_TRUE(shown(row.first->FinishState));
        EXPECT_EQ(row.first->Bg->color(), white);
        EXPECT_TRUE(shown(row.third->UpgradeBtn));
    }
}

}  // namespace lobbytest
