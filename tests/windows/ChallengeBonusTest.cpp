// The ore mine, halo gamble, gold finger and energy buff windows on the real tables and templates.

#include <cmath>

#include "LobbyFixture.h"

#include "core/CommonUtil.h"
#include "core/StringManager.h"
#include "player/gear/HaloGamble.h"
#include "windows/challenge/UIEnergyView.h"
#include "windows/challenge/UIGambleView.h"
#include "windows/challenge/UIGoldFingerView.h"
#include "windows/challenge/UIOreHomeView.h"

namespace lobbytest {
namespace {

// Sets player fields to chosen edge values, opens one of the four bonus windows and checks the
// drawn texts, colours and visibility before and after its buttons are pressed. Player data has to
// be in place before the window opens, because the first checks read what opening drew. Expected
// strings are mostly built from the same tables and formatters the game uses, while costs and
// rates at the edges are written out as numbers. Tests that loop over cases close the window and
// run a frame before opening it again.
class ChallengeBonusTest : public LobbyFixture {
protected:
    template <class View>
    View& open(const std::string& name) {
        ui().OpenUI(name);
        auto* v = dynamic_cast<View*>(ui().getUIView(name));
        EXPECT_NE(v, nullptr);
        eng->runFrame(0.01);
        return *v;
    }
    int32_t now() { return CommonUtil::GetCurrentTime(); }
    // Turns a text colour into a word so that a failed check prints something readable. A missing
    // handle gives its own word instead of being dereferenced.
    std::string colour(const engine::Handle<engine::Text>& t) {
        if (!t) return "<missing>";
        const engine::Color c = t->color();
        const engine::Color green = challengeColour("#3EFF00");
        const engine::Color white = challengeColour("#FFFFFF");
        // The channels are floats, so they are compared with a tolerance. It is smaller than one
        // 8-bit step (1/255 is about 0.0039), so neighbouring colours still differ. Alpha is left
        // out of the comparison.
        auto same = [](const engine::Color& a, const engine::Color& b) {
            return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
        };
        return same(c, green) ? "green" : same(c, white) ? "white" : "other";
    }
    static engine::Color challengeColour(const char* hex) {
        // The global Color holds channels from 0 to 255 while engine::Color takes 0 to 1. Dividing
        // by 255.0f keeps the fraction: 0x3E is 62 and becomes about 0.243, where an integer
        // division would give 0.
        const ::Color c = CommonUtil::GetColor(hex);
        return engine::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    }
};

TEST_F(ChallengeBonusTest, OreMineRefreshShowsOffersAndClaimHidesThem) {
    // Three refreshes are left and no offer is pending, so the window must open with no countdown
    // and with the offer widgets hidden.
    player().ore_home_count = 3;
    player().ore_home_refresh_flag = 0;
    UIOreHomeView& view = open<UIOreHomeView>("UIOreHome");
    EXPECT_EQ(text(view.OreHomeCount), "3/3");
    EXPECT_EQ(text(view.OreHomeRefreshTime), "");
    // One widget of each kind, taken from three different offers, stands for the whole group.
    for (auto* w : {view.RewardCount1.get(), view.RewardGailv2.get(), view.RewardBeilv3.get()}) EXPECT_FALSE(shown(w));
    EXPECT_FALSE(shown(view.GetOreHomeRewardBtn1.get()));

    ASSERT_TRUE(view.RefreshOreHomeBtn->press());
    EXPECT_EQ(text(view.OreHomeCount), "2/3");
    EXPECT_TRUE(shown(view.RewardCount1.get()));
    EXPECT_TRUE(shown(view.GetOreHomeRewardBtn3.get()));
    EXPECT_EQ(text(view.RewardCount2), "钻石奖励 " + std::to_string(player().ore_home_reward_count_2));
    // The expected countdown comes from the refresh time the press has just stored, so the length
    // of the wait is not fixed here.
    EXPECT_EQ(text(view.OreHomeRefreshTime), CommonUtil::FormatTime(player().ore_home_refresh_time - now()));

    // A second refresh with an offer pending is refused and changes nothing.
    ASSERT_TRUE(view.RefreshOreHomeBtn->press());
    // Looking at the last message alone keeps this check independent of tips from the presses
    // before it.
    EXPECT_EQ(tips.back(), "奖励未领取");
    EXPECT_EQ(text(view.OreHomeCount), "2/3");

    const BigInteger before = player().diamond;
    ASSERT_TRUE(view.GetOreHomeRewardBtn2->press());
    // An offer can pay a critical multiple by chance, so the test asks for a rise in diamonds and
    // not for an exact sum.
    EXPECT_GT(player().diamond, before);
    EXPECT_FALSE(shown(view.RewardCount2.get()));
    ASSERT_TRUE(view.MaskBtn->press());
    EXPECT_FALSE(isOpen("UIOreHome"));
}

TEST_F(ChallengeBonusTest, OreOfferTextsAndAnOverdueCountdown) {
    player().ore_home_count = 2;
    // The refresh time passed 50 seconds ago. The difference of -50 must be drawn as zero and not
    // as a negative time.
    player().ore_home_refresh_time = now() - 50;
    // With the flag at 1 an offer is already pending, so opening the window draws it without a
    // refresh press.
    player().ore_home_refresh_flag = 1;
    player().ore_home_reward_count_1 = 400;
    // Chance and multiplier are stored in ten-thousandths: 2500 / 10000 is 25%, and 15000 / 10000
    // is 1.5 times.
    player().ore_home_reward_gailv_1 = 2500;
    player().ore_home_reward_beilv_1 = 15000;
    UIOreHomeView& view = open<UIOreHomeView>("UIOreHome");
    EXPECT_EQ(text(view.OreHomeRefreshTime), CommonUtil::FormatTime(0));
    EXPECT_EQ(text(view.RewardCount1), "钻石奖励 400");
    EXPECT_EQ(text(view.RewardGailv1), "触发暴击概率：25%");
    EXPECT_EQ(text(view.RewardBeilv1), "钻石暴击倍率：1.5倍");
}

TEST_F(ChallengeBonusTest, HaloCostsAtTheLevelCapEdge) {
    struct Case {
        int32_t level;
        std::string coin;
        std::string item;
    };
    const std::string itemName = MasterManager::Instance().getItemName(1003);
    // The price follows the level being bought. From 107 to 108 it is 108 * 100000 = 10,800,000
    // coins and 108 * 10 = 1080 items. Level 108 is the cap, where the coin line carries the
    // notice and the item line is blank.
    const Case cases[] = {
        {107, "消耗金币  0/" + CommonUtil::FormatNumber(BigInteger(108LL * 100000)),
         "消耗" + itemName + "  0/" + CommonUtil::FormatNumber(BigInteger(1080))},
        {108, "已达最大等级", ""},
    };
    for (const Case& c : cases) {
        player().coin = BigInteger(0);
        player().halo_refresh_level = c.level;
        // A full count of 24 has nothing to wait for, so the refresh countdown stays blank.
        player().halo_count = 24;
        UIGambleView& view = open<UIGambleView>("UIGamble");
        EXPECT_EQ(text(view.HaloUpgradeCostCoin), c.coin) << c.level;
        EXPECT_EQ(text(view.HaloUpgradeCostItem), c.item) << c.level;
        // Each level takes off 50 seconds: 107 gives 5350 and 108 gives 5400.
        EXPECT_EQ(text(view.HaloReduceTime), std::to_string(c.level * 50) + "秒");
        EXPECT_EQ(text(view.HaloRefreshTime), "");
        EXPECT_EQ(text(view.HaloRefreshCount), "24/24");
        // Closing the window and running a frame makes the next case open it anew with its own
        // level, instead of reading what the previous case drew.
        ui().CloseUI("UIGamble");
        eng->runFrame(0.01);
    }
}

TEST_F(ChallengeBonusTest, HaloRefreshThenChooseRaisesAHalo) {
    player().halo_count = 24;
    player().halo_refresh_flag = 0;
    UIGambleView& view = open<UIGambleView>("UIGamble");
    EXPECT_FALSE(shown(view.RewardName1.get()));
    EXPECT_FALSE(shown(view.GetPropertyBtn3.get()));
    EXPECT_EQ(text(view.HaloPropertyName1), StringManager::GetHaloString(1) + "0级：");

    ASSERT_TRUE(view.HaloRefreshBtn->press());
    ASSERT_EQ(player().halo_refresh_flag, 1);
    EXPECT_EQ(text(view.HaloRefreshCount), "23/24");
    EXPECT_TRUE(shown(view.RewardName2.get()));
    // The halo on offer is not fixed by the test, so its id is read from the player and the later
    // expectations are derived from it.
    const int32_t halo = player().halo_refresh_id_1;
    EXPECT_EQ(text(view.RewardName1), StringManager::GetHaloString(halo));
    const Property one = getHaloIdToProperty(halo, 100);
    EXPECT_EQ(text(view.RewardProperty1),
              StringManager::GetPropertyString(one.id) + " " + StringManager::GetPropertyValueStr(one));

    ASSERT_TRUE(view.GetPropertyBtn1->press());
    EXPECT_EQ(player().halo_refresh_flag, 0);
    EXPECT_FALSE(shown(view.RewardName1.get()));
    // Pointers to the seven labels let the drawn halo pick its own line. Ids start at 1 and the
    // array at 0, so halo 3 is found at names[2].
    const engine::Handle<engine::Text>* names[] = {&view.HaloPropertyName1, &view.HaloPropertyName2,
                                                   &view.HaloPropertyName3, &view.HaloPropertyName4,
                                                   &view.HaloPropertyName5, &view.HaloPropertyName6,
                                                   &view.HaloPropertyName7};
    // The halo began at level 0, so taking the offer once must bring its line to level 1.
    EXPECT_EQ(text(*names[halo - 1]), StringManager::GetHaloString(halo) + "1级：");
}

TEST_F(ChallengeBonusTest, GoldFingerExactCostsAreGreenAndABuyRedraws) {
    const MstGoldFinger* row = MasterManager::Instance().getGoldFinger(1);
    ASSERT_NE(row, nullptr);
    // Item and coins match the price exactly. Both must be drawn green, which shows that the
    // comparison accepts equality.
    addItem(player(), row->cost_item_id, BigInteger(row->cost_count));
    player().coin = BigInteger(row->cost_coin);
    UIGoldFingerView& view = open<UIGoldFingerView>("UIGoldFinger");
    EXPECT_EQ(text(view.Desc1), row->name);
    EXPECT_EQ(text(view.RewardDesc1), row->reward_desc);
    EXPECT_EQ(text(view.NeedChip1), std::to_string(row->cost_count) + " / " + std::to_string(row->cost_count));
    EXPECT_EQ(colour(view.NeedChip1), "green");
    EXPECT_EQ(colour(view.NeedCoin1), "green");

    ASSERT_TRUE(view.BuyBtn1->press());
    EXPECT_EQ(player().coin, BigInteger(0));
    EXPECT_EQ(text(view.NeedCoin1), CommonUtil::FormatNumber(BigInteger(0)) + " / " +
                                          CommonUtil::FormatNumber(BigInteger(row->cost_coin)));
    // The purchase used up the coins, so the same label must now read zero against the price and
    // lose its green.
    EXPECT_EQ(colour(view.NeedCoin1), "white");

    // Now short of coins: refused, and the window keeps what it shows.
    tips.clear();
    ASSERT_TRUE(view.BuyBtn1->press());
    EXPECT_FALSE(tips.empty());
    EXPECT_TRUE(isOpen("UIGoldFinger"));
}

TEST_F(ChallengeBonusTest, GoldFingerStopsAtTheFirstMissingRow) {
    // Rows 3 and 4 leave the table for this test and come back whatever happens.
    struct Restore {
        MstTable<MstGoldFinger>& table;
        std::vector<MstGoldFinger> rows;
        // The destructor also runs when a failed ASSERT returns early. That matters because the
        // table belongs to the shared MasterManager and would otherwise stay short for later
        // tests.
        ~Restore() {
            for (MstGoldFinger& r : rows) table.set(r.id, r);
        }
    } restore{MasterManager::Instance().MstGoldFingerDict, {}};
    for (int32_t id : {3, 4}) {
        const MstGoldFinger* row = restore.table.find(id);
        ASSERT_NE(row, nullptr);
        // The row is copied before the erase, since the pointer refers to the entry that is about
        // to go.
        restore.rows.push_back(*row);
        restore.table.erase(id);
    }
    UIGoldFingerView& view = open<UIGoldFingerView>("UIGoldFinger");
    EXPECT_EQ(text(view.Desc2), MasterManager::Instance().getGoldFinger(2)->name);
    // Row 2 still fills its panel. Row 3 is gone, so this text cannot come from the table, and the
    // fourth panel is left without a coin price.
    EXPECT_EQ(text(view.Desc3), "金手指3");
    EXPECT_EQ(text(view.NeedCoin4), "");
}

TEST_F(ChallengeBonusTest, EnergyLevelsAndTheDailyAdvertFlag) {
    struct Case {
        int32_t level;
        std::string rate;
        std::string cost;
    };
    // Rate and price both grow with the level. The rate is 50% plus 5% a level, so level 20 gives
    // 150%. The price is 50 times the next level: 50 * 1 = 50 and 50 * 21 = 1050.
    for (const Case& c : {Case{0, "50.00%", "消耗钻石 50"}, Case{20, "150.00%", "消耗钻石 1050"}}) {
        player().advertise_info.energy_buff_level = c.level;
        // A buff that ended one second ago shows a blank time, unlike the ore window, which draws
        // an overdue time as zero.
        player().advertise_info.energy_buff_end_time = now() - 1;
        UIEnergyView& view = open<UIEnergyView>("UIEnergy");
        EXPECT_EQ(text(view.EndTime), "");
        EXPECT_EQ(text(view.AttackPoint), c.rate);
        EXPECT_EQ(text(view.HealthPoint), c.rate);
        EXPECT_EQ(text(view.UpgradeCost), c.cost);
        EXPECT_EQ(text(view.EnergyBuffLevel), std::to_string(c.level));
        EXPECT_EQ(text(view.PropertyName1), StringManager::GetPropertyString(1) + "提高:");
        ui().CloseUI("UIEnergy");
        eng->runFrame(0.01);
    }

    player().advertise_info.energy_buff_level = 0;
    player().advertise_info.energy_buff_end_time = now() + 90;
    // The advert already counts as watched today, so the reward button must refuse and leave the
    // running buff at its 90 seconds.
    player().advertise_info.energy_buff_watch_flag = 1;
    // Exactly the price of the first upgrade: it must succeed, leave zero diamonds and raise the
    // next price to 50 * 2 = 100.
    player().diamond = BigInteger(50);
    UIEnergyView& view = open<UIEnergyView>("UIEnergy");
    EXPECT_EQ(text(view.EndTime), CommonUtil::FormatTime(90));
    tips.clear();
    ASSERT_TRUE(view.GetRewardBtn->press());
    EXPECT_EQ(tips, std::vector<std::string>{"今日已看过"});
    EXPECT_EQ(player().advertise_info.energy_buff_end_time, now() + 90);

    ASSERT_TRUE(view.UpgradeBtn->press());
    EXPECT_EQ(player().advertise_info.energy_buff_level, 1);
    EXPECT_EQ(text(view.UpgradeCost), "消耗钻石 100");
    EXPECT_EQ(player().diamond, BigInteger(0));
}

}  // namespace
}  // namespace lobbytest
