// Skills, artifacts, ancient gear and super equipment on the real tables.

#include "Fixture.h"

using platform::ScriptedRandom;

// Drives the upgrade, wear and reroll rules for equipment with stocks that are exact or one unit
// short. A success must use up the price and change the level or quality, and a refusal is checked
// by its toast or by its silence. Besides the player's fields, the tests watch task reports, saves
// and skill syncs, because one call may raise several levels yet should report once. Steps within
// a test depend on the stock left by earlier ones.
class GearTest : public GearFixture {};

TEST_F(GearTest, ChipLevellingTakesEveryAffordableLevelInOneCall) {
    PlyPlayer& p = player();
    const int32_t skill = 301001;  // level 1 for a new player; levels 2, 3, 4 need 3 + 4 + 5 chips
    addItem(p, skill, 16);
    ASSERT_TRUE(skillUpgrade(p, skill, true));
    EXPECT_EQ(p.skill_array.find(skill)->level, 4);
    // 16 chips minus 3 + 4 + 5 leaves 4, which is short of the 6 for level 5.
    EXPECT_EQ(held(skill), BigInteger(4));  // level 5 needs 6
    // Three levels were gained, but the task is reported once with amount 1, and the battle side
    // is synced once.
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_EQ(progress[0], std::make_pair(8, BigInteger(1)));
    EXPECT_EQ(syncs, 1);
    EXPECT_GE(saves(), 1);

    EXPECT_FALSE(skillUpgrade(p, skill, true));
    EXPECT_EQ(p.skill_array.find(skill)->level, 4);

    // The top of the chip table: no row for the next level.
    const int32_t top = static_cast<int32_t>(MasterManager::Instance().MstChipUpgradeDict.size());
    // The table's row count serves as the highest level, so top + 1 has no row. The huge chip
    // stock rules out a shortage as the reason for the refusal.
    p.skill_array.find(skill)->level = top;
    addItem(p, skill, 1000000);
    EXPECT_FALSE(skillUpgrade(p, skill, false));
    EXPECT_EQ(p.skill_array.find(skill)->level, top);

    // A cloth starts from no entry and reports before it saves; unknown rows do nothing.
    addItem(p, 201001, 2);
    EXPECT_TRUE(ancientClothUpgrade(p, 201001));
    EXPECT_EQ(p.ancient_cloth_array.find(201001)->level, 1);
    EXPECT_FALSE(ancientClothUpgrade(p, 999));
    EXPECT_FALSE(skillUpgrade(p, 999, false));
    EXPECT_TRUE(takeTips().empty());
    // Neither the cloth upgrade nor the refused calls sync skills.
    EXPECT_EQ(syncs, 1);
    EXPECT_TRUE(skillUpgradeAll(p));
    EXPECT_EQ(syncs, 2);
}

// A skill may sit in one slot at a time. Moving it from slot 1 to slot 2 sets slot 1 to 0 but
// keeps its entry, so readers must treat 0 as empty.
TEST_F(GearTest, WearingASkillEmptiesItsOtherSlot) {
    PlyPlayer& p = player();
    EXPECT_FALSE(skillWear(p, 1, 302001));
    ASSERT_TRUE(skillWear(p, 1, 301001));
    ASSERT_TRUE(skillWear(p, 2, 301001));
    EXPECT_EQ(p.skill_wear_array.find(1)->value, 0);
    EXPECT_EQ(*p.skill_wear_array.find(2), IdValuePair::Create(2, 301001));
}

TEST_F(GearTest, ArtifactLevelCostsGrowWithTheLevelAndARefusalLeavesNoEntry) {
    PlyPlayer& p = player();
    const int32_t id = 401001;  // 3 chips and 10 of item 1001 per level step
    ASSERT_FALSE(upgradeArtifact(p, id));
    EXPECT_EQ(takeTips(), Tips{"材料不足"});
    // The failed upgrade must not leave a level 0 artifact behind that would look owned.
    EXPECT_FALSE(p.artifact_array.contains(id));

    p.artifact_array.set(id, PlyArtifact::Create(id, 4));
    // Going from level 4 to 5 costs 3 * 5 = 15 chips and 10 * 5 = 50 of the artifact item; 49 is
    // one short, and the refusal takes no chips.
    addItem(p, id, 15);
    addItem(p, ItemConfigId::artifact_item, 49);
    EXPECT_FALSE(upgradeArtifact(p, id));
    EXPECT_EQ(takeTips(), Tips{"材料不足"});
    addItem(p, ItemConfigId::artifact_item, 1);
    ASSERT_TRUE(upgradeArtifact(p, id));
    EXPECT_EQ(p.artifact_array.find(id)->level, 5);
    EXPECT_EQ(held(id), BigInteger(0));
    EXPECT_EQ(held(ItemConfigId::artifact_item), BigInteger(0));
    EXPECT_EQ(getArtifactLevel(p), 5);
}

