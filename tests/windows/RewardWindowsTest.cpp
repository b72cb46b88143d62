// The reward windows driven through their own buttons, on the real tables and templates.

#include <algorithm>

#include "LobbyFixture.h"

#include "core/CommonUtil.h"
#include "core/StringManager.h"
#include "online/ChannelManager.h"
#include "windows/rewards/UIDailyRewardView.h"
#include "windows/rewards/UIOnlineRewardView.h"
#include "windows/rewards/UISignView.h"
#include "windows/rewards/UITapRewardView.h"
#include "windows/rewards/UITaskView.h"

namespace lobbytest {
namespace {

// What a claim row shows.
struct RowLook {
    // False also stands for a row without a mask, as look gives when it is passed a null handle.
    bool mask;
    bool buttonShown;
    bool interactable;
    std::string caption;
    // Compares all four fields, so one EXPECT_EQ checks the whole state of a row.
    friend bool operator==(const RowLook&, const RowLook&) = default;
};

// Lets a failed comparison print the row in words. It sits in the same namespace as RowLook so
// that the test library finds it by argument lookup.
std::ostream& operator<<(std::ostream& os, const RowLook& r) {
    return os << "{mask " << r.mask << ", shown " << r.buttonShown << ", on " << r.interactable << ", \""
              << r.caption << "\"}";
}

RowLook look(const engine::Handle<engine::GameObject>& maskHandle,
             const engine::Handle<UIScaleButton>& buttonHandle) {
    const engine::GameObject* mask = maskHandle.get();
    const UIScaleButton* button = buttonHandle.get();
    return {mask && mask->activeSelf(), button && button->gameObject().activeSelf(),
            button && button->interactable(), button && button->btnLabel ? button->btnLabel->text() : "<none>"};
}

std::string caption(const engine::Handle<UIScaleButton>& b) { return b && b->btnLabel ? b->btnLabel->text() : "<none>"; }

// Stands in for the store and keeps the callback instead of calling it, so the test decides when
// the store answers.
class FakeStore : public StoreSdk {
public:
    // Both pointers are borrowed from the test's local variables. The fake itself belongs to
    // ChannelManager, so results are read through these and not through the fake.
    std::vector<std::string>* opened;
    std::function<void(bool)>* pending;
    FakeStore(std::vector<std::string>* o, std::function<void(bool)>* p) : opened(o), pending(p) {}
    void openReviewPage(const std::string& gameId, std::function<void(bool)> callback) override {
        opened->push_back(gameId);
        *pending = std::move(callback);
    }
    void updateOrOpenWeb(const std::string&, const std::string&) override {}
};

}  // namespace

class RewardWindowsTest : public LobbyFixture {
protected:
    // ChannelManager is shared between tests, so it is released here to keep one test's fake store
    // from reaching the next, and this happens before the base fixture is taken down.
    void TearDown() override {
        ChannelManager::Release();
        LobbyFixture::TearDown();
    }

