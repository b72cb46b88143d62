// The role talent windows driven through their own buttons, on the real tables and templates.

#include "LobbyFixture.h"

#include "windows/talent/UIRoleTalentView.h"

namespace lobbytest {

class TalentRoleTest : public LobbyFixture {
protected:
    // The window name and the view type are given separately and must belong together; a mismatch
    // makes the cast yield null and records a failure.
    template <class V>
    V& open(const std::string& name) {
        ui().OpenUI(name);
        auto* view = dynamic_cast<V*>(ui().getUIView(name));
        EXPECT_NE(view, nullptr);
        eng->runFrame(0.01);
        return *view;
    }
    static bool on(const engine::Handle<UIScaleButton>& b) { return shown(b.get()); }
};

// Before the first roll the window offers the first tip and the refresh button. The roll swaps
// these for the open-all button and the slots.
TEST_F(TalentRoleTest, FirstRollShowsTheSixSlotsAndASlotOpensItsPanel) {
    auto& view = open<UIRoleTalentView>("UIRoleTalent");
    EXPECT_TRUE(shown(view.FirstTips.get()));
    EXPECT_TRUE(on(view.RefreshBtn));
    EXPECT_FALSE(shown(view.SecondTips.get()));
    EXPECT_FALSE(on(view.OpenAllBtn));
    EXPECT_FALSE(on(view.RoleTalent1));
    EXPECT_FALSE(view.RoleTalentDetialPanel->activeSelf());

    ASSERT_TRUE(view.RefreshBtn->press());
    // The count is asserted first because the lookup of slot 3 below is dereferenced without a
    // check of its own.
    ASSERT_EQ(player().role_talent_array.size(), 6u);
    EXPECT_FALSE(on(view.RefreshBtn));
    EXPECT_TRUE(on(view.OpenAllBtn));
    EXPECT_TRUE(on(view.RoleTalent6));
    // The expected name is taken from whichever talent the roll put into slot 3, so the test does
    // not depend on a particular result.
    const MstRoleTalent* held = MasterManager::Instance().getRoleTalent(player().role_talent_array.find(3)->talent_id);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(view.RoleTalent3->btnLabel->text(), held->name);

    ASSERT_TRUE(view.RoleTalent3->press());
    // Slots are numbered from 1, which leaves 0 to mean that no slot is chosen.
    EXPECT_EQ(view.choose_pos, 3);
    EXPECT_TRUE(view.RoleTalentDetialPanel->activeSelf());
    EXPECT_EQ(text(view.Name), held->name);
    EXPECT_EQ(text(view.RefreshCostItem2), "珍品气运石 0");
    EXPECT_FALSE(shown(view.NewQuality.get()));
    EXPECT_FALSE(on(view.RoleTalentDetialReplaceBtn));

    // Closing the panel must also clear the chosen slot. The same slot is then pressed again to
    // show that it reopens and is not taken as already chosen.
    ASSERT_TRUE(view.RoleTalentDetialPanelMaskBtn->press());
    EXPECT_FALSE(view.RoleTalentDetialPanel->activeSelf());
    EXPECT_EQ(view.choose_pos, 0);
    ASSERT_TRUE(view.RoleTalent3->press());
    EXPECT_TRUE(view.RoleTalentDetialPanel->activeSelf());
}

TEST_F(TalentRoleTest, RerollWithoutStoneIsRefusedAndAPendingCandidateStaysUntilReplaced) {
    auto& view = open<UIRoleTalentView>("UIRoleTalent");
    ASSERT_TRUE(view.RefreshBtn->press());
    ASSERT_TRUE(view.RoleTalent1->press());
    ASSERT_TRUE(view.RoleTalentDetialRefreshBtn1->press());
    EXPECT_EQ(tips.back(), "材料不足");
    // A new_talent_id of 0 means that no candidate is waiting, so a refused reroll must leave it
    // at 0.
    EXPECT_EQ(player().role_talent_array.find(1)->new_talent_id, 0);
    EXPECT_EQ(text(view.RefreshCostItem1), "气运石 0");

    // Two stones are given on purpose: the first reroll uses one, and the one left over means the
    // later refusal comes from the pending candidate and not from a lack of stones.
    addItem(player(), 1331, BigInteger(2));
    ASSERT_TRUE(view.RoleTalentDetialRefreshBtn1->press());
    // Kept so that the later checks can tell that the second reroll left the candidate alone and
    // that replacing moves this very talent into the slot.
    const int32_t candidate = player().role_talent_array.find(1)->new_talent_id;
    ASSERT_NE(candidate, 0);
    EXPECT_EQ(text(view.RefreshCostItem1), "气运石 1");
    EXPECT_TRUE(shown(view.NewQuality.get()));
    EXPECT_EQ(text(view.NewName), MasterManager::Instance().getRoleTalent(candidate)->name);
    EXPECT_TRUE(on(view.RoleTalentDetialReplaceBtn));

    // A second reroll while one is pending is refused; the candidate stays on show.
    ASSERT_TRUE(view.RoleTalentDetialRefreshBtn1->press());
    EXPECT_EQ(player().role_talent_array.find(1)->new_talent_id, candidate);
    EXPECT_TRUE(on(view.RoleTalentDetialRemoveBtn));

    int heard = 0;
    // The listener is added just before the replace press, so refresh events from the earlier
    // rerolls are not counted.
    eng->events().addListener("OnUILobbyRefreshTalent", [&heard] { ++heard; });
    ASSERT_TRUE(view.RoleTalentDetialReplaceBtn->press());
    // Replacing moves the candidate into talent_id, after which the replace button and the
    // candidate's name disappear from the panel.
    EXPECT_EQ(player().role_talent_array.find(1)->talent_id, candidate);
    EXPECT_FALSE(on(view.RoleTalentDetialReplaceBtn));
    EXPECT_EQ(text(view.NewName), "");
    // At least one event is required, not exactly one, so repeated notifications are allowed.
    EXPECT_GE(heard, 1);
}

TEST_F(TalentRoleTest, ListCellOpensTheDetailOfItsTalent) {
    auto& list = open<UIRoleTalentListView>("UIRoleTalentList");
    ASSERT_EQ(list.RoleTalentList.size(), MasterManager::Instance().MstRoleTalentDict.size());
    RoleTalentCell& cell = *list.RoleTalentList[4];
    ASSERT_NE(cell.ClickBtn, nullptr);
    EXPECT_EQ(cell.Name->text(), MasterManager::Instance().getRoleTalent(cell.id)->name);
    ASSERT_TRUE(cell.ClickBtn->press());
    // The cell hands its talent id to the detail window through this shared parameter, so it must
    // hold the id of the pressed cell.
    EXPECT_EQ(DataManager::Instance().viewCallBackParam.intParam1, cell.id);
    auto* detail = dynamic_cast<UIRoleTalentDetialView*>(ui().getUIView("UIRoleTalentDetial"));
    ASSERT_NE(detail, nullptr);
    // The new window gets a frame to run before its description is read.
    eng->runFrame(0.01);
    EXPECT_EQ(text(detail->Desc), MasterManager::Instance().getRoleTalent(cell.id)->desc);
}

}  // namespace lobbytest
