// The challenge and tower windows on the real tables and templates, driven through their own buttons.

#include "LobbyFixture.h"

#include "core/CommonUtil.h"
#include "core/StringManager.h"
#include "windows/challenge/UIChallengeView.h"
#include "windows/challenge/UITowerView.h"

namespace lobbytest {
namespace {

// Checks the challenge list with its detail panel and the tower window, from what they draw on
// opening to the message and window state after the fight button. Starting a fight closes the
// window, whereas a refusal leaves it open with the same choice, so the tests look at both the
// tips and whether the window is still there. Player progress and table rows are changed before
// opening, since the first draw reads them. Button captions are read through a helper that returns
// a marker text when the button or its label is absent.
std::string caption(const engine::Handle<UIScaleButton>& b) { return b && b->btnLabel ? b->btnLabel->text() : "<none>"; }

class ChallengeTowerTest : public LobbyFixture {
protected:
    UIChallengeView& openChallenge() {
        ui().OpenUI("UIChallenge");
        auto* v = dynamic_cast<UIChallengeView*>(ui().getUIView("UIChallenge"));
        EXPECT_NE(v, nullptr);
        eng->runFrame(0.01);
        return *v;
    }
    UITowerView& openTower() {
        ui().OpenUI("UITower");
        auto* v = dynamic_cast<UITowerView*>(ui().getUIView("UITower"));
        EXPECT_NE(v, nullptr);
        eng->runFrame(0.01);
        return *v;
    }
    // Finds a cell by challenge id, so the tests do not rely on its place in the list. It returns
    // null when no cell has that id.
    ChallengeCell* cell(UIChallengeView& v, int32_t id) {
        for (auto& c : v.ChallengeList)
            if (c->id == id) return c.get();
        return nullptr;
    }
};

TEST_F(ChallengeTowerTest, CellTapShowsPanelAndItsButtonStartsTheFight) {
    UIChallengeView& view = openChallenge();
    ASSERT_EQ(view.ChallengeList.size(), MasterManager::Instance().MstChallengeDict.size());
    EXPECT_FALSE(view.panelShown());
    // Strictly rising ids prove the order and also rule out two cells for the same challenge.
    for (size_t i = 1; i < view.ChallengeList.size(); ++i)
        EXPECT_LT(view.ChallengeList[i - 1]->id, view.ChallengeList[i]->id);

    // Never fought: no attempts yet, and the super equipment it unlocks.
    ChallengeCell* first = cell(view, 40011);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(text(first->Count), "0/3");
    EXPECT_EQ(text(first->ChallengeType), "挑战类型-装备");
    EXPECT_EQ(text(cell(view, 40071)->ChallengeType), "挑战类型-资源");
    ASSERT_TRUE(first->ClickBtn->press());
    EXPECT_TRUE(view.panelShown());
    EXPECT_EQ(view.choose_challenge_id, 40011);
    EXPECT_EQ(text(view.Count), "0/3");
    // The panel follows the table row of the tapped cell, so its equipment name is looked up in
    // the equipment table and not written out.
    EXPECT_EQ(text(view.SuperEquipName), MasterManager::Instance().getSuperEquip(1001)->name);
    EXPECT_EQ(text(view.Level), StringManager::GetChallengeLevelString(1));

    ASSERT_TRUE(view.ChallengeBtn->press());
    EXPECT_EQ(tips, std::vector<std::string>{"发起挑战"});
    EXPECT_FALSE(isOpen("UIChallenge"));
}

TEST_F(ChallengeTowerTest, UsedUpAttemptsKeepTheWindowOpen) {
    // The record goes in before the window opens, so the cell is drawn with all three attempts
    // used.
    player().challenge_array.set(40011, PlyChallenge{40011, 3});
    UIChallengeView& view = openChallenge();
    EXPECT_EQ(text(cell(view, 40011)->Count), "3/3");
    // Calling the handler directly chooses the challenge without going through the cell's button,
    // which another test covers.
    view.onClickItemBtn(40011);
    ASSERT_TRUE(view.ChallengeBtn->press());
    EXPECT_EQ(tips, std::vector<std::string>{"次数不足"});
    EXPECT_TRUE(isOpen("UIChallenge"));
    EXPECT_TRUE(view.panelShown());
    EXPECT_EQ(view.choose_challenge_id, 40011);

    // A row that is not in the table hides the panel; its mask button hides it too.
    view.onClickItemBtn(99999);
    EXPECT_FALSE(view.panelShown());
    view.onClickItemBtn(40011);
    ASSERT_TRUE(view.ChallengeDetialPanelMaskBtn->press());
    EXPECT_FALSE(view.panelShown());
}

TEST_F(ChallengeTowerTest, MissingSuperEquipmentReadsNone) {
    MstChallenge* row = MasterManager::Instance().MstChallengeDict.find(40011);
    ASSERT_NE(row, nullptr);
    // The row lives in the shared table, so its value is saved before the change and put back by
    // the destructor, even when a check ends the test early.
    struct Restore {
        MstChallenge* row;
        int32_t saved;
        ~Restore() { row->unlock_super_equip_id = saved; }
    } restore{row, row->unlock_super_equip_id};
    row->unlock_super_equip_id = 987654;
    UIChallengeView& view = openChallenge();
    view.onClickItemBtn(40011);
    EXPECT_EQ(text(view.SuperEquipName), "无");
}

TEST_F(ChallengeTowerTest, TowerOnFloorZeroAndTheOverduePayment) {
    player().tower_level = 0;
    // The payment comes 300 seconds after the reward time, so 1000 seconds ago is long overdue:
    // 300 - 1000 = -700 must be drawn as zero.
    player().tower_reward_time = CommonUtil::GetCurrentTime() - 1000;
    UITowerView& view = openTower();
    EXPECT_EQ(text(view.NowRewardCount), "每5分钟可收集魂石：0");
    // On floor 0 the current yield is 0, and the promised improvement is taken from the row of
    // floor 1.
    EXPECT_EQ(text(view.Coin),
              "每分钟收集的魂石数量提高为" + std::to_string(MasterManager::Instance().getTower(1)->fire_coin));
    EXPECT_EQ(text(view.Desc), "钻石x50");
    EXPECT_EQ(text(view.Time), "下一次获得倒计时：" + CommonUtil::FormatTime(0) + "秒");
    EXPECT_EQ(caption(view.ChallengeBtn), "挑战难度1");

    // The countdown runs with the clock.
    player().tower_reward_time = CommonUtil::GetCurrentTime();
    // The fixture clock and the server time are moved together, so both agree on the one second
    // that passed. The window tick is then called by hand, and 299 of the 300 seconds should
    // remain.
    clock_.setUtcSeconds(kStart + 1);
    GameClockState::serverTime = kStart + 1;
    view.onUpdateSecond();
    const int32_t left = player().tower_reward_time + 300 - CommonUtil::GetCurrentTime();
    EXPECT_EQ(text(view.Time), "下一次获得倒计时：" + CommonUtil::FormatTime(left) + "秒");

    ASSERT_TRUE(view.ChallengeBtn->press());
    EXPECT_EQ(tips, std::vector<std::string>{"发起挑战"});
    EXPECT_FALSE(isOpen("UITower"));
}

TEST_F(ChallengeTowerTest, TowerOnTheLastFloorRefusesAndStaysOpen) {
    // Using the table size as the last floor relies on floors being numbered from 1 without gaps.
    const int32_t last = static_cast<int32_t>(MasterManager::Instance().MstTowerDict.size());
    player().tower_level = last;
    addItem(player(), 1005, BigInteger(42));
    UITowerView& view = openTower();
    // There is no next floor to describe, so both lines about it are blank, while the current
    // yield still comes from the last row.
    EXPECT_EQ(text(view.Coin), "");
    EXPECT_EQ(text(view.Desc), "");
    EXPECT_EQ(text(view.ItemCount), "当前拥有魂石：42");
    EXPECT_EQ(text(view.NowRewardCount),
              "每5分钟可收集魂石：" + std::to_string(MasterManager::Instance().getTower(last)->fire_coin) + "个");
    EXPECT_EQ(caption(view.ChallengeBtn), "已达最大难度");
    ASSERT_TRUE(view.ChallengeBtn->press());
    EXPECT_EQ(tips, std::vector<std::string>{"已达最大等级"});
    EXPECT_TRUE(isOpen("UITower"));
}

}  // namespace
}  // namespace lobbytest
