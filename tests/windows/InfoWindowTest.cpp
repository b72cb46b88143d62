// The advert, milestone, history, detail property and shell windows against the real templates, tables
// and player rules; the advert runs through the channel's stand-in advert service.

#include "LobbyFixture.h"

#include <optional>

#include "app/AppOutlets.h"
#include "core/UIUtil.h"
#include "online/ChannelManager.h"
#include "platform/widgets/Button.h"
#include "player/modules/PlayerModule.h"
#include "player/progression/AdvertRewards.h"
#include "windows/info/UIAdvertiseView.h"
#include "windows/info/UIHistoryRecordView.h"

namespace lobbytest {
namespace {

// Paid adverts go through the real channel and its stand-in advert service, whose reward the game grants.
class ChannelOutlets : public RecordingOutlets {
public:
    // The base class records the call first, then the same advert type goes to the channel, so a
    // test can see both the request and its effect.
    void playAd(int32_t adType) override {
        RecordingOutlets::playAd(adType);
        ChannelManager::Instance().PlayAd(adType);
    }
};

// Adds the advert chain to the lobby world: a press reaches the outlets, they ask the channel to
// play, and the installed grant stands ready for the reward.
class InfoWindowTest : public LobbyFixture {
protected:
    // Optional, so that the outlets are built inside SetUp, after the lobby world, and destroyed
    // in TearDown before it. lastTip may be used only between those two points.
    std::optional<ChannelOutlets> channelOutlets;
    AppAdvertGrant grant;

    void SetUp() override {
        LobbyFixture::SetUp();
        // The channel is released before the outlets exist and again at the end of TearDown, so
        // each test starts with its own channel state.
        ChannelManager::Release();
        channelOutlets.emplace();
        AdvertGrant::install(&grant);
    }
    // Undoes SetUp in reverse: the grant is uninstalled while the member it points to is still
    // alive, and the outlets go before the lobby world does.
    void TearDown() override {
        AdvertGrant::install(nullptr);
        channelOutlets.reset();
        LobbyFixture::TearDown();
        ChannelManager::Release();
    }

