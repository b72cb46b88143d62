// The new player, the sub-record texts and the derivation of battle properties.

#include <gtest/gtest.h>

#include <functional>

#include "Fixture.h"
#include "core/CommonUtil.h"
#include "player/PlyPlayer.h"

namespace {

// Checks how a PlyPlayer gets its numbers: a case changes a source such as equipment, a skill or
// an advert count, calls recalculate(), and reads the property's value and its rate. Property
// lines of type 1 feed the flat value and lines of type 2 the rate in ten-thousandths; the value
// read back already has the rate applied. recalculate() works from the record's current state and
// the master tables, so it has to follow the change. The item and equipment texts of the save are
// checked here too.
class PlayerRecord : public PlayerFixture {};

// A player whose only property source is what the test adds: no level band, no skills.
PlyPlayer bare() {
    PlyPlayer p;
    p.choose_level_id = 999999;
    return p;
}

}  // namespace

TEST_F(PlayerRecord, NewPlayerHasTheFirstRunValuesAndDerivedProperties) {
    // Without the 7 seconds the time checks below could not show that the seconds added to the
    // game clock count.
    advance(7);
    PlyPlayer p = PlyPlayer::Create();
    EXPECT_EQ(p.record_id, 1);
    EXPECT_EQ(p.level, 1);
    EXPECT_EQ(p.choose_level_id, 1);
    EXPECT_EQ(p.choose_level_level, 1);
    EXPECT_EQ(p.choose_map_id, 1);
    EXPECT_EQ(p.choose_map_level, 1);
    EXPECT_EQ(p.pass_max_map_id, 1);
    EXPECT_EQ(p.pass_max_map_level, 1);
    EXPECT_EQ(p.equip_level, 1);
    EXPECT_EQ(p.auto_refresh_boss, 1);
    EXPECT_EQ(p.cross_day_time, 0);
    EXPECT_EQ(p.create_time, kStart + 7);
    EXPECT_EQ(p.last_save_time, kStart + 7);
    EXPECT_EQ(p.coin, 0);
    EXPECT_EQ(p.diamond, 0);
    for (int key = 1; key <= 3; ++key) EXPECT_EQ(*p.lottery_level_array.find(key), 1);
    EXPECT_EQ(p.role_property_level_array.size(), 7u);
    EXPECT_EQ(p.lottery_level_count_array.size(), 3u);
    ASSERT_EQ(p.skill_array.size(), 1u);
    EXPECT_EQ(*p.skill_array.find(301001), (PlySkill{301001, 1}));
    EXPECT_TRUE(p.item_array.empty());
    EXPECT_TRUE(p.equip_array.empty());

    // Level band 1 step 1 (health 1500+12, attack 200+2, armour 50) and the starting skill's 5% attack rate.
    ASSERT_EQ(p.property_array.size(), 38u);
    EXPECT_EQ(p.getPropertyValue(3), 1512);
    EXPECT_EQ(p.getPropertyValue(2), 50);
    // The 202 of the level band is raised by the 500 ten-thousandths of the skill: 202 * 1.05 =
    // 212.1, kept as 212.
    EXPECT_EQ(p.getPropertyValue(1), 212);
    EXPECT_EQ(p.getPropertyValue2(1), 500);
    EXPECT_EQ(p.getPropertyValue2(3), 0);
    EXPECT_EQ(p.battle_point, 212);
    EXPECT_EQ(*p.role_skill_array.find(1), 301001);
}

