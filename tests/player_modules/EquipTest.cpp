// Random equipment and the bag rules on the real equipment tables.

#include <limits>

#include "Fixture.h"

using platform::ScriptedRandom;
using Draw = platform::ScriptedRandom::Draw;

// Covers how equipment is generated, stored, sold, upgraded, worn and washed. Generation takes its
// ids from record_id and stores nothing; dropEquip builds on it and puts pieces into the bag or
// turns them into item 1003, the currency that also pays for upgrades and comes back on a sale.
// piece makes a fixed piece without any roll, so those tests do not depend on generation. The
// tables decide the costs, which the expected numbers spell out.
class EquipTest : public RulesFixture {
protected:
    PlyEquip piece(int64_t id, int32_t type, int32_t quality, int32_t upgrade = 0) {
        PlyEquip e;
        e.id = id;
        e.type = type;
        e.level = 1;
        e.quality = quality;
        e.upgrade_level = upgrade;
        // One advance word per quality step, the same rule that generated pieces follow, so
        // washing a position up to the quality finds a word.
        e.advance_property_array.assign(static_cast<size_t>(quality), IdValuePairLong::Create(3001, 60));
        return e;
    }
    void fillBag(PlyPlayer& p, int n) {
        // These ids start far above those counted up from record_id, which keeps filler and
        // generated pieces apart.
        for (int i = 0; i < n; ++i) addEquip(p, piece(1000000 + i, 1, 1));
    }
};

TEST_F(EquipTest, OnePieceDrawsInItsOrder) {
    PlyPlayer& p = player();
    p.record_id = 41;
    // Seventeen values, one for each range in the list below. Comparing the ranges as well as the
    // values catches two draws that changed places, which the resulting piece alone might not
    // show.
    ScriptedRandom random{1, 1, 1, 1, 1, 1, 2000, 1, 9500, 1, 2000, 1, 1000, 1000, 2000, 1, 1000};
    platform::ScopedRandom scope(random);
    const std::vector<PlyEquip> pieces = randomEquip(p, 1001, 1);
    const std::vector<Draw> expected = {{1, 6},    {1, 5},    {1, 4},    {1, 4},    {1, 5},    {1, 10000},
                                        {1, 2000}, {1, 2000}, {1, 9500}, {1, 7000}, {1, 2000}, {1, 2000},
                                        {1, 7000}, {1, 2000}, {1, 2000}, {1, 4800}, {1, 2000}};
    EXPECT_EQ(random.draws(), expected);
    ASSERT_EQ(pieces.size(), 1u);
    const PlyEquip& e = pieces[0];
    // The piece takes the current record_id as its id and the counter then moves on to 42.
    EXPECT_EQ(e.id, 41);
    EXPECT_EQ(p.record_id, 42);
    EXPECT_EQ(e.type, 1);
    EXPECT_EQ(e.quality, 1);
    EXPECT_EQ(e.level, 1);
    EXPECT_EQ(e.base_word_id, 1001);
    EXPECT_EQ(e.base_word_value, 14);  // ceil(0.2 x 20 + 10)
    EXPECT_EQ(e.base_word_group, 101);
    EXPECT_EQ(e.extra_word_id_1, 2001);
    EXPECT_EQ(e.extra_word_value_1, 9);  // ceil(0.2 x 12 + 6)
    // The second extra word may repeat the first; both are 2001 here, each with a value of its
    // own.
    EXPECT_EQ(e.extra_word_id_2, 2001);
    EXPECT_EQ(e.extra_word_value_2, 8);  // same range as the first: ceil(0.1 x 12 + 6)
    EXPECT_EQ(e.extra_word_group_2, 140);
    ASSERT_EQ(e.advance_property_array.size(), 1u);
    EXPECT_EQ(e.advance_property_array[0], IdValuePairLong::Create(3001, 60));
    EXPECT_TRUE(getEquipBagLimit(p) == 500 && getEquipCount(p) == 0);  // generating stores nothing
}