    template <class View>
    View* open(const std::string& name) {
        // The frame runs before the view is looked up. A null result is returned to the caller,
        // which can then stop the test with ASSERT_NE.
        ui().OpenUI(name);
        eng->runFrame(0.01);
        auto* view = dynamic_cast<View*>(ui().getUIView(name));
        EXPECT_NE(view, nullptr) << name;
        return view;
    }
    void closeAll(const std::string& name) {
        ui().CloseUI(name);
        eng->runFrame(0.01);
    }
    // Builds the text "name xcount" from the first element alone, so the list must not be empty
    // and its model_id must exist in the item table.
    static std::string firstReward(const std::vector<DropConfigElement>& rewards) {
        const MstItem* item = MasterManager::Instance().getItem(rewards.front().model_id);
        return item->name + " x" + rewards.front().count.toString();
    }
};

TEST_F(RewardWindowsTest, SignInRowsFollowTheCycleAndClaimOnlyToday) {
    const RowLook claimed{true, true, false, "已领取"};
    const RowLook today{false, true, true, "可领取"};
    const MstSign* last = MasterManager::Instance().getSign(30);
    ASSERT_NE(last, nullptr);
    // Rows repeat every 30 claims. A count of 61 leaves 61 % 30 = 1, so row 1 is claimed and row 2
    // is today's. At a count of 30 the rows start over with none claimed, and from then on each
    // row shows the reward of day 30.
    struct Case {
        int count, flag;
        int claimedUpTo;  // rows 1..claimedUpTo claimed
        int todayRow;     // 0: none
        bool lastRewardEverywhere;
    } cases[] = {{0, 0, 0, 1, false}, {5, 1, 5, 0, false}, {29, 0, 29, 30, false}, {30, 1, 0, 0, true},
                 {30, 0, 0, 1, true}, {61, 0, 1, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count) + " flag " + std::to_string(c.flag));
        player().sign_reward_count = c.count;
        player().sign_reward_flag = c.flag;
        UISignView* view = open<UISignView>("UISign");
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->SignList.size(), 30u);
        for (const auto& cell : view->SignList) {
            const RowLook got = look(cell->Mask, cell->RewardBtn);
            // The claimed rows are tested first, then today's. The rows left over must show
            // neither mask nor button.
            if (cell->id <= c.claimedUpTo) EXPECT_EQ(got, claimed) << "row " << cell->id;
            else if (cell->id == c.todayRow) EXPECT_EQ(got, today) << "row " << cell->id;
            else EXPECT_FALSE(got.mask || got.buttonShown || got.interactable) << "row " << cell->id;
            EXPECT_EQ(cell->Day->text(), "第" + std::to_string(cell->id) + "天");
            const MstSign* shown = c.lastRewardEverywhere ? last : MasterManager::Instance().getSign(cell->id);
            EXPECT_EQ(cell->RewardName->text(), firstReward(shown->rewardArray)) << "row " << cell->id;
        }
        EXPECT_EQ(text(view->Tips), c.flag > 0 ? "今日已签到" : "今日未签到");
        closeAll("UISign");
    }
}

TEST_F(RewardWindowsTest, SignInClaimThroughTheRowButton) {
    // Tries the first and the last row of the cycle. The list is indexed from 0, so index count is
    // the row with id count + 1, which is today's.
    for (int count : {0, 29}) {
        SCOPED_TRACE(count);
        player().sign_reward_count = count;
        player().sign_reward_flag = 0;
        UISignView* view = open<UISignView>("UISign");
        ASSERT_NE(view, nullptr);
        SignCell& row = *view->SignList[count];
        ASSERT_EQ(row.id, count + 1);
        const BigInteger diamondsBefore = player().diamond;
        EXPECT_TRUE(row.RewardBtn->press());
        EXPECT_EQ(player().sign_reward_count, count + 1);
        EXPECT_EQ(player().sign_reward_flag, 1);
        // The last day's reward is diamonds; the first day's is an item.
        if (count == 29) {
            EXPECT_GT(player().diamond, diamondsBefore);
        }
        // With 29 the count is now 30, for which a newly opened window shows no claimed row. The
        // row just pressed must still turn to claimed in the open window.
        EXPECT_EQ(look(row.Mask, row.RewardBtn), (RowLook{true, true, false, "已领取"}));
        EXPECT_EQ(text(view->Tips), "今日已签到");
        EXPECT_EQ(view->Tips->color(), (engine::Color{62 / 255.0f, 1.0f, 0.0f, 1.0f}));

        // A second claim the same day is refused and changes nothing.
        EXPECT_FALSE(row.RewardBtn->press());
        // Calling the handler directly gets around the disabled button, which shows that the
        // handler refuses a repeated claim by itself.
        row.onRewardBtnClick();
        EXPECT_EQ(player().sign_reward_count, count + 1);
        closeAll("UISign");
    }
}

