// Currencies, levels, items, drops and costs on the real tables.

#include "Fixture.h"
#include "player/modules/ConsumeModule.h"
#include "player/modules/DropModule.h"

using platform::ScriptedRandom;

// Pins the arithmetic behind the player's resources: currencies, experience, item counts, random
// drops and costs. A drop list is rolled first, and the surviving entries are paid into coins,
// experience or the bag depending on the item id. A cost is checked as a whole before any of it is
// taken. DropModule and ConsumeModule are called without a player and act on the current one, the
// same that player() returns here.
class EconomyTest : public RulesFixture {};

TEST_F(EconomyTest, SpendingFloorsAtZeroAndGivesNoProgress) {
    // A reference, so the sizes read below follow what the calls add.
    const auto& progress = outlets.tasks;
    PlyPlayer& p = player();
    p.coin = 300;
    p.diamond = 5;
    reduceCoin(p, 500);
    reduceDiamond(p, 6);
    EXPECT_EQ(p.coin, BigInteger(0));
    EXPECT_EQ(p.diamond, BigInteger(0));
    EXPECT_EQ(progress.size(), 0u);
    // Gaining coins reports progress, while the two reductions above reported none.
    addCoin(p, 7);
    EXPECT_EQ(progress.size(), 1u);
}

TEST_F(EconomyTest, ExperienceTakesOneStepPerGain) {
    PlyPlayer& p = player();
    ASSERT_EQ(p.level, 1);
    // Level row 1: 40 + 3 x step.
    const BigInteger needs = BigInteger(43) + BigInteger(46) + BigInteger(49);
    // The hero could afford three levels but climbs one, keeping 138 - 43 = 95.
    addExp(p, needs);
    EXPECT_EQ(p.level, 2);
    EXPECT_EQ(p.exp, needs - BigInteger(43));
    // A gain of 0 still triggers a step from the stored experience: 95 - 46 leaves 49, which is
    // exactly enough for the next one. After that nothing is left and the level stands still.
    addExp(p, 0);
    EXPECT_EQ(p.level, 3);
    addExp(p, 0);
    EXPECT_EQ(p.level, 4);
    EXPECT_EQ(p.exp, BigInteger(0));
    addExp(p, 0);
    EXPECT_EQ(p.level, 4);
}

TEST_F(EconomyTest, ExperienceStopsAtTheTopOfTheLadder) {
    PlyPlayer& p = player();
    const auto& levels = MasterManager::Instance().getLevelArray();
    const MstLevel& last = levels.at(levels.size() - 1).second;
    p.choose_level_id = last.id;
    p.choose_level_level = last.level_range;
    // The three level fields have to agree: the last step of the last row is also the highest
    // total level.
    p.level = last.total_level + last.level_range;
    const BigInteger plenty = BigInteger::pow(10, 40);
    addExp(p, plenty);
    EXPECT_EQ(p.level, last.total_level + last.level_range);
    // At the top, experience is still collected but no longer spent.
    EXPECT_EQ(p.exp, plenty);
}

TEST_F(EconomyTest, ItemCounts) {
    PlyPlayer& p = player();
    p.exp = 999;
    // Experience lives in its own field, and asking for it as an item gives 0 and not 999.
    EXPECT_EQ(getItemCount(p, ItemConfigId::exp), BigInteger(0));
    // Removing an item that is not held must not create an entry for it.
    removeItem(p, 1003, 5);
    EXPECT_FALSE(p.item_array.contains(1003));
    addItem(p, 1003, 4);
    removeItem(p, 1003, 10);
    // Removing more than is held stops at 0 and keeps the emptied entry, unlike an item that was
    // not there before.
    ASSERT_TRUE(p.item_array.contains(1003));
    EXPECT_EQ(getItemCount(p, 1003), BigInteger(0));
}

TEST_F(EconomyTest, RandomGroupsPickByRunningRate) {
    DropConfigElement group;
    // The rates in a group are running upper bounds, not shares. Rolls 1 to 5000 pick the first
    // entry, 5001 to 8000 the second, which is a share of 3000, and above 8000 the group gives
    // nothing.
    group.groupArray = {DropConfigElement(1, 1003, 1, 5000), DropConfigElement(1, 1004, 1, 8000)};
    const std::vector<DropConfigElement> list = {DropConfigElement(1, 6001, 10), group};
    struct Case {
        int roll;
        int32_t expected;  // 0: nothing
    } cases[] = {{1, 1003}, {5000, 1003}, {5001, 1004}, {8000, 1004}, {8001, 0}, {10000, 0}};
    for (const Case& c : cases) {
        ScriptedRandom random{1, c.roll};
        platform::ScopedRandom scope(random);
        const auto out = DropModule::preDrop(list);
        // One roll per entry, the fixed entry included.
        ASSERT_EQ(random.draws().size(), 2u);
        EXPECT_EQ(random.draws()[1], (ScriptedRandom::Draw{1, 10000}));
        ASSERT_EQ(out.size(), c.expected ? 2u : 1u) << c.roll;
        EXPECT_EQ(out[0].model_id, 6001);
        if (c.expected) {
            EXPECT_EQ(out[1].model_id, c.expected);
            // A group is replaced by the entry it picked, so the result holds plain items.
            EXPECT_TRUE(out[1].groupArray.empty());
        }
    }
}