TEST_F(EquipTest, EveryQualityGetsOneAdvanceWordPerStep) {
    PlyPlayer& p = player();
    platform::SeededRandom seeded(5);
    platform::ScopedRandom scope(seeded);
    const std::vector<PlyEquip> pieces = randomEquip(p, 1001, 200);
    ASSERT_EQ(pieces.size(), 200u);
    for (const PlyEquip& e : pieces) {
        ASSERT_GE(e.quality, 1);
        ASSERT_LE(e.quality, 5);
        EXPECT_EQ(e.advance_property_array.size(), static_cast<size_t>(e.quality));
    }
    // An id without a table row gives an empty list, whatever the count.
    EXPECT_TRUE(randomEquip(p, 424242, 3).empty());
}

TEST_F(EquipTest, FullBagSellsTheSurplus) {
    PlyPlayer& p = player();
    // One of the 500 places stays free, so of three pieces one is kept and two are sold.
    fillBag(p, 499);
    p.history_equip_count = 7;
    platform::SeededRandom seeded(11);
    platform::ScopedRandom scope(seeded);
    dropEquip(p, 1001, 3);
    EXPECT_EQ(getEquipCount(p), 500);
    EXPECT_GT(getItemCount(p, 1003), BigInteger(0));
    // The surplus is announced once as a sum, not piece by piece.
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_EQ(gains[0].first, 1003);
    // Sold pieces count as obtained too: 7 + 3.
    EXPECT_EQ(p.history_equip_count, 10);
}

TEST_F(EquipTest, MarkedQualitiesAreSoldOnArrival) {
    PlyPlayer& p = player();
    // Marks all five qualities for sale, so whatever is rolled goes straight to coins although the
    // bag is empty.
    for (int q = 1; q <= 5; ++q) setBagRule(p, q, 1);
    platform::SeededRandom seeded(12);
    platform::ScopedRandom scope(seeded);
    dropEquip(p, 1001, 4);
    EXPECT_EQ(getEquipCount(p), 0);
    EXPECT_GT(getItemCount(p, 1003), BigInteger(0));
}

TEST_F(EquipTest, HugeDropIsBoundedAndTheHistoryCannotOverflow) {
    PlyPlayer& p = player();
    // Ten below the limit of the type: the drop adds far more than ten, and the counter has to
    // stop at the maximum because signed overflow is undefined.
    p.history_equip_count = std::numeric_limits<int32_t>::max() - 10;
    platform::SeededRandom seeded(13);
    platform::ScopedRandom scope(seeded);
    dropEquip(p, 1001, BigInteger::pow(10, 15));
    // record_id starts at 1 and grows by one for each generated piece, so it tells how many were
    // really made out of the 10^15 asked for.
    EXPECT_EQ(p.record_id, 1 + kMaxEquipPerDrop);
    EXPECT_EQ(getEquipCount(p), 500);
    EXPECT_EQ(p.history_equip_count, std::numeric_limits<int32_t>::max());
    // A negative count generates nothing, which the unchanged record_id shows.
    dropEquip(p, 1001, -5);
    EXPECT_EQ(p.record_id, 1 + kMaxEquipPerDrop);
}

TEST_F(EquipTest, SaleRefundsTheUpgrades) {
    PlyPlayer& p = player();
    addEquip(p, piece(5, 1, 1, 12));
    lockEquip(p, 5, 1);
    platform::ScriptedRandom random{1};
    platform::ScopedRandom scope(random);
    sellPlayerEquip(p, 5);  // locked pieces sell too
    // sell_coin 2, plus the levels 1..12 paid: 160 + 24 + 28.
    EXPECT_EQ(getItemCount(p, 1003), BigInteger(2 + 212));
    EXPECT_EQ(getEquip(p, 5), nullptr);
}

