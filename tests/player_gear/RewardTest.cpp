// Lottery, shop, sign-in and online rewards on the real tables (one lottery case on a table of its own).

#include <fstream>
#include <sstream>

#include "Fixture.h"

using platform::ScriptedRandom;

// Exercises lottery draws, shop purchases and daily rewards with scripted rolls, so that a result
// can be traced to its number. The script must supply values in the order the rules ask for them:
// for the lottery, the picks of a batch first and then the rolls of the grant. Tests normally
// share the loaded master tables. useLotteryTable swaps in a lottery table and sets a flag, and
// TearDown reads that flag to load the real tables again.
class RewardTest : public GearFixture {
protected:
    // Real tables with the lottery table replaced; the real one comes back at the end of the test.
    void useLotteryTable(const std::string& json) {
        const std::filesystem::path root = std::filesystem::path(VORNAKEL_SOURCE_DIR) / "resources";
        MasterManager::Release();
        // The reader answers the lottery path with the given text and takes the other tables from
        // disk; a file that cannot be opened gives nullopt. Root and text are captured by value,
        // so the reader does not depend on this function's locals.
        MasterManager::Instance().InitFrom([root, json](std::string_view path) -> std::optional<std::string> {
            if (path == "Config/MstLotteryConfig") return json;
            std::ifstream in(root / (std::string(path) + ".json"));
            if (!in) return std::nullopt;
            std::stringstream text;
            text << in.rdbuf();
            return text.str();
        });
        replaced_ = true;
    }
    void TearDown() override {
        // The manager is shared between tests, so a replaced table would otherwise leak into the
        // next one.
        if (replaced_) loadRealTables();
        GearFixture::TearDown();
    }
    static std::string lotteryRow(int id, int group, int pool, int itemId, int weight) {
        std::string row = "{\"id\":" + std::to_string(id) + ",\"group\":" + std::to_string(group) +
                          ",\"lib_type\":" + std::to_string(pool) + ",\"item_type\":1,\"item_id\":" +
                          std::to_string(itemId) + ",\"item_count\":1,\"quality\":1";
        // The same weight goes into all ten level columns, so the odds of a row do not shift when
        // the lottery level rises.
        for (int level = 1; level <= 10; ++level) row += ",\"weight" + std::to_string(level) + "\":" + std::to_string(weight);
        return row + "}";
    }
    bool replaced_ = false;
};

TEST_F(RewardTest, TenDrawsUseTheGuaranteedPoolOnTheTenthAndGrantSilently) {
    PlyPlayer& p = player();
    // Ten draws cost ten tickets. With nine the whole batch is refused, rather than nine draws
    // being made.
    addItem(p, kLotteryTicket, 9);
    std::vector<DropConfigElement> drawn;
    EXPECT_FALSE(beginLottery(p, 1, 10, drawn));
    EXPECT_EQ(takeTips(), Tips{"材料不足"});
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(p.lottery_count_record_1, 0);

    addItem(p, kLotteryTicket, 1);
    // With 25 draws already counted, ten more make 35; the step to level 2 uses up 30 and leaves
    // the 5 checked below.
    p.lottery_level_count_array.set(1, 25);
    ScriptedRandom roll;
    // The picks of all ten draws come first in the script and the ten grant rolls follow, because
    // the batch is drawn completely before anything is granted.
    for (int i = 0; i < 8; ++i) roll.push(1);
    roll.push({2001, 1});                          // draw 9: the second row of pool 1; draw 10: pool 2's first
    for (int i = 0; i < 10; ++i) roll.push(10000);  // the silent grant rolls once per entry
    {
        platform::ScopedRandom scope(roll);
        ASSERT_TRUE(beginLottery(p, 1, 10, drawn));
    }
    ASSERT_EQ(drawn.size(), 10u);
    EXPECT_EQ(drawn[7].model_id, 1003);
    EXPECT_EQ(drawn[8].model_id, 6001);
    EXPECT_EQ(drawn[9].model_id, 2012);
    EXPECT_EQ(held(1003), BigInteger(8 * 50));
    // These coins come from draw 9, whose entry 6001 is paid into the coin field and not into the
    // bag.
    EXPECT_EQ(p.coin, BigInteger(5000));
    EXPECT_EQ(held(2012), BigInteger(1));
    EXPECT_TRUE(gains.empty());
    EXPECT_EQ(held(kLotteryTicket), BigInteger(0));
    EXPECT_EQ(p.lottery_count_record_1, 10);
    EXPECT_EQ(p.history_lottery_count, 10);
    EXPECT_EQ(*p.lottery_level_array.find(1), 2);
    EXPECT_EQ(*p.lottery_level_count_array.find(1), 5);
    // The batch is reported as one entry of 10.
    EXPECT_NE(std::find(progress.begin(), progress.end(), std::make_pair(4, BigInteger(10))), progress.end());

    // The 50th draw of a group comes from pool 3.
    p.lottery_count_record_1 = 49;
    // The record stands at 49, so the next draw is number 50. That is a tenth draw as well, and
    // pool 3 wins over pool 2: the item is 2014 and not pool 2's 2012.
    addItem(p, kLotteryTicket, 1);
    drawn.clear();
    // One value picks the row and one is for the grant.
    ScriptedRandom fifty{1, 1};
    platform::ScopedRandom scope(fifty);
    ASSERT_TRUE(beginLottery(p, 1, 1, drawn));
    EXPECT_EQ(drawn.at(0).model_id, 2014);
}

