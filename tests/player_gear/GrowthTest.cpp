// Spirit talents, bloodlines and energy bullets on the real tables.

#include "Fixture.h"

// Drives bloodlines, spirit talents and energy bullets through the fixture's player: a test sets
// fields and items, calls a rule, then reads the changed state. A refusal shows as false, usually
// with a tip that takeTips hands over and clears, so a tip must be taken before the next one is
// checked. Spent points are weighed against a total, while a reset clears what was spent and
// leaves stars and bought points alone.
class GrowthTest : public GearFixture {};

TEST_F(GrowthTest, BloodPointsComeFromTheHeroLevelAndAResetKeepsStars) {
    PlyPlayer& p = player();
    p.level = 99;
    EXPECT_EQ(getBloodTotalLevel(p), 4);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(upgradeBlood(p, 1 + i % 2));
    // The calls above put two points each into bloodlines 1 and 2; bloodline 3 is refused because
    // the four points are shared between bloodlines.
    EXPECT_FALSE(upgradeBlood(p, 3));
    EXPECT_EQ(takeTips(), Tips{"天赋点不够"});
    EXPECT_EQ(getBloodUseLevel(p), 4);

    p.blood_array.find(1)->star = 3;
    p.diamond = 499;
    EXPECT_FALSE(resetBlood(p));
    EXPECT_EQ(takeTips(), Tips{"货币不足"});
    p.diamond = 500;
    ASSERT_TRUE(resetBlood(p));
    EXPECT_EQ(p.diamond, BigInteger(0));
    EXPECT_EQ(getBloodUseLevel(p), 0);
    EXPECT_EQ(p.blood_array.find(1)->star, 3);
    // No diamonds are left here, yet the tip is about having learned nothing, so that check comes
    // before the price.
    EXPECT_FALSE(resetBlood(p));
    EXPECT_EQ(takeTips(), Tips{"暂未学习任何天赋点，无法遗忘"});
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(upgradeBlood(p, 2));
}

TEST_F(GrowthTest, BloodStarsCostItem1002UpToStar100) {
    PlyPlayer& p = player();
    p.blood_array.set(1, PlyBlood{1, 0, 7});
    // Going from star 7 to 8 takes 80 items, so 79 is one short and the single item added below
    // completes the price.
    addItem(p, 1002, 79);
    EXPECT_FALSE(upgradeBloodStar(p, 1));
    EXPECT_EQ(takeTips(), Tips{"材料不足"});
    addItem(p, 1002, 1);
    ASSERT_TRUE(upgradeBloodStar(p, 1));
    EXPECT_EQ(p.blood_array.find(1)->star, 8);
    EXPECT_EQ(held(1002), BigInteger(0));
    EXPECT_EQ(getBloodStarCostCoin(8), BigInteger(0));

    addItem(p, 1002, 10);
    ASSERT_TRUE(upgradeBloodStar(p, 5));  // a new bloodline starts at star 0: 10 items
    EXPECT_EQ(p.blood_array.find(5)->star, 1);
    // Set straight to the cap, with far more items than a step costs, so the refusal can come from
    // the star limit alone.
    p.blood_array.find(1)->star = 100;
    addItem(p, 1002, 100000);
    EXPECT_FALSE(upgradeBloodStar(p, 1));
    EXPECT_EQ(takeTips(), Tips{"已达最大等级"});
}