TEST_F(EconomyTest, DropGrantsSumsAndToasts) {
    PlyPlayer& p = player();
    // Four values for four entries: the one without an item row uses up its roll too, as the check
    // on pending values shows.
    ScriptedRandom random{1, 1, 1, 1};
    platform::ScopedRandom scope(random);
    DropResult result;
    // 999999 has no item row: skipped whole.
    DropModule::doDrop({DropConfigElement(1, 1003, 2), DropConfigElement(1, 999999, 50),
                        DropConfigElement(1, 1003, 3), DropConfigElement(1, 6003, 100)},
                       &result, true);
    EXPECT_EQ(getItemCount(p, 1003), BigInteger(5));
    // Two entries of the same item are added up in the result: 2 + 3.
    EXPECT_EQ(*result.find(1003), BigInteger(5));
    EXPECT_EQ(*result.find(6003), BigInteger(100));
    EXPECT_FALSE(result.contains(999999));
    EXPECT_FALSE(p.item_array.contains(999999));
    EXPECT_EQ(p.level, 2);  // 100 experience: one step only
    // The final true of the call keeps the grant silent; dropOne below, without such an argument,
    // does announce its gain.
    EXPECT_TRUE(gains.empty());
    EXPECT_EQ(random.pending(), 0u);

    ScriptedRandom again{1};
    platform::ScopedRandom scope2(again);
    DropModule::dropOne(1, 6001, 10);
    EXPECT_EQ(p.coin, BigInteger(10));
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_EQ(gains[0], std::make_pair(6001, BigInteger(10)));
}

TEST_F(EconomyTest, CostsAreAllOrNothing) {
    PlyPlayer& p = player();
    p.coin = 100;
    addItem(p, 1003, 4);
    // The coins come first in the list and would suffice, but one item is missing. That the coins
    // stay at 100 shows the check runs over the list before anything is paid.
    EXPECT_FALSE(ConsumeModule::doConsume({DropConfigElement(1, 6001, 10), DropConfigElement(1, 1003, 5)}));
    EXPECT_EQ(p.coin, BigInteger(100));
    EXPECT_EQ(getItemCount(p, 1003), BigInteger(4));
    EXPECT_FALSE(ConsumeModule::consumeOne(1, 999999, 0));  // no row: the whole cost fails
    EXPECT_TRUE(ConsumeModule::consumeOne(2, 6001, 10));    // the type is not looked at
    EXPECT_EQ(p.coin, BigInteger(90));
    EXPECT_FALSE(ConsumeModule::consumeOne(1, 6001, 91));
    EXPECT_EQ(p.coin, BigInteger(90));
    // An empty cost counts as paid.
    EXPECT_TRUE(ConsumeModule::doConsume({}));
}

TEST_F(EconomyTest, PacketsRollOncePerOpening) {
    PlyPlayer& p = player();
    const MstItem* packet = nullptr;
    // Looks for a packet that really has rewards, so that opening it can show a gain without tying
    // the test to an item id.
    for (const auto& [id, row] : MasterManager::Instance().MstItemDict)
        if (row.type == ItemType::packet && !row.rewardArray.empty()) {
            packet = &row;
            break;
        }
    ASSERT_NE(packet, nullptr);
    addItem(p, packet->id, 3);
    // Three are held, so opening four is refused as a whole; the later success with three depends
    // on none being used up here.
    EXPECT_FALSE(usePacketItem(p, packet->id, 4));
    EXPECT_FALSE(usePacketItem(p, 1003, 1));  // not a packet
    platform::SeededRandom seeded(7);
    platform::ScopedRandom scope(seeded);
    // Drops the gains recorded so far, so the check at the end sees what the opening gave.
    gains.clear();
    EXPECT_TRUE(usePacketItem(p, packet->id, 3));
    EXPECT_EQ(getItemCount(p, packet->id), BigInteger(0));
    EXPECT_FALSE(gains.empty());
}
