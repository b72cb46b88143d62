// The lottery window against the real templates, lottery tables and player rules.

#include "LobbyFixture.h"

#include <algorithm>

#include "core/UIUtil.h"
#include "platform/widgets/Button.h"
#include "player/gear/LotteryRules.h"
#include "windows/shop/UILotteryView.h"

namespace lobbytest {
namespace {

// Ends in a slash so that child names can be appended. The spelling "Detial" is that of the
// template paths, and changing it here alone would make the lookups fail.
const std::string kDetail = "ContentRoot/GroupDetialPanel/GroupDetialPanelContent/";

// Buttons are found by template path and pressed through engine::Button, so these tests cover the
// node names and the click wiring as well as the lottery rules.
class ShopLotteryTest : public LobbyFixture {
protected:
    UILotteryView& openLottery() {
        ui().OpenUI("UILottery");
        auto* view = dynamic_cast<UILotteryView*>(ui().getUIView("UILottery"));
        EXPECT_NE(view, nullptr);
        eng->runFrame(0.01);
        return *view;
    }
    // False means either a missing button, which is also reported with its path, or a press the
    // button did not take. A press that the lottery rules refuse still returns true.
    bool press(UILotteryView& view, const std::string& path) {
        auto* button = UIUtil::Find<engine::Button>(&view.transform(), path);
        EXPECT_NE(button, nullptr) << path;
        return button && button->press();
    }
    // Empties the holding first, so n is the final count and not an increase. Without that, going
    // from 9 to 10 tickets below would leave 19.
    void setTickets(int64_t n) {
        removeItem(player(), kLotteryTicket, getItemCount(player(), kLotteryTicket));
        if (n > 0) addItem(player(), kLotteryTicket, BigInteger(n));
    }
};

TEST_F(ShopLotteryTest, DrawOnceSpendsTheLastTicketAndShowsTheReward) {
    setTickets(1);
    UILotteryView& view = openLottery();
    EXPECT_EQ(text(view.RemainCount), "剩余抽奖券：1");
    // Despite its name, LotteryTenBtn draws once: one ticket goes and one reward comes back.
    // LotteryThreeBtn is the one that draws ten times.
    ASSERT_TRUE(press(view, "ContentRoot/LotteryTenBtn"));
    EXPECT_EQ(text(view.RemainCount), "剩余抽奖券：0");
    ASSERT_EQ(view.lotteryRewardArray.size(), 1u);
    ASSERT_EQ(view.RewardList.size(), 1u);
    ASSERT_NE(view.RewardPanel, nullptr);
    EXPECT_TRUE(view.RewardPanel->activeSelf());
    ASSERT_TRUE(press(view, "ContentRoot/RewardPanel/RewardPanelContent/GetRewardBtn"));
    EXPECT_FALSE(view.RewardPanel->activeSelf());
}

TEST_F(ShopLotteryTest, TenDrawsNeedTenTicketsAndListInDrawOrder) {
    setTickets(9);
    UILotteryView& view = openLottery();
    ASSERT_TRUE(press(view, "ContentRoot/LotteryThreeBtn"));
    EXPECT_EQ(tips.back(), "材料不足");
    // Nine tickets buy nothing at all: there is no partial draw, and the ticket count stays whole.
    EXPECT_EQ(getItemCount(player(), kLotteryTicket), BigInteger(9));
    EXPECT_TRUE(view.RewardList.empty());
    EXPECT_FALSE(view.RewardPanel->activeSelf());

    setTickets(10);
    ASSERT_TRUE(press(view, "ContentRoot/LotteryThreeBtn"));
    EXPECT_EQ(text(view.RemainCount), "剩余抽奖券：0");
    ASSERT_EQ(view.RewardList.size(), 10u);
    for (size_t n = 0; n < view.RewardList.size(); ++n) {
        const RewardItemCell& cell = *view.RewardList[n];
        // Cell ids count from 1 while the reward array counts from 0, so the tenth cell has id 10
        // and shows lotteryRewardArray[9].
        EXPECT_EQ(cell.id, static_cast<int32_t>(n + 1));
        EXPECT_EQ(cell.config.model_id, view.lotteryRewardArray[n].model_id);
        // A reward without an item row has no name to compare here, so its text is left unchecked.
        if (const MstItem* item = MasterManager::Instance().getItem(cell.config.model_id)) {
            EXPECT_EQ(text(cell.ItemName), item->name + " x" + cell.config.count.toString());
        }
    }
}

TEST_F(ShopLotteryTest, OddsPanelStepsBetweenLevelOneAndTheLastRowPlusOne) {
    UILotteryView& view = openLottery();
    view.onOpenGroupDetialPanelBtnClick(1);
    ASSERT_TRUE(view.GroupDetialPanel->activeSelf());
    EXPECT_EQ(text(view.GroupLevel), "等级 1");
    const auto w = getLotteryWeightArray(1, 1, 1);
    // A quality without an entry in the weights counts as 0 and not as an error.
    const int32_t* q1 = w.find(1);
    EXPECT_EQ(text(view.QualityRate1), CommonUtil::FormatNumberPercent(BigInteger(q1 ? *q1 : 0), 2));

    ASSERT_TRUE(press(view, kDetail + "ReduceGroupLevelBtn"));
    EXPECT_EQ(view.choose_group_level, 1);
    EXPECT_EQ(tips.back(), "已达最低等级");

    int32_t top = 0;
    for (const auto& [id, row] : MasterManager::Instance().MstLotteryLevelDict) {
        (void)row;
        // Takes the highest key instead of the row count, so gaps in the table do not matter.
        top = std::max(top, id);
    }
    // The last level that can be reached lies one past the last row. With a top row of 5 the loop
    // presses five times, from level 1 to level 6, and the next press is refused.
    for (int32_t level = 2; level <= top + 1; ++level) ASSERT_TRUE(press(view, kDetail + "AddGroupLevelBtn"));
    EXPECT_EQ(text(view.GroupLevel), "等级 " + std::to_string(top + 1));
    tips.clear();
    press(view, kDetail + "AddGroupLevelBtn");
    EXPECT_EQ(tips.back(), "已达最大等级");
    EXPECT_EQ(view.choose_group_level, top + 1);

    ASSERT_TRUE(press(view, "ContentRoot/GroupDetialPanel/GroupDetialPanelMaskBtn"));
    EXPECT_FALSE(view.GroupDetialPanel->activeSelf());
}

}  // namespace
}  // namespace lobbytest