TEST_F(GrowthTest, SpiritTalentPointsAreBoughtSpentAndGivenBack) {
    PlyPlayer& p = player();
    EXPECT_FALSE(studySpiritTalent(p, 1));
    EXPECT_EQ(takeTips(), Tips{"天赋点不够"});
    const BigInteger first = MasterManager::Instance().getSpiritTalentPoint(1)->cost_coin;
    p.coin = first - BigInteger(1);
    EXPECT_FALSE(upgradeSpiritTalent(p));
    EXPECT_EQ(takeTips(), Tips{"货币不足"});
    p.coin = first;
    ASSERT_TRUE(upgradeSpiritTalent(p));
    EXPECT_EQ(p.spirit_talent_level, 1);
    EXPECT_EQ(p.coin, BigInteger(0));

    // Talent 5 stops at level 5.
    p.spirit_talent_level = 7;
    // Seven points are owned and five go here, so the sixth try fails on the talent's own cap
    // while two points are still free.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(studySpiritTalent(p, 5));
    EXPECT_FALSE(studySpiritTalent(p, 5));
    EXPECT_EQ(takeTips(), Tips{"已达最大等级"});
    // An unknown talent id is refused without a tip.
    EXPECT_FALSE(studySpiritTalent(p, 99));
    EXPECT_TRUE(takeTips().empty());
    EXPECT_TRUE(studySpiritTalent(p, 1));
    EXPECT_EQ(getSpiritTalentTotalPoint(p), 6);
    // Five studies of talent 5 and one of talent 1 succeeded; refusals and the point purchase
    // above add nothing to this count.
    EXPECT_EQ(syncs, 6);

    p.diamond = 500;
    ASSERT_TRUE(resetSpiritTalent(p));
    EXPECT_EQ(syncs, 7);
    // A reset frees the spent points but keeps the number bought.
    EXPECT_EQ(p.spirit_talent_level, 7);
    EXPECT_EQ(getSpiritTalentTotalPoint(p), 0);
    EXPECT_FALSE(resetSpiritTalent(p));
    EXPECT_EQ(takeTips(), Tips{"暂未学习任何天赋点，无法遗忘"});

    // Owning as many points as the table has rows leaves no next row to buy; the coins below rule
    // out the price as the cause.
    p.spirit_talent_level = static_cast<int32_t>(MasterManager::Instance().MstSpiritTalentPointDict.size());
    p.coin = BigInteger::pow(10, 30);
    EXPECT_FALSE(upgradeSpiritTalent(p));
    EXPECT_EQ(takeTips(), Tips{"已达最多天赋点"});
}

TEST_F(GrowthTest, BulletLaddersClimbToTheirRealTops) {
    PlyPlayer& p = player();
    for (auto [id, top] : {std::pair{11001, 50}, {11002, 50}, {11003, 50}, {11004, 50}, {11005, 10}}) {
        addItem(p, id, 1000000);
        // The bound of 1000 ends the loop even if upgrades were to go on succeeding, so a ladder
        // without a top fails the count check instead of hanging.
        int32_t bought = 0;
        while (bought < 1000 && upgradeBullet(p, id)) ++bought;
        EXPECT_EQ(bought, top) << id;
        EXPECT_EQ(p.bullet_array.find(id)->level, top) << id;
        EXPECT_EQ(takeTips(), Tips{"已达最大等级"}) << id;
    }
}

TEST_F(GrowthTest, BulletLaddersEndWhereTheNextRowAsksNothing) {
    PlyPlayer& p = player();
    addItem(p, 11001, 4);  // level 1 of bullet 1 costs 5
    EXPECT_FALSE(upgradeBullet(p, 11001));
    EXPECT_EQ(takeTips(), Tips{"材料不足"});
    addItem(p, 11001, 1);
    ASSERT_TRUE(upgradeBullet(p, 11001));
    EXPECT_EQ(p.bullet_array.find(11001)->level, 1);
    EXPECT_EQ(held(11001), BigInteger(0));

    p.bullet_array.set(11005, PlyBullet{11005, 48});  // row 49 has no cost for bullet 5
    addItem(p, 11005, 100000);
    EXPECT_FALSE(upgradeBullet(p, 11005));
    EXPECT_EQ(takeTips(), Tips{"已达最大等级"});
    p.bullet_array.set(11001, PlyBullet{11001, 50});  // no row 51
    EXPECT_FALSE(upgradeBullet(p, 11001));
    EXPECT_EQ(takeTips(), Tips{"已达最大等级"});
    // An id that is no bullet gets the same words as a finished ladder.
    EXPECT_FALSE(upgradeBullet(p, 4242));
    EXPECT_EQ(takeTips(), Tips{"已达最大等级"});
}