TEST_F(PlayerRecord, ContributionsFollowTheirThresholdsAndTypes) {
    struct Case {
        const char* what;
        void (*setup)(PlyPlayer&);
        int property;
        int64_t flat;
        int64_t rate;
    };
    const Case cases[] = {
        {"4 adverts add nothing", [](PlyPlayer& p) { p.advertise_info.watch_count = 4; }, 8, 0, 0},
        {"5 adverts: coin bonus", [](PlyPlayer& p) { p.advertise_info.watch_count = 5; }, 8, 10000, 0},
        {"5 adverts: no exp bonus", [](PlyPlayer& p) { p.advertise_info.watch_count = 5; }, 7, 0, 0},
        {"10 adverts: exp bonus", [](PlyPlayer& p) { p.advertise_info.watch_count = 10; }, 7, 10000, 0},
        {"buff ending now adds nothing",
         [](PlyPlayer& p) { p.advertise_info.energy_buff_end_time = static_cast<int32_t>(kStart); }, 3, 0, 0},
        {"buff running: rate on health",
         [](PlyPlayer& p) {
             // One second past the current time is the earliest end that still counts; an end
             // equal to now is already over.
             p.advertise_info.energy_buff_end_time = static_cast<int32_t>(kStart) + 1;
             p.advertise_info.energy_buff_level = 2;
         },
         3, 0, 6000},
        {"halo 1 level 3 is a health rate", [](PlyPlayer& p) { p.halo_property_level_1 = 3; }, 3, 0, 300},
        {"halo 5 level 3 is flat coin bonus", [](PlyPlayer& p) { p.halo_property_level_5 = 3; }, 8, 300, 0},
        {"super equipment quality 3 scales 1000 to 1400",
         [](PlyPlayer& p) { p.super_equip_array.set(1, PlySuperEquip::Create(1, 1, 3, 1, 8, 1000)); }, 8, 1400, 0},
        {"super equipment wash line of type 0 is empty",
         [](PlyPlayer& p) {
             PlySuperEquip e = PlySuperEquip::Create(1, 1, 1, 1, 8, 10);
             e.wash_property_type_1 = 0;
             e.wash_property_id_1 = 8;
             e.wash_property_value_1 = 99;
             e.wash_property_type_2 = 1;
             e.wash_property_id_2 = 8;
             e.wash_property_value_2 = 5;
             p.super_equip_array.set(1, e);
         },
         8, 15, 0},
        {"a rate without a flat part stays 0",
         [](PlyPlayer& p) { p.super_equip_array.set(1, PlySuperEquip::Create(1, 1, 1, 2, 9, 700)); }, 9, 0, 700},
    };
    for (const Case& c : cases) {
        PlyPlayer p = bare();
        c.setup(p);
        p.recalculate(true);
        // The bare player has no flat health, so the buff's rate of 6000 leaves the value at 0.
        EXPECT_EQ(p.getPropertyValue(c.property), c.flat) << c.what;
        EXPECT_EQ(p.getPropertyValue2(c.property), c.rate) << c.what;
    }
}

TEST_F(PlayerRecord, BattlePointFromAttackAndCriticalHits) {
    auto withAttack = [](int attack, int critical, int criticalDamage) {
        PlyPlayer p = bare();
        // The main line feeds the flat attack, and the two wash lines feed property 5, the
        // critical rate, and property 6, the critical damage, both in ten-thousandths.
        PlySuperEquip e = PlySuperEquip::Create(1, 1, 1, 1, 1, attack);
        e.wash_property_type_1 = 1;
        e.wash_property_id_1 = 5;
        e.wash_property_value_1 = critical;
        e.wash_property_type_2 = 1;
        e.wash_property_id_2 = 6;
        e.wash_property_value_2 = criticalDamage;
        p.super_equip_array.set(1, e);
        p.recalculate(false);
        return p.battle_point;
    };
    // A quarter of the hits is critical and does 100% plus 150%: 750 + 250 * 2.5 = 1375.
    EXPECT_EQ(withAttack(1000, 2500, 15000), 1375);
    EXPECT_EQ(withAttack(123457, 0, 0), 123457);
}

TEST_F(PlayerRecord, SkillsRaiseTheirGroupsBestButNeverLowerIt) {
    PlyPlayer p = PlyPlayer::Create();
    ASSERT_EQ(*p.role_skill_array.find(1), 301001);
    // The entry for group 1 survives the loss of the skill, while the attack rate is derived
    // afresh and drops to 0.
    p.skill_array.clear();
    p.recalculate(false);
    EXPECT_EQ(*p.role_skill_array.find(1), 301001);
    EXPECT_EQ(p.getPropertyValue2(1), 0);
}

TEST_F(PlayerRecord, BulletValueReadsTheRowOfItsLevel) {
    PlyPlayer p;
    // A bullet the player does not own reads the row of level 0. The test takes the expected
    // number from the table itself, with 0 where the row or the parameter is missing.
    const MstBullet* row0 = MasterManager::Instance().getBullet(0);
    const int expected0 = row0 && row0->paramArray.count(11001) ? row0->paramArray.at(11001) : 0;
    EXPECT_EQ(p.getBulletValue(11001), expected0);
    p.bullet_array.set(11001, PlyBullet{11001, 999999});
    EXPECT_EQ(p.getBulletValue(11001), 0);
    EXPECT_EQ(p.getAttackInterval(), 500);
    EXPECT_EQ(p.getArtifactValue(3), 0);
}