TEST_F(EquipTest, UpgradeAllChargesExactlyWhatItBuys) {
    // Levels 1 to 10 cost 160 and levels 11 to 15 cost 24, 28, 32, 36 and 40, again 160. So 330
    // buys 15 levels and leaves 10, which is too little for the next. Up to level 20 the total is
    // 580, so 585 leaves 5.
    struct Case {
        int32_t from;
        int held;
        int32_t reached;
        int left;
        bool result;
        int toasts;
    } cases[] = {
        {0, 330, 15, 10, true, 1},    // band 1 whole (160), then 11..15 (160)
        {0, 585, 20, 5, true, 1},     // two whole bands exactly
        {0, 6, 0, 6, false, 1},       // not even level 1 (7)
        {13, 36 + 40, 15, 0, true, 1},  // inside a band: levels 14 and 15, then short
        {300, 1000000, 300, 1000000, false, 0},  // top of the table: nothing to buy
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from * 1000 + c.held);
        // The player object is replaced first and the reference taken afterwards, so no piece,
        // item or level carries over from the previous case.
        DataManager::Instance().player = PlyPlayer::Create();
        PlyPlayer& p = player();
        tips.clear();
        addEquip(p, piece(9, 1, 1, c.from));
        addItem(p, 1003, c.held);
        EXPECT_EQ(equipUpgradeAll(p, 9), c.result);
        EXPECT_EQ(getEquip(p, 9)->upgrade_level, c.reached);
        EXPECT_EQ(getItemCount(p, 1003), BigInteger(c.left));
        // Many levels may be bought in one call, but the shortage is announced once, even when the
        // call succeeds.
        EXPECT_LE(tips.size(), 1u);
        if (c.toasts) {
            ASSERT_EQ(tips.size(), 1u);
            EXPECT_EQ(tips[0], "材料不足");
        }
    }
}

TEST_F(EquipTest, UpgradeAllRefusesALockedPiece) {
    PlyPlayer& p = player();
    addEquip(p, piece(9, 1, 1));
    lockEquip(p, 9, 1);
    // Enough for several levels, so the lock is what stops the call.
    addItem(p, 1003, 100);
    EXPECT_FALSE(equipUpgradeAll(p, 9));
    EXPECT_EQ(tips, std::vector<std::string>{"已加锁，无法操作"});
    EXPECT_TRUE(equipUpgrade(p, 9));  // a single step is allowed on a locked piece
    // The single step paid 7 for level 1; the refused call before it took nothing.
    EXPECT_EQ(getItemCount(p, 1003), BigInteger(93));
}

TEST_F(EquipTest, WearSwapsAndWashCostsItsPosition) {
    PlyPlayer& p = player();
    // Both pieces have type 2 and compete for the same place, so wearing the second sends the
    // first back to the bag.
    addEquip(p, piece(1, 2, 3));
    addEquip(p, piece(2, 2, 3));
    EXPECT_TRUE(equipWear(p, 1));
    EXPECT_TRUE(equipWear(p, 2));
    EXPECT_TRUE(isEquipInWear(p, 2));
    EXPECT_FALSE(isEquipInWear(p, 1));
    EXPECT_NE(p.equip_array.find(1), nullptr);
    EXPECT_FALSE(equipWear(p, 2));  // no longer in the bag
    EXPECT_FALSE(equipTakeOff(p, 5));

    // Washing position 3 costs three of this item: two are refused, and with the third added the
    // stock drops to exactly 0.
    addItem(p, 1004, 2);
    EXPECT_FALSE(equipWash(p, 2, 3));
    EXPECT_EQ(tips, std::vector<std::string>{"材料不足"});
    addItem(p, 1004, 1);
    // The first value picks the word and the second its strength, drawn from the range checked
    // below.
    ScriptedRandom random{1, 4000};
    platform::ScopedRandom scope(random);
    EXPECT_TRUE(equipWash(p, 2, 3));
    EXPECT_EQ(random.draws()[1], (Draw{4000, 6000}));  // the wash band starts one below generation's
    EXPECT_EQ(getItemCount(p, 1004), BigInteger(0));
    // A piece of quality 3 has three words, so there is no position 4.
    EXPECT_FALSE(equipWash(p, 2, 4));
    EXPECT_TRUE(equipTakeOff(p, 2));
    // Taking the piece off returns it to the bag next to the one it had replaced.
    EXPECT_EQ(getEquipCount(p), 2);
}