TEST_F(RewardTest, LotteryWeightWalkAndPoolsThatCannotBeDrawn) {
    // Group 1: pool 1 weighs 30/50/20 and pools 2 and 3 are empty; group 2's only pool weighs nothing.
    useLotteryTable("[" + lotteryRow(1, 1, 1, 1001, 30) + "," + lotteryRow(2, 1, 1, 1002, 50) + "," +
                    lotteryRow(3, 1, 1, 1003, 20) + "," + lotteryRow(4, 2, 1, 1005, 0) + "]");
    PlyPlayer& p = player();
    addItem(p, kLotteryTicket, 20);

    // The running sums of the weights are 30, 80 and 100, and a roll takes the first row whose sum
    // it does not exceed. So 30 still gives item 1001 while 31 already gives 1002; the cases sit
    // on both sides of each border.
    struct Case {
        int roll;
        int32_t item;
    } cases[] = {{1, 1001}, {30, 1001}, {31, 1002}, {80, 1002}, {81, 1003}, {100, 1003}};
    for (const Case& c : cases) {
        std::vector<DropConfigElement> drawn;
        ScriptedRandom roll{c.roll, 1};
        platform::ScopedRandom scope(roll);
        ASSERT_TRUE(beginLottery(p, 1, 1, drawn));
        // The range ends at the sum of the pool's weights, 30 + 50 + 20, not at a fixed 10000.
        EXPECT_EQ(roll.draws().front(), (Draw{1, 100}));
        EXPECT_EQ(drawn.at(0).model_id, c.item) << c.roll;
    }
    // The part below counts on six draws having been made, so that draw 10 falls inside its batch.
    ASSERT_EQ(p.lottery_count_record_1, 6);

    // Draws 7..9 come from pool 1, draw 10 would need the empty pool 2: three draws, three tickets.
    std::vector<DropConfigElement> drawn;
    // Three picks followed by three grants; nothing is rolled for the draw that cannot be made.
    ScriptedRandom roll{1, 1, 1, 1, 1, 1};
    {
        platform::ScopedRandom scope(roll);
        // Stopping early still counts as success: five draws were asked for, and the caller learns
        // from the list that three were made.
        ASSERT_TRUE(beginLottery(p, 1, 5, drawn));
    }
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_EQ(p.lottery_count_record_1, 9);
    EXPECT_EQ(held(kLotteryTicket), BigInteger(20 - 6 - 3));
    EXPECT_EQ(p.history_lottery_count, 9);

    // A pool whose weights sum to 0 refuses before anything changes.
    drawn.clear();
    // Unlike the batch above, nothing at all could be drawn here, so the call returns false and
    // takes no ticket.
    EXPECT_FALSE(beginLottery(p, 2, 2, drawn));
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(p.lottery_count_record_2, 0);
    EXPECT_EQ(held(kLotteryTicket), BigInteger(11));
    // A negative count must not turn into a ticket refund.
    EXPECT_FALSE(beginLottery(p, 1, -3, drawn));
    EXPECT_EQ(held(kLotteryTicket), BigInteger(11));
}

