// The spirit talent window driven through its own buttons, on the real tables and templates.

#include "LobbyFixture.h"

#include "core/CommonUtil.h"
#include "windows/talent/UISpiritTalentView.h"

namespace lobbytest {

class TalentSpiritTest : public LobbyFixture {
protected:
    UISpiritTalentView& open() {
        ui().OpenUI("UISpiritTalent");
        auto* view = dynamic_cast<UISpiritTalentView*>(ui().getUIView("UISpiritTalent"));
        EXPECT_NE(view, nullptr);
        eng->runFrame(0.01);
        return *view;
    }
};

TEST_F(TalentSpiritTest, BuyStudyAndForgetRedrawTheHeaderAndTheRow) {
    player().coin = BigInteger(100000000);
    player().diamond = BigInteger(1000);
    UISpiritTalentView& view = open();
    ASSERT_EQ(view.SpiritTalentList.size(), MasterManager::Instance().MstSpiritTalentDict.size());
    // This reference is kept across every press below, so the checks expect the row to be redrawn
    // in place and not replaced by a new cell.
    SpiritTalentCell& cell = *view.SpiritTalentList.front();
    EXPECT_EQ(cell.Level->text(), "技能等级：0/20");
    // The price shown is that of the next point: at level 0 it comes from row 1, and after one
    // purchase from row 2.
    EXPECT_EQ(text(view.CostCoin), CommonUtil::FormatNumber(MasterManager::Instance().getSpiritTalentPoint(1)->cost_coin));

    // Studying with no point: refused, row and header drawn unchanged.
    ASSERT_TRUE(cell.StudyBtn->press());
    EXPECT_EQ(tips.back(), "天赋点不够");
    EXPECT_EQ(cell.Level->text(), "技能等级：0/20");

    ASSERT_TRUE(view.UpgradeBtn->press());
    EXPECT_EQ(player().spirit_talent_level, 1);
    EXPECT_EQ(text(view.RemainPoint), "1");
    EXPECT_EQ(text(view.CostCoin), CommonUtil::FormatNumber(MasterManager::Instance().getSpiritTalentPoint(2)->cost_coin));

    // The press refused earlier now succeeds because a point is free: remaining goes from 1 to 0
    // and used from 0 to 1.
    ASSERT_TRUE(cell.StudyBtn->press());
    EXPECT_EQ(cell.Level->text(), "技能等级：1/20");
    EXPECT_EQ(text(view.RemainPoint), "0");
    EXPECT_EQ(text(view.UsePoint), "1");

    // Forgetting gives back the spent point but keeps the bought level of 1, so remaining is 1 - 0
    // = 1.
    ASSERT_TRUE(view.ResetBtn->press());
    EXPECT_EQ(cell.Level->text(), "技能等级：0/20");
    EXPECT_EQ(text(view.UsePoint), "0");
    EXPECT_EQ(text(view.RemainPoint), "1");
}

TEST_F(TalentSpiritTest, RemainingNeverNegativeAndTheLastPointShowsTheLimit) {
    // The row count serves as the highest level, which holds as long as the rows are numbered from
    // 1 without gaps.
    const int32_t last = static_cast<int32_t>(MasterManager::Instance().MstSpiritTalentPointDict.size());
    player().spirit_talent_level = last;
    player().spirit_talent_array.set(1, PlySpiritTalent{1, 5});
    // Spent is 5 + last against last bought, a difference of -5, which the header must show as 0.
    player().spirit_talent_array.set(2, PlySpiritTalent{2, last});  // more spent than bought
    // Ample coin makes sure that the refused purchase is due to the limit and not to the price.
    player().coin = BigInteger(100000000);
    UISpiritTalentView& view = open();
    EXPECT_EQ(text(view.RemainPoint), "0");
    EXPECT_EQ(text(view.CostCoin), "已达最多天赋点");
    ASSERT_TRUE(view.UpgradeBtn->press());
    EXPECT_EQ(tips.back(), "已达最多天赋点");
    EXPECT_EQ(player().spirit_talent_level, last);
}

}  // namespace lobbytest