TEST_F(PlayerRecord, ItemAndEquipmentTexts) {
    PlyItem item;
    item.count = 7;
    item.LoadFromDB(DBItem{"1003_25"});
    EXPECT_EQ(item, (PlyItem{1003, 25}));
    PlyItem idOnly;
    // The count set beforehand shows which parts a text replaces: "1003_25" brings id and count,
    // "1004" only the id, so here the 7 stays.
    idOnly.count = 7;
    idOnly.LoadFromDB(DBItem{"1004"});
    EXPECT_EQ(idOnly, (PlyItem{1004, 7}));

    // Ids and values above 32 bits and a negative number go through the text, so a field narrowed
    // to int or a lost sign would show.
    PlyEquip piece = PlyEquip::Create(9000000000LL, 2, 3, 4, 5, 6, 0, 1, 8, 9, 8000000000LL, 11, 12, -13, 14, 15, 16,
                                      17, {{101, 5000000000LL}, {102, -3}});
    const DBEquip db = piece.saveToDB();
    EXPECT_EQ(db.s, "9000000000_2_3_4_5_6_0_1_8_9_8000000000_11_12_-13_14_15_16_17");
    EXPECT_EQ(db.a, "101_5000000000_102_-3");
    PlyEquip back;
    back.LoadFromDB(db);
    EXPECT_EQ(back, piece);

    // An odd trailing piece of the advance words is ignored.
    PlyEquip odd;
    odd.LoadFromDB(DBEquip{db.s, "101_5_77"});
    ASSERT_EQ(odd.advance_property_array.size(), 1u);
    EXPECT_EQ(odd.advance_property_array[0], (IdValuePairLong{101, 5}));

    PlyEquip nameless;
    // Neither id has a table row; the name is then empty, and the call must not follow a missing
    // row.
    nameless.first_name_id = 999999;
    nameless.model_id = 999999;
    EXPECT_EQ(nameless.getName(), "");
}

TEST_F(PlayerRecord, BattlePointOfAnAttackBeyondSinglePrecisionStaysExact) {
    // Tables of this test only: one level band whose attack no float can hold.
    MasterManager& mm = MasterManager::Instance();
    // This replaces the tables of the shared MasterManager for the whole process: one level row,
    // and an empty list for any other path.
    mm.InitFrom([](std::string_view path) -> std::optional<std::string> {
        if (path == "Config/MstLevelConfig")
            return std::string(R"([{"id":1,"total_level":0,"level_range":10,"base_exp":1.0,"add_exp":1.0,)"
                               R"("base_health_point":1.0,"add_health_point":0.0,"base_attack_point":1.0e40,)"
                               R"("add_attack_point":0.0,"base_armor_point":1.0,"add_armor_point":0.0}])");
        return std::string("[]");
    });
    PlyPlayer p;
    p.choose_level_id = 1;
    PlySuperEquip e = PlySuperEquip::Create(1, 1, 1, 1, 5, 2500);
    e.wash_property_type_1 = 1;
    e.wash_property_id_1 = 6;
    e.wash_property_value_1 = 15000;
    p.super_equip_array.set(1, e);
    p.recalculate(false);
    // The real tables come back before the first assertion. The fixture loads them once per
    // process, and an ASSERT that fails leaves the test at once, so restoring later could leave
    // the following tests with the one-row table.
    engine::Resources::setRoot(kSourceDir / "resources");
    mm.Init();

    const BigInteger attack = p.getPropertyValue(1);
    ASSERT_GT(attack, BigInteger::pow(10, 39));
    // 75% plain hits and 25% critical hits of 250%: 1.375 times the attack.
    EXPECT_EQ(p.battle_point, attack * BigInteger(1375) / BigInteger(1000));
}

