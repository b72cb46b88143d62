// Every rule that takes a count from its caller: a negative count is refused and changes nothing, while a
// count of 0 does what it always did.

#include <functional>

#include "Fixture.h"
#include "player/progression/GrowthLadders.h"

namespace {

// Checks a table of rules against negative and zero counts. A row wraps its rule in a callable
// with the other arguments fixed, so one loop can run them all. For a negative count the loop
// builds and stocks a new player, compares the saved JSON before and after the call, and requires
// that nothing was recorded. For 0 it checks the result and then runs zeroEffect on that same
// player.
struct CountRule {
    const char* name;
    std::function<bool(PlyPlayer&, int32_t count)> call;
    bool atZero;            // the result for a count of 0
    Tips tipsAtOrBelowZero;  // the refusal words, when the rule has any
    std::function<void(const PlyPlayer&)> zeroEffect;
};

class NegativeCountTest : public GearFixture {
protected:
    // Enough of everything that only the count can stop a rule.
    void stock(PlyPlayer& p) {
        p.coin = BigInteger(1000000000000LL);
        p.diamond = 100000;
        for (int32_t id : {1003, 1004, 2002}) addItem(p, id, 1000);
        // Chosen and best level both sit at 5, giving map index 5, so a move has room in both
        // directions and a step down is not stopped by the lowest level.
        p.choose_map_level = p.pass_max_map_level = 5;
    }
};

TEST_F(NegativeCountTest, RefusedBelowZeroAndUnchangedAtZero) {
    // The lottery lambdas hold this by reference, so it has to outlive the table. It is not
    // cleared between counts: a draw made for -1 or -1000 would still be found by the check after
    // 0.
    std::vector<DropConfigElement> drawn;
    const std::vector<CountRule> rules = {
        {"upgradeRoleProperty", [](PlyPlayer& p, int32_t n) { return upgradeRoleProperty(p, 1, n); }, true, {},
         [](const PlyPlayer& p) { EXPECT_EQ(*p.role_property_level_array.find(1), 1); }},
        {"addMap", [](PlyPlayer& p, int32_t n) { return addMap(p, n); }, true, {},
         [](const PlyPlayer& p) { EXPECT_EQ(getMapIndex(p), 5); }},
        {"reduceMap", [](PlyPlayer& p, int32_t n) { return reduceMap(p, n); }, true, {},
         [](const PlyPlayer& p) { EXPECT_EQ(getMapIndex(p), 5); }},
        {"beginLottery", [&](PlyPlayer& p, int32_t n) { return beginLottery(p, 1, n, drawn); }, true, {},
         [&](const PlyPlayer& p) {
             EXPECT_TRUE(drawn.empty());
             EXPECT_EQ(getItemCount(p, 1004), BigInteger(1000));
         }},
        {"buyGoldFingerReward", [](PlyPlayer& p, int32_t n) { return buyGoldFingerReward(p, 1, n); }, true, {},
         [](const PlyPlayer& p) {
             EXPECT_EQ(getItemCount(p, 1003), BigInteger(1000));
             EXPECT_EQ(p.history_finger_count_1, 0);
         }},
        {"buyShopItem", [](PlyPlayer& p, int32_t n) { return buyShopItem(p, 101, n); }, false, {"次数不足"},
         [](const PlyPlayer& p) { EXPECT_EQ(p.history_shop_buy_count, 0); }},
        {"usePacketItem", [](PlyPlayer& p, int32_t n) { return usePacketItem(p, 2002, n); }, true, {},
         [](const PlyPlayer& p) { EXPECT_EQ(getItemCount(p, 2002), BigInteger(1000)); }},
    };
    for (const CountRule& rule : rules) {
        SCOPED_TRACE(rule.name);
        for (int32_t count : {-1, -1000}) {
            // A new player for each count keeps a change made by one call from hiding in the
            // snapshot of the next.
            player() = PlyPlayer::Create();
            stock(player());
            // Taken after stocking and before the call, so the later comparison covers the saved
            // fields and not just those a rule is known to touch.
            const std::string before = player().saveToData().toJson();
            // Stocking goes through addItem, so whatever that recorded is dropped here and the
            // check below sees the call's own traces.
            events.clear();
            gains.clear();
            progress.clear();
            EXPECT_FALSE(rule.call(player(), count)) << count;
            EXPECT_EQ(player().saveToData().toJson(), before) << count;
            // Below zero the shop gives the same words as for 0; the other rules refuse without a
            // tip.
            EXPECT_EQ(takeTips(), rule.tipsAtOrBelowZero) << count;
            EXPECT_TRUE(events.empty() && gains.empty() && progress.empty()) << count;
        }
        player() = PlyPlayer::Create();
        stock(player());
        EXPECT_EQ(rule.call(player(), 0), rule.atZero);
        EXPECT_EQ(takeTips(), rule.tipsAtOrBelowZero);
        rule.zeroEffect(player());
    }
}

}  // namespace
