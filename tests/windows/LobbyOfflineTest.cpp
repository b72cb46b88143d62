// The offline reward window, opened by the lobby's first frame and on its own.

#include "LobbyFixture.h"

#include "core/CommonUtil.h"
#include "platform/widgets/Button.h"

namespace lobbytest {

class LobbyOfflineTest : public LobbyFixture {
protected:
    // Looks the window up afresh at each call and gives null when it is closed, so tests call it
    // again after a frame instead of keeping an old pointer.
    UIOfflineView* offline() { return dynamic_cast<UIOfflineView*>(ui().getUIView("UIOffline")); }
    // The arguments come as seconds, coin, exp, but the view's parameters carry exp in bigParam1
    // and coin in bigParam2.
    void openOffline(int seconds, int coin, int exp) {
        ParamInfo param;
        param.intParam1 = seconds;
        param.bigParam1 = BigInteger(exp);
        param.bigParam2 = BigInteger(coin);
        // Must be in place before OpenUI, because the view consumes the argument when it is
        // created.
        DataManager::Instance().viewCallBackParam = param;
        ui().OpenUI("UIOffline");
        eng->runFrame(0.01);
    }
};

TEST_F(LobbyOfflineTest, LobbyFirstFrameHandsOutTheRewardOnce) {
    // 125 seconds is two whole minutes and 5 seconds; the window keeps 125 in rewardTime and shows
    // the minutes alone.
    player().offline_time = 125;
    openLobby();
    UIOfflineView* view = offline();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->rewardTime, 125);
    EXPECT_EQ(text(view->OfflineTime), "2分钟");
    // The player's offline time is cleared by the hand-out, which is what stops later lobby frames
    // from opening the window again.
    EXPECT_EQ(player().offline_time, 0);
    // The argument is consumed at creation.
    EXPECT_EQ(DataManager::Instance().viewCallBackParam.intParam1, 0);

    // The mask keeps the window; confirm closes it, and later lobby frames never hand out again.
    view->MaskBtn->press();
    eng->runFrame(0.01);
    ASSERT_NE(offline(), nullptr);
    offline()->ConfirmBtn->press();
    eng->runFrame(0.01);
    EXPECT_EQ(offline(), nullptr);
    // Two seconds in steps of 0.1, enough for the lobby's one-second redraws to come round.
    for (int i = 0; i < 20; ++i) eng->runFrame(0.1);
    EXPECT_EQ(offline(), nullptr);

    // Opened again without a new hand-out: nothing earned is shown.
    ui().OpenUI("UIOffline");
    eng->runFrame(0.01);
    ASSERT_NE(offline(), nullptr);
    EXPECT_EQ(text(offline()->OfflineTime), "0秒");
    EXPECT_EQ(text(offline()->RewardCoin), CommonUtil::FormatNumber(BigInteger(0)));
    EXPECT_EQ(text(offline()->RewardExp), CommonUtil::FormatNumber(BigInteger(0)));
    EXPECT_TRUE(offline()->OfflineRewardList.empty());
}

// The cases sit on both sides of the change of unit: 59 stays in seconds, 60 and 119 both give 1
// minute, and 43200 / 60 gives 720 minutes with no larger unit.
TEST_F(LobbyOfflineTest, TimeAwayReadsInSecondsThenWholeMinutes) {
    struct Case {
        int seconds;
        const char* shown;
    } cases[] = {{0, "0秒"}, {59, "59秒"}, {60, "1分钟"}, {119, "1分钟"}, {43200, "720分钟"}};
    for (const Case& c : cases) {
        openOffline(c.seconds, 1234, 56);
        ASSERT_NE(offline(), nullptr);
        EXPECT_EQ(text(offline()->OfflineTime), c.shown);
        EXPECT_EQ(text(offline()->RewardCoin), CommonUtil::FormatNumber(BigInteger(1234)));
        EXPECT_EQ(text(offline()->RewardExp), CommonUtil::FormatNumber(BigInteger(56)));
        // Closed in each round, so that the next one creates a new window that takes its own
        // argument.
        ui().CloseUI("UIOffline");
        eng->runFrame(0.01);
    }
}

TEST_F(LobbyOfflineTest, DropsListInItemOrderWithNamesAndCounts) {
    const MasterManager& master = MasterManager::Instance();
    std::vector<int32_t> ids;
    // Takes three ids from the real item table, so the test does not depend on particular ids.
    for (const auto& [id, item] : master.MstItemDict) {
        ids.push_back(id);
        if (ids.size() == 3) break;
    }
    ASSERT_EQ(ids.size(), 3u);
    ParamInfo param;
    // Added in the order third, first, second, so a list in order of insertion would fail the
    // check.
    param.arrayParam1.set(ids[2], BigInteger(7));
    param.arrayParam1.set(ids[0], BigInteger(1));
    param.arrayParam1.set(ids[1], BigInteger(2));
    param.arrayParam1.set(-1, BigInteger(9));  // no such item: its row stays as the template has it
    DataManager::Instance().viewCallBackParam = param;
    ui().OpenUI("UIOffline");
    eng->runFrame(0.01);
    UIOfflineView* view = offline();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->OfflineRewardList.size(), 4u);
    // Id -1 is lower than the real ids and comes first, which is why the real items are compared
    // from row i + 1.
    EXPECT_EQ(view->OfflineRewardList[0]->itemId, -1);
    std::vector<int32_t> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < 3; ++i) {
        OfflineRewardCell& cell = *view->OfflineRewardList[i + 1];
        EXPECT_EQ(cell.itemId, sorted[i]);
        EXPECT_EQ(text(cell.ItemName), master.getItem(cell.itemId)->name + " x" + CommonUtil::FormatNumber(cell.itemCount));
    }
    // An unknown item still gets a row, but its name is left empty.
    EXPECT_EQ(text(view->OfflineRewardList[0]->ItemName), "");
}

}  // namespace lobbytest