TEST_F(PlayerRecord, EachGrowthSourceFeedsItsProperty) {
    const MasterManager& mm = MasterManager::Instance();
    const MstGodLevel* god = mm.getGodLevel(1);
    const MstRoleProperty* role = mm.getRoleProperty(1);
    const MstHonor* honor = mm.getHonor(801);
    const MstAncientCloth* cloth = mm.getAncientCloth(201001);
    const MstArtifact* artifact = mm.getArtifact(401001);
    const MstAncientWeapon* weapon = mm.getAncientWeapon(1001);
    // The table below reads through these pointers while it is built, so a missing row has to stop
    // the test here.
    ASSERT_TRUE(god && role && honor && cloth && artifact && weapon);
    ASSERT_TRUE(role->valueArray.count(3));

    struct Case {
        const char* what;
        std::function<void(PlyPlayer&)> setup;
        int property;
        BigInteger flat;
        BigInteger rate;
    };
    // Level 1 carries no level step, so level 3 is the base rate plus 2 steps.
    const BigInteger clothRate = cloth->normal_rate + cloth->normal_level_rate * 2;
    // Wearing adds the wear rate, at the same level, on top of the rate for owning the cloth.
    const BigInteger wornRate = clothRate + cloth->wear_rate + cloth->wear_level_rate * 2;
    const Case cases[] = {
        {"god power 1 adds its own column to health", [](PlyPlayer& p) { p.god_level_1 = 1; }, 3, god->add_value_1, 0},
        {"god power 2 adds its own column to attack", [](PlyPlayer& p) { p.god_level_2 = 1; }, 1, god->add_value_2, 0},
        {"role property key 3 is armour", [](PlyPlayer& p) { p.role_property_level_array.set(3, 1); }, 2,
         role->valueArray.at(3), 0},
        {"a claimed honour adds its line",
         [](PlyPlayer& p) { p.honor_array.set(801, PlyHonor::Create(801, 3, 0, 2)); }, honor->property_id,
         honor->property_type == 1 ? BigInteger(honor->property_value) : BigInteger(0),
         honor->property_type == 1 ? BigInteger(0) : BigInteger(honor->property_value)},
        {"an honour not yet claimed adds nothing",
         [](PlyPlayer& p) { p.honor_array.set(801, PlyHonor::Create(801, 3, 0, 1)); }, honor->property_id, 0, 0},
        {"an owned cloth", [](PlyPlayer& p) { p.ancient_cloth_array.set(201001, PlyAncientCloth{201001, 3}); }, 3, 0,
         clothRate},
        {"the worn cloth counts twice",
         [](PlyPlayer& p) {
             p.ancient_cloth_array.set(201001, PlyAncientCloth{201001, 3});
             p.ancient_cloth_wear_id = 201001;
         },
         3, 0, wornRate},
        {"an artifact's growing line follows its level",
         [](PlyPlayer& p) { p.artifact_array.set(401001, PlyArtifact{401001, 4}); }, artifact->property.id, 0,
         artifact->property.value * 4},
        {"an artifact's active line is added once",
         [](PlyPlayer& p) { p.artifact_array.set(401001, PlyArtifact{401001, 4}); }, artifact->active_property.id,
         artifact->active_property.value, 0},
        {"an ancient weapon's first base line",
         [](PlyPlayer& p) { p.ancient_weapon_array.set(1001, PlyAncientWeapon{1001, 0}); },
         weapon->base_property_1.id, 0, weapon->base_property_1.value},
        {"bloodline 4 is flat critical damage, scaled by stars",
         [](PlyPlayer& p) { p.blood_array.set(4, PlyBlood{4, 2, 50}); }, 6, 1500, 0},
        {"a bloodline at level 0 adds nothing", [](PlyPlayer& p) { p.blood_array.set(4, PlyBlood{4, 0, 50}); }, 6, 0,
         0},
    };
    // The cases above place these lines in the flat or the rate column by hand. If the table
    // changed a type, the checks below would fail without saying why, so the types are pinned
    // first.
    ASSERT_EQ(artifact->active_property.type, 1);
    ASSERT_EQ(artifact->property.type, 2);
    ASSERT_EQ(weapon->base_property_1.type, 2);
    for (const Case& c : cases) {
        PlyPlayer p = bare();
        c.setup(p);
        p.recalculate(false);
        EXPECT_EQ(p.getPropertyValue2(c.property), c.rate) << c.what;
        // The value carries the rate already, so it can be compared with the flat part only where
        // the rate is 0.
        if (c.rate == 0) {
            EXPECT_EQ(p.getPropertyValue(c.property), c.flat) << c.what;
        }
    }
}