TEST_F(GearTest, AncientWeaponIsBoughtOnceThenSelected) {
    PlyPlayer& p = player();
    const MstAncientWeapon* row = MasterManager::Instance().getAncientWeapon(1001);
    ASSERT_NE(row, nullptr);
    p.coin = row->need_coin - BigInteger(1);
    EXPECT_FALSE(ancientWeaponUpgrade(p, 1001));
    EXPECT_EQ(takeTips(), Tips{"货币不足"});
    p.coin += 1;
    ASSERT_TRUE(ancientWeaponUpgrade(p, 1001));
    EXPECT_EQ(p.coin, BigInteger(0));
    EXPECT_EQ(p.ancient_weapon_array.find(1001)->level, 1);
    p.coin = row->need_coin;
    // The coins would cover a second purchase, so this refusal comes from ownership. It is silent
    // and takes nothing.
    EXPECT_FALSE(ancientWeaponUpgrade(p, 1001));
    EXPECT_TRUE(takeTips().empty());
    EXPECT_EQ(p.coin, row->need_coin);

    EXPECT_FALSE(ancientWeaponWear(p, 1002));
    EXPECT_TRUE(ancientWeaponWear(p, 1001));
    // Choosing the weapon already worn returns false, so false does not always mean that the
    // weapon is missing.
    EXPECT_FALSE(ancientWeaponWear(p, 1001));
    EXPECT_EQ(p.ancient_weapon_wear_id, 1001);
    EXPECT_EQ(getAncientEquipLevel(p), 1);
}

TEST_F(GearTest, SuperEquipmentUnlockAdvanceAndWash) {
    PlyPlayer& p = player();
    ScriptedRandom random{1500};
    {
        platform::ScopedRandom scope(random);
        unlockSuperEquip(p, 1001);  // base value 1000..2000
    }
    ASSERT_TRUE(p.super_equip_array.contains(1001));
    // A reference into the player's array, so edits made here are what the rules read, and their
    // results show up in it directly.
    PlySuperEquip& piece = *p.super_equip_array.find(1001);
    EXPECT_EQ(piece.quality, 1);
    EXPECT_EQ(piece.base_property_value, 1500);
    EXPECT_EQ(random.draws(), (std::vector<Draw>{Draw{1000, 2000}}));
    // Both unlocks fail but only one toast appears, so one of the two refusals is silent.
    EXPECT_FALSE(unlockSuperEquip(p, 1001));
    EXPECT_FALSE(unlockSuperEquip(p, 7777));
    EXPECT_EQ(takeTips(), Tips{"游戏出错"});

    piece.quality = 5;
    // The step from quality 5 to 6 costs 25 of item 1603, so 24 is one short.
    addItem(p, 1603, 24);
    EXPECT_FALSE(advanceSuperEquip(p, 1001));
    EXPECT_EQ(takeTips(), Tips{"材料不足"});
    addItem(p, 1603, 1);
    ASSERT_TRUE(advanceSuperEquip(p, 1001));
    EXPECT_EQ(piece.quality, 6);
    EXPECT_EQ(held(1603), BigInteger(0));
    addItem(p, 1603, 100);
    // 100 items are in stock, so the refusal can only come from the cap at quality 6.
    EXPECT_FALSE(advanceSuperEquip(p, 1001));
    EXPECT_EQ(takeTips(), Tips{"已达最大等级"});

    // Wash: the old lines go first; then the line count, and per line a pool row and its value.
    piece.wash_property_type_3 = 2;
    piece.wash_property_id_3 = 3;
    piece.wash_property_value_3 = 999;
    piece.wash_property_type_4 = 1;
    EXPECT_FALSE(washSuperEquip(p, 1001));
    EXPECT_EQ(takeTips(), Tips{"材料不足"});
    addItem(p, 1602, 5);
    ScriptedRandom wash{7000, 1, 500, 10000, 77};  // 2 lines: row 101, then row 106
    {
        platform::ScopedRandom scope(wash);
        ASSERT_TRUE(washSuperEquip(p, 1001));
    }
    // The order is fixed: 7000 gives two lines, then 1 picks a row whose value is drawn from 200
    // to 800, and 10000 picks one drawn from 50 to 300. An extra draw anywhere would shift every
    // later value.
    EXPECT_EQ(wash.draws(), (std::vector<Draw>{{1, 10000}, {1, 10000}, {200, 800}, {1, 10000}, {50, 300}}));
    EXPECT_EQ((std::vector<int32_t>{piece.wash_property_type_1, piece.wash_property_id_1, piece.wash_property_value_1}),
              (std::vector<int32_t>{2, 1, 500}));
    EXPECT_EQ((std::vector<int32_t>{piece.wash_property_type_2, piece.wash_property_id_2, piece.wash_property_value_2}),
              (std::vector<int32_t>{1, 9, 77}));
    EXPECT_EQ(piece.wash_property_type_3 + piece.wash_property_id_3 + piece.wash_property_value_3, 0);
    EXPECT_EQ(piece.wash_property_type_4, 0);
    EXPECT_EQ(held(1602), BigInteger(0));

    addItem(p, 1601, 5);
    ScriptedRandom beat{2000};
    platform::ScopedRandom scope(beat);
    // Rerolls the base value alone, here to 2000, the top of the range used at unlock. A piece the
    // player doesn't own is refused.
    ASSERT_TRUE(beatSuperEquip(p, 1001));
    EXPECT_EQ(piece.base_property_value, 2000);
    EXPECT_FALSE(beatSuperEquip(p, 1002));
}