TEST_F(RewardWindowsTest, OnlineRewardRowsClaimOnceWhenTheTimeIsReached) {
    const MstOnlineReward* first = MasterManager::Instance().getOnlineReward(1);
    ASSERT_NE(first, nullptr);
    // One second short of the limit, so together with the exact value set later this fixes the
    // comparison as "at least".
    player().daily_online_time = first->time - 1;
    UIOnlineRewardView* view = open<UIOnlineRewardView>("UIOnlineReward");
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->OnlineRewardList.size(), MasterManager::Instance().MstOnlineRewardDict.size());
    OnlineRewardCell& row = *view->OnlineRewardList.front();
    ASSERT_EQ(row.id, 1);
    EXPECT_EQ(row.Time->text(), std::to_string(first->time) + "秒");
    EXPECT_EQ(row.Reward->text(), firstReward(first->rewardArray));
    const ::Color quality =
        CommonUtil::getColorByQuality(MasterManager::Instance().getItem(first->rewardArray.front().model_id)->quality);
    EXPECT_EQ(row.Reward->color(), (engine::Color{quality.r / 255.0f, quality.g / 255.0f, quality.b / 255.0f,
                                                  quality.a / 255.0f}));
    EXPECT_EQ(look(nullptr, row.GetRewardBtn).caption, "未完成");
    EXPECT_FALSE(row.GetRewardBtn->press());

    // Exactly the row's time: claimable, shown within a second without a press.
    player().daily_online_time = first->time;
    // A frame of one second triggers the timed redraw, since changing the player field does not
    // touch the window.
    eng->runFrame(1.0);
    EXPECT_EQ(text(view->OnlineTime), "今日累计在线 " + std::to_string(first->time) + "秒");
    EXPECT_EQ(look(nullptr, row.GetRewardBtn), (RowLook{false, true, true, "可领取"}));

    const BigInteger diamondsBefore = player().diamond;
    EXPECT_TRUE(row.GetRewardBtn->press());
    EXPECT_GT(player().diamond, diamondsBefore);
    // Counts how often id 1 is recorded. Repeating this after the direct handler call would expose
    // a duplicate entry.
    EXPECT_EQ(std::count(player().online_reward_array.begin(), player().online_reward_array.end(), 1), 1);
    EXPECT_EQ(look(nullptr, row.GetRewardBtn), (RowLook{false, true, false, "已领取"}));
    row.onGetRewardBtnClick();
    EXPECT_EQ(std::count(player().online_reward_array.begin(), player().online_reward_array.end(), 1), 1);
    // The total gain equals a single reward, so the direct call after the claim paid nothing.
    EXPECT_EQ(player().diamond, diamondsBefore + BigInteger(first->rewardArray.front().count));
}

TEST_F(RewardWindowsTest, DailyFirstRewardNeedsTheAdvertAndPaysOnce) {
    player().first_reward_flag = 0;
    // The extra is 50 diamonds for each past reward: 3 give the 150 shown now, and the claim
    // raises the count to 4, which gives 200.
    player().history_daily_reward_count = 3;
    UIDailyRewardView* view = open<UIDailyRewardView>("UIDailyReward");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(text(view->ExtraCount), "额外钻石x150");
    EXPECT_EQ(caption(view->GetFirstRewardBtn), "领取");
    // The press succeeds although nothing is paid: the button stays active and answers with a
    // message instead of being disabled.
    EXPECT_TRUE(view->GetFirstRewardBtn->press());
    EXPECT_EQ(tips, (std::vector<std::string>{"今日还未观看广告"}));

    player().first_reward_flag = 1;
    const BigInteger before = player().diamond;
    view->GetFirstRewardBtn->press();
    // 650 is 500 plus the extra of 150 that was shown before the claim, so the payout must use the
    // old count and not the raised one.
    EXPECT_EQ(player().diamond, before + BigInteger(650));
    EXPECT_EQ(caption(view->GetFirstRewardBtn), "已领取");
    EXPECT_EQ(text(view->ExtraCount), "额外钻石x200");
    view->GetFirstRewardBtn->press();
    EXPECT_EQ(player().diamond, before + BigInteger(650));
    EXPECT_EQ(tips.back(), "今日已领取");
}