    // Opens a window by its table name and runs one short frame, so the caller sees it after its
    // first frame. View may be a base class, which is how windows without a class of interest are
    // opened as UIBaseView.
    template <class View>
    View& open(const std::string& name) {
        ui().OpenUI(name);
        auto* view = dynamic_cast<View*>(ui().getUIView(name));
        EXPECT_NE(view, nullptr) << name;
        eng->runFrame(0.01);
        return *view;
    }
    // The path is relative to the view's own transform. The result is false both for a missing
    // button, which also fails the test, and for a button that refuses the press, such as one that
    // is not interactable.
    bool press(UIBaseView& view, const std::string& path) {
        auto* button = UIUtil::Find<engine::Button>(&view.transform(), path);
        EXPECT_NE(button, nullptr) << path;
        return button && button->press();
    }
    // Steps of 0.1 add up with rounding, so a run may take one frame more than the division
    // suggests: ten steps reach 0.9999999999999999, and runSeconds(1.0) therefore runs an
    // eleventh.
    void runSeconds(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) eng->runFrame(0.1);
    }
    // Reads the tips recorded by the outlets, not the fixture's own tips list, which
    // PlayerNotice::showTips fills. No tip yet gives an empty string.
    std::string lastTip() const {
        const std::vector<std::string>& shown = channelOutlets->tips;
        return shown.empty() ? std::string() : shown.back();
    }
};

TEST_F(InfoWindowTest, DiamondAdvertPaysAfterThePlayedAdvertThenFreeFromTwentyAndRefusesOtherwise) {
    info().open_ad = 1;
    info().tapad_percent = 0;  // always the mediation advert, never the tap advert
    ChannelManager::Instance().InitAD("app", "key", "reward-slot");
    runSeconds(0.2);
    // A reference into the player record, so later checks read the live counts and writes take
    // effect at once.
    PlyAdvertiseInfo& ad = player().advertise_info;
    // One below twenty, so this watch still has to play an advert and the next one no longer does.
    // The total is set apart from it because the two labels read different counters.
    ad.watch_count = 19;
    ad.total_watch_count = 37;
    auto& view = open<UIAdvertiseView>("UIAdvertise");
    EXPECT_EQ(text(view.AdvertiseCount), "19/50");
    EXPECT_EQ(text(view.ExtraRewardDiamond), "累积观看37次，额外获得深渊石x15");

    // A copy, not a reference: the later sums need the amount held before the press.
    const BigInteger before = player().diamond;
    ASSERT_TRUE(press(view, "ContentRoot/WatchAdvertiseBtn"));
    EXPECT_EQ(player().diamond, before);  // nothing until the advert has played
    EXPECT_EQ(ad.watch_count, 19);
    // Covers loading and playing the advert, with half a second to spare for the reward and the
    // redraw.
    runSeconds(StandInAdvertSdk::kLoadSeconds + StandInAdvertSdk::kPlaySeconds + 0.5);
    EXPECT_EQ(player().diamond, before + BigInteger(115));
    EXPECT_EQ(ad.watch_count, 20);
    EXPECT_EQ(text(view.AdvertiseCount), "20/50");
    EXPECT_EQ(text(view.ExtraRewardDiamond), "累积观看38次，额外获得深渊石x15");

    // The paid advert started a cool-down: the press names what is left and plays nothing.
    ASSERT_GT(ad.cd_time, CommonUtil::GetCurrentTime());
    // Taken just before the press with no frame in between, so the seconds match those in the tip.
    const int32_t left = ad.cd_time - CommonUtil::GetCurrentTime();
    press(view, "ContentRoot/WatchAdvertiseBtn");
    EXPECT_EQ(lastTip(), "广告冷却中 " + std::to_string(left) + "秒");
    EXPECT_EQ(ad.watch_count, 20);

    // From twenty watches the reward comes at once, with no cool-down after it.
    ad.cd_time = 0;
    press(view, "ContentRoot/WatchAdvertiseBtn");
    // No frame has run since the press, so the count and the reward must have changed within the
    // press itself. The total of 230 is two rewards of 115.
    EXPECT_EQ(ad.watch_count, 21);
    EXPECT_EQ(player().diamond, before + BigInteger(230));
    EXPECT_EQ(ad.cd_time, 0);

    // Each row breaks one condition alone: 50 watches reach the limit with adverts on, while 21
    // are under the limit with adverts off. The cool-down is still 0 from above, so it cannot be
    // what refuses.
    struct Refusal {
        int32_t watchCount;
        int32_t openAd;
        const char* tip;
    } refusals[] = {{50, 1, "次数不足"}, {21, 0, "广告暂未开放"}};
    for (const Refusal& r : refusals) {
        ad.watch_count = r.watchCount;
        info().open_ad = r.openAd;
        const BigInteger held = player().diamond;
        press(view, "ContentRoot/WatchAdvertiseBtn");
        // Time passes before the checks, so that a reward arriving late would be noticed as well.
        runSeconds(3.0);
        EXPECT_EQ(lastTip(), r.tip);
        EXPECT_EQ(player().diamond, held);
        EXPECT_EQ(ad.watch_count, r.watchCount);
    }

    press(view, "ContentRoot/MaskBtn");
    EXPECT_FALSE(isOpen("UIAdvertise"));
}

// With 10 watches the milestones at 5 and 10 can be claimed and those at 15 and 20 cannot; claims
// are recorded by milestone id, not by watch count.
TEST_F(InfoWindowTest, MilestoneIsClaimedOnceAndOnlyFromItsCount) {
    player().advertise_info.watch_count = 10;
    auto& view = open<UIAccumulativeAdvertiseView>("UIAccumulativeAdvertise");
    // Fatal on a mismatch, because the loop below indexes four cells.
    ASSERT_EQ(view.AccumulativeAdvertiseList.size(), 4u);
    struct Row {
        const char* caption;
        bool interactable;
        const char* count;
    } rows[] = {{"可领取", true, "累计参与变强<color=#D3FF69> 10/5 </color>次"},
                {"可领取", true, "累计参与变强<color=#D3FF69> 10/10 </color>次"},  // equal to the count
                {"未完成", false, "累计参与变强<color=#D3FF69> 10/15 </color>次"},
                {"未完成", false, "累计参与变强<color=#D3FF69> 10/20 </color>次"}};
    for (size_t i = 0; i < 4; ++i) {
        AccumulativeAdvertiseCell& cell = *view.AccumulativeAdvertiseList[i];
        EXPECT_EQ(cell.id, static_cast<int32_t>(i + 1));
        ASSERT_NE(cell.GetRewardBtn, nullptr);
        EXPECT_EQ(cell.GetRewardBtn->btnLabel->text(), rows[i].caption);
        EXPECT_EQ(cell.GetRewardBtn->interactable(), rows[i].interactable);
        EXPECT_EQ(cell.Count->text(), rows[i].count);
    }
    EXPECT_EQ(view.AccumulativeAdvertiseList[0]->Reward->text(), "今日观看5次广告");

    // The same cell object is read before and after the claim, so the claim has to redraw the row
    // in place.
    AccumulativeAdvertiseCell& second = *view.AccumulativeAdvertiseList[1];
    ASSERT_TRUE(second.GetRewardBtn->press());
    // The 2 is the id of the milestone that needs 10 watches.
    EXPECT_EQ(player().accumulative_advertise_array, std::vector<int32_t>{2});
    EXPECT_EQ(second.GetRewardBtn->btnLabel->text(), "已领取");
    EXPECT_FALSE(second.GetRewardBtn->interactable());
    EXPECT_FALSE(second.GetRewardBtn->press());
    // Calls the handler directly, past the disabled button, so the rule is checked and not just
    // the button's state.
    view.onAccumulativeAdvertiseBtnClick(2);  // a second claim by any road grants nothing
    EXPECT_EQ(player().accumulative_advertise_array, std::vector<int32_t>{2});

    // Id 3 needs 15 watches and the player has 10, so the handler answers with a tip and leaves
    // the claimed list alone.
    view.onAccumulativeAdvertiseBtnClick(3);
    EXPECT_EQ(lastTip(), "条件不满足");
    EXPECT_EQ(player().accumulative_advertise_array, std::vector<int32_t>{2});
    // Claiming the second milestone does not claim the lower one along with it.
    EXPECT_EQ(view.AccumulativeAdvertiseList[0]->GetRewardBtn->btnLabel->text(), "可领取");
}

TEST_F(InfoWindowTest, HistoryRecordShowsTheLifetimeFiguresOfAFilledPlayer) {
    PlyPlayer& p = player();
    p.create_time = 1767225600 - 1;  // the last second of 2025 in UTC
    p.history_kill_monster = 12345;
    p.history_advertise_count = 67;
    p.history_lottery_count = 89;
    p.sign_reward_count = 7;
    p.ancient_weapon_array.getOrAdd(1).level = 3;
    p.ancient_cloth_array.getOrAdd(2).level = 4;
    p.artifact_array.getOrAdd(1).level = 5;
    // Set before the window opens, since the date is drawn with the offset then in force: 23:59:59
    // UTC plus eight hours is 07:59:59 on the next day, which here is also the next year.
    clock_.setOffsetSeconds(8 * 3600);
    auto& view = open<UIHistoryRecordView>("UIHistoryRecord");
    EXPECT_EQ(text(view.CreateTime), "2026年1月1日");
    EXPECT_EQ(text(view.KillMonster), "12345");
    EXPECT_EQ(text(view.AdvertiseCount), "67");
    EXPECT_EQ(text(view.LotteryCount), "89");
    EXPECT_EQ(text(view.SignCount), "7");
    EXPECT_EQ(text(view.EquipCount), "7");  // weapon and cloth levels together
    EXPECT_EQ(text(view.ArtifactLevel), "5");
    // This row is expected to show the player's map index, whatever its name suggests.
    EXPECT_EQ(text(view.TowerCount), std::to_string(getMapIndex(p)));

    // Redrawn on the one-second tick.
    p.history_kill_monster = 12346;
    eng->runFrame(1.0);
    EXPECT_EQ(text(view.KillMonster), "12346");

    // The second row gives a negative local time: 0 - 18000 seconds. Dividing that by 86400 with
    // truncation would give day 0, so the date must round down to the day before. The last two
    // rows differ in offset alone.
    struct Case {
        int32_t createTime;
        int offset;
        const char* date;
    } cases[] = {{0, 0, "1970年1月1日"},
                 {0, -5 * 3600, "1969年12月31日"},
                 {1767225600 - 1, 0, "2025年12月31日"},
                 {1767225600 - 1, 8 * 3600, "2026年1月1日"}};
    for (const Case& c : cases) {
        // FormatCreateDate takes just the creation time, so the offset has to reach it through the
        // clock.
        clock_.setOffsetSeconds(c.offset);
        EXPECT_EQ(UIHistoryRecordView::FormatCreateDate(c.createTime), c.date) << c.createTime << " " << c.offset;
    }
    press(view, "ContentRoot/MaskBtn");
    EXPECT_FALSE(isOpen("UIHistoryRecord"));
}

TEST_F(InfoWindowTest, DetailPropertyRowsAddTheGlobalSkillAttackToTheElementRatesOnly) {
    // Writes the property straight into the player's array, adding the entry if the id is new and
    // replacing it otherwise.
    auto setProperty = [this](int32_t id, int64_t value) {
        player().property_array.getOrAdd(id) = PlyProperty::Create(id, BigInteger(value));
    };
    setProperty(BattleProperty::attack_count, 3);
    setProperty(BattleProperty::sword_count, 2);
    setProperty(BattleProperty::skill_double_rate, 1234);
    setProperty(BattleProperty::feng_attack_rate, 100);
    setProperty(BattleProperty::lei_attack_rate, 2500);
    // Values are hundredths of a percent. The global 50 makes feng 100 + 50 = 150, shown as 1.50%,
    // and lei 2550, shown as 25.50%. The double rate stays 12.34% and the normal attack 0.07%;
    // with the global added they would read 12.84% and 0.57%.
    setProperty(BattleProperty::global_skill_attack, 50);
    setProperty(BattleProperty::normal_attack_rate, 7);
    auto& view = open<UIDetialPropertyView>("UIDetialProperty");
    // No interval property was set above, yet the row still shows a full second.
    EXPECT_EQ(text(view.AttackInterval), "1.0秒");
    EXPECT_EQ(text(view.AttackCount), "3");
    EXPECT_EQ(text(view.SwordCount), "2");
    EXPECT_EQ(text(view.SkillDoubleRate), "12.34%");
    EXPECT_EQ(text(view.FengAttackRate), "1.50%");
    EXPECT_EQ(text(view.HuoAttackRate), "0.50%");  // no own bonus: the global one alone
    EXPECT_EQ(text(view.BingAttackRate), "0.50%");
    EXPECT_EQ(text(view.LeiAttackRate), "25.50%");
    EXPECT_EQ(text(view.NormalAttackRate), "0.07%");

    // With no entries left, the rows must read as zero after the one-second redraw instead of
    // keeping their old text.
    player().property_array.clear();
    eng->runFrame(1.0);
    EXPECT_EQ(text(view.HuoAttackRate), "0.00%");
    EXPECT_EQ(text(view.AttackCount), "0");
    press(view, "ContentRoot/MaskBtn");
    EXPECT_FALSE(isOpen("UIDetialProperty"));
}

// The base view class is enough here, because the checks need nothing but a button path and
// whether the manager still holds the window.
TEST_F(InfoWindowTest, ShellWindowsOpenAndCloseByTheirMaskAndTheBattleEndOnlyByTheManager) {
    for (const char* name : {"UISetting", "UIAchievement", "UIMonsterRecord", "UIMail"}) {
        auto& view = open<UIBaseView>(name);
        ASSERT_TRUE(isOpen(name));
        EXPECT_TRUE(press(view, "ContentRoot/MaskBtn"));
        EXPECT_FALSE(isOpen(name)) << name;
    }
    auto& end = open<UIBaseView>("UIBattleEnd");
    // The press is accepted but does not close the window; the one-second frame after it gives a
    // delayed close time to show.
    EXPECT_TRUE(press(end, "ContentRoot/ExitBtn"));
    eng->runFrame(1.0);
    EXPECT_TRUE(isOpen("UIBattleEnd"));
    ui().CloseUI("UIBattleEnd");
    EXPECT_FALSE(isOpen("UIBattleEnd"));
}

}  // namespace
}  // namespace lobbytest