TEST_F(RewardTest, LotteryOddsSumEachQualitysColumn) {
    const OrderedMap<int32_t, int32_t> odds = getLotteryWeightArray(1, 2, 1);
    ASSERT_EQ(odds.size(), 7u);
    int64_t total = 0;
    for (const auto& [quality, weight] : odds) total += weight;
    EXPECT_EQ(total, 10000);
    // A group and pool without rows still give an entry for each of the seven qualities.
    EXPECT_EQ(getLotteryWeightArray(9, 9, 1).size(), 7u);
}

TEST_F(RewardTest, ShopLimitsClampTheCountAndRefillNextDay) {
    PlyPlayer& p = player();  // row 104: 3 a day for 300 diamonds, 10 of item 1002 each
    // Two of the three daily purchases are used up, so a request for five is cut down to one.
    p.shop_item_array.set(104, PlyShopItem::Create(104, 2));
    p.diamond = 299;
    EXPECT_FALSE(buyShopItem(p, 104, 5));
    EXPECT_EQ(takeTips(), Tips{"货币不足"});
    // Five pieces would cost 1500. The purchase goes through with 1000 and takes 300, which shows
    // that the count is cut before the price is worked out.
    p.diamond = 1000;
    ScriptedRandom roll{1};
    {
        platform::ScopedRandom scope(roll);
        ASSERT_TRUE(buyShopItem(p, 104, 5));
    }
    EXPECT_EQ(p.diamond, BigInteger(700));
    EXPECT_EQ(held(1002), BigInteger(10));
    EXPECT_EQ(p.shop_item_array.find(104)->count, 3);
    EXPECT_EQ(p.history_shop_buy_count, 1);
    EXPECT_FALSE(buyShopItem(p, 104, 1));
    EXPECT_EQ(takeTips(), Tips{"次数不足"});

    // The day change gives the used-up row its purchases back.
    onCrossDay(p);
    ScriptedRandom next{1};
    platform::ScopedRandom scope(next);
    EXPECT_TRUE(buyShopItem(p, 104, 1));
    // An unknown row is refused without a tip; the one tip taken below belongs to row 213.
    EXPECT_FALSE(buyShopItem(p, 999, 1));
    EXPECT_FALSE(buyShopItem(p, 213, 1));  // paid in item 1005, none held
    EXPECT_EQ(takeTips(), Tips{"货币不足"});
    EXPECT_FALSE(buyShopItem(p, 101, 0));
    EXPECT_EQ(takeTips(), Tips{"次数不足"});
}

TEST_F(RewardTest, SignInRepeatsDayThirtyAndOnlineRewardsNeedTheirTime) {
    PlyPlayer& p = player();
    // Thirty claims are already made, and the 31st falls back to the reward of day 30 while the
    // counter goes on to 31.
    p.sign_reward_count = 30;
    ScriptedRandom roll{1, 1, 1};
    platform::ScopedRandom scope(roll);
    ASSERT_TRUE(signReward(p));
    EXPECT_EQ(p.diamond, BigInteger(500));  // day 30's reward
    EXPECT_EQ(p.sign_reward_count, 31);
    EXPECT_EQ(p.sign_reward_flag, 1);
    EXPECT_EQ(progress.back(), std::make_pair(5, BigInteger(1)));
    // The flag set by the first claim blocks a second one, again without a tip.
    EXPECT_FALSE(signReward(p));
    EXPECT_TRUE(takeTips().empty());

    p.diamond = 0;
    p.daily_online_time = 599;  // reward 2 needs 600 s
    EXPECT_FALSE(getOnlineReward(p, 2));
    EXPECT_EQ(takeTips(), Tips{"条件不满足"});
    p.daily_online_time = 600;
    // An unknown reward id is refused silently even though the time is reached.
    EXPECT_FALSE(getOnlineReward(p, 77));
    ASSERT_TRUE(getOnlineReward(p, 2));
    // Claimed ids are kept in this list, and the repeated claim below is refused even though the
    // online time still suffices.
    EXPECT_EQ(p.online_reward_array, std::vector<int32_t>{2});
    EXPECT_EQ(progress.back(), std::make_pair(6, BigInteger(1)));
    EXPECT_FALSE(getOnlineReward(p, 2));
    EXPECT_TRUE(takeTips().empty());
}