TEST_F(RewardWindowsTest, StoreReviewOpensThePageFirstThenClaimsOnce) {
    std::vector<std::string> opened;
    std::function<void(bool)> pending;
    // Must be set before the button is pressed, since the press is what asks the store to open its
    // page.
    ChannelManager::Instance().setStoreSdk(std::make_unique<FakeStore>(&opened, &pending));
    info().tap_game_id = "224466";
    UITapRewardView* view = open<UITapRewardView>("UITapReward");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(caption(view->GetRewardBtn), "前往");

    const BigInteger before = player().diamond;
    view->GetRewardBtn->press();
    EXPECT_EQ(opened, (std::vector<std::string>{"224466"}));
    // The flag goes from 0 to 1 when the store reports success and to 2 when the reward is
    // claimed. Opening the page alone moves neither the flag nor the diamonds.
    EXPECT_EQ(player().tap_reward_flag, 0);
    EXPECT_EQ(player().diamond, before);
    eng->runFrame(1.0);
    EXPECT_EQ(caption(view->GetRewardBtn), "前往");  // the store has not answered yet

    // Calling an empty std::function throws, so the test stops here if the press passed on no
    // callback.
    ASSERT_TRUE(pending);
    pending(true);
    // The caption is read after a one-second frame, which gives the open window time to pick up
    // the new flag.
    eng->runFrame(1.0);
    EXPECT_EQ(player().tap_reward_flag, 1);
    EXPECT_EQ(caption(view->GetRewardBtn), "领取");

    view->GetRewardBtn->press();
    EXPECT_EQ(player().tap_reward_flag, 2);
    EXPECT_GT(player().diamond, before);
    EXPECT_EQ(caption(view->GetRewardBtn), "已领取");
    const BigInteger after = player().diamond;
    view->GetRewardBtn->press();
    eng->runFrame(1.0);
    EXPECT_EQ(player().diamond, after);
    // Still one entry, so neither the claim nor the press after it opened the store page again.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(caption(view->GetRewardBtn), "已领取");
}

TEST_F(RewardWindowsTest, TaskRowsShowProgressAndClaimOnlyTheirOwn) {
    const MasterManager& master = MasterManager::Instance();
    const std::vector<const MstTask*> daily = master.getTaskArrayByTaskType(1);
    ASSERT_GE(daily.size(), 2u);
    const MstTask& done = *daily[0];
    // The trailing underscore keeps this variable from hiding the fixture's open, which is called
    // just below.
    const MstTask& open_ = *daily[1];
    // Progress is set to the full target and the state to 1, which stands for finished but not
    // claimed; a claim turns it into 2.
    player().task_array.set(done.id, PlyTask::Create(done.id, done.finish_type, BigInteger(done.param.longParam1), 1));

    UITaskView* view = open<UITaskView>("UITask");
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->TaskList.size(), daily.size());
    // Rows must be in strictly rising id order, which also rules out duplicates. A finished task
    // is not moved to the front.
    for (size_t i = 1; i < view->TaskList.size(); ++i) EXPECT_LT(view->TaskList[i - 1]->id, view->TaskList[i]->id);
    // Finds a row by id, so the checks do not depend on its position in the list.
    auto row = [&](int32_t id) -> TaskCell& {
        return **std::find_if(view->TaskList.begin(), view->TaskList.end(), [id](auto& c) { return c->id == id; });
    };
    // The reference is taken once and read again after the claim, so the claim has to redraw this
    // same cell.
    TaskCell& doneRow = row(done.id);
    TaskCell& openRow = row(open_.id);
    EXPECT_EQ(openRow.Progress->text(), "进度：0 / " + std::to_string(open_.param.longParam1));
    EXPECT_EQ(openRow.Tips->text(), open_.tips);
    EXPECT_EQ(openRow.Reward->text(), firstReward(open_.rewardArray));
    EXPECT_EQ(look(nullptr, openRow.GetRewardBtn), (RowLook{false, true, false, "未完成"}));
    EXPECT_EQ(look(nullptr, doneRow.GetRewardBtn), (RowLook{false, true, true, "可领取"}));
    // The claimable row next to it must not make this one claimable, so the unfinished row is
    // pressed while the other is ready.
    EXPECT_FALSE(openRow.GetRewardBtn->press());

    EXPECT_TRUE(doneRow.GetRewardBtn->press());
    EXPECT_EQ(player().task_array.find(done.id)->state, 2);
    EXPECT_EQ(look(nullptr, doneRow.GetRewardBtn), (RowLook{false, true, false, "已领取"}));
    EXPECT_EQ(doneRow.GetRewardBtn->btnLabel->color(), (engine::Color{0.0f, 0x25 / 255.0f, 0x4B / 255.0f, 1.0f}));
    const BigInteger diamonds = player().diamond;
    // Bypasses the disabled button to show that the handler pays nothing for a task already in
    // state 2.
    doneRow.onGetRewardBtnClick();
    EXPECT_EQ(player().diamond, diamonds);
    EXPECT_EQ(player().task_array.find(done.id)->state, 2);
}

TEST_F(RewardWindowsTest, HonorRowsShowNameDescriptionAndBonusAndClaimOnce) {
    const MasterManager& master = MasterManager::Instance();
    ASSERT_FALSE(master.MstHonorDict.empty());
    const MstHonor& honor = master.MstHonorDict.begin()->second;
    // The state is set to 1 by hand, so a progress of 7 does not have to reach the target. The 7
    // is there to appear in the progress text.
    player().honor_array.set(honor.id, PlyHonor::Create(honor.id, honor.finish_type, BigInteger(7), 1));

    UIHonorView* view = open<UIHonorView>("UIHonor");
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->HonorList.size(), master.MstHonorDict.size());
    HonorCell& row = *view->HonorList.front();
    ASSERT_EQ(row.id, honor.id);
    // The fields are used differently from their names here: Tips shows the honor's name and
    // Reward shows its description.
    EXPECT_EQ(row.Tips->text(), honor.name);
    EXPECT_EQ(row.Reward->text(), honor.tips);
    EXPECT_EQ(row.Progress->text(), "进度：7 / " + std::to_string(honor.param.longParam1));
    // The bonus text is the property's name followed by its value, and both type and id are needed
    // to format the value.
    EXPECT_EQ(row.Property->text(), "属性奖励：" + StringManager::GetPropertyString(honor.property_id) +
                                        StringManager::GetPropertyValueStr(honor.property_type, honor.property_id,
                                                                           BigInteger(honor.property_value)));
    HonorCell& other = *view->HonorList[1];
    EXPECT_EQ(look(nullptr, other.GetRewardBtn), (RowLook{false, true, false, "未完成"}));

    EXPECT_TRUE(row.GetRewardBtn->press());
    EXPECT_EQ(player().honor_array.find(honor.id)->state, 2);
    EXPECT_EQ(look(nullptr, row.GetRewardBtn), (RowLook{false, true, false, "已领取"}));
    row.onGetRewardBtnClick();
    EXPECT_EQ(player().honor_array.find(honor.id)->state, 2);
    // Checked again after the claim, so a claim that spilled over to a neighbouring row would be
    // noticed.
    EXPECT_EQ(look(nullptr, other.GetRewardBtn), (RowLook{false, true, false, "未完成"}));

    // Closed by its mask.
    view->MaskBtn->press();
    eng->runFrame(0.01);
    EXPECT_FALSE(isOpen("UIHonor"));
}

}  // namespace lobbytest
