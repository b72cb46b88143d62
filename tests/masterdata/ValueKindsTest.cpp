// The five value kinds of the tables, each literal read through a real record.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "masterdata/MasterManager.h"

namespace {

using platform::parseJson;

// Puts the literal into one column of a record whose other columns are valid, so a refusal can
// only come from that literal. The field is returned as text to let one table of cases cover
// number types of different width. A ConfigFieldError from the record's constructor passes through
// to the caller.
std::string readAs(const std::string& kind, const std::string& literal) {
    if (kind == "int") return std::to_string(MstLotteryLevel(parseJson(R"({"id":1,"need_count":)" + literal + "}")).need_count);
    if (kind == "long")
        return std::to_string(MstSkillUpgrade(parseJson(R"({"id":1,"cost_coin":)" + literal +
                                                        R"(,"cost_item":0,"health_point":0,"attack_point":0,"armor_point":0})"))
                                  .cost_coin);
    if (kind == "big") return MstSpiritTalentPoint(parseJson(R"({"id":1,"cost_coin":)" + literal + "}")).cost_coin.toString();
    // Here the neighbouring columns matter too: total_level and level_range are written as
    // integers, the others with a decimal point, each in the form its own kind takes.
    if (kind == "float-big")
        return MstLevel(parseJson(R"({"id":1,"total_level":0,"level_range":10,"base_exp":)" + literal +
                                  R"(,"add_exp":1.0,"base_health_point":1.0,"add_health_point":1.0,"base_attack_point":1.0,)"
                                  R"("add_attack_point":1.0,"base_armor_point":1.0,"add_armor_point":1.0})"))
            .base_exp.toString();
    // Not a ConfigFieldError, so a misspelt kind in the table cannot pass for a refused row.
    throw std::logic_error("unknown kind " + kind);
}

struct KindCase {
    const char* kind;
    const char* literal;
    std::optional<std::string> expected;  // nullopt: the row must be refused
};

const KindCase kCases[] = {
    {"int", "5", "5"},
    {"int", "-2147483648", "-2147483648"},
    {"int", "5.0", std::nullopt},
    {"int", "2147483648", std::nullopt},
    {"int", "\"5\"", std::nullopt},
    {"int", "true", std::nullopt},
    {"int", "null", std::nullopt},
    {"long", "7", "7"},
    {"long", "5000000000", "5000000000"},
    {"long", "3.0", std::nullopt},
    {"long", "\"10\"", std::nullopt},
    {"big", "\"123456789012345678901234567890\"", "123456789012345678901234567890"},
    {"big", "\" -5 \"", "-5"},
    {"big", "\"12a\"", std::nullopt},
    {"big", "\"1 000\"", std::nullopt},
    {"big", "true", "0"},
    {"big", "{}", "0"},
    {"big", "[1]", "0"},
    {"big", "2.75", "2"},
    {"big", "-1.9", "-1"},
    {"big", "9000000000", "9000000000"},
    {"big", "null", std::nullopt},
    {"float-big", "100", "0"},
    {"float-big", "100.0", "100"},
    {"float-big", "1.9", "1"},
    {"float-big", "-1.9", "-1"},
    {"float-big", "1e3", "1000"},
    {"float-big", "\"100\"", "0"},
    {"float-big", "false", "0"},
    {"float-big", "null", std::nullopt},
};

}  // namespace

TEST(ValueKinds, EachLiteralReadsOrFailsByItsKind) {
    for (const KindCase& c : kCases) {
        // Names the kind and the literal in a failure, which would otherwise show only the shared
        // line of the loop.
        SCOPED_TRACE(std::string(c.kind) + " " + c.literal);
        if (c.expected) {
            EXPECT_EQ(readAs(c.kind, c.literal), *c.expected);
        } else {
            EXPECT_THROW(readAs(c.kind, c.literal), ConfigFieldError);
        }
    }
}

TEST(ValueKinds, RolePropertyStoresOnlyFloatColumns) {
    // health_point is the one column written without a decimal point; the checks below turn on
    // that difference.
    std::string row = R"({"id":3,"attack_cost_coin":10.0,"attack_point":5.0,"health_cost_coin":10.0,"health_point":120,)"
                      R"("armor_cost_coin":10.0,"armor_point":120.0,"attack_speed_cost_coin":1.0,"attack_speed":1.0,)"
                      R"("critical_rate_cost_coin":1.0,"critical_rate":1.0,"critical_damage_cost_coin":1.0,)"
                      R"("critical_damage":1.0,"double_skill_cost_coin":1.0,"double_skill":1.0,)"
                      R"("three_skill_cost_coin":1.0,"three_skill":2.5})";
    MstRoleProperty p(parseJson(row));
    // The integer leaves no entry at all, unlike base_exp of MstLevel, which reads as 0. Code that
    // looks up key 2 must expect it to be absent.
    EXPECT_EQ(p.valueArray.count(2), 0u);  // 120 without a decimal point
    ASSERT_EQ(p.valueArray.count(3), 1u);
    EXPECT_EQ(p.valueArray.at(3), BigInteger(120));
    // three_skill is the eighth pair of the row, hence key 8, and its 2.5 is cut to 2.
    EXPECT_EQ(p.valueArray.at(8), BigInteger(2));
    // All eight cost columns carry a decimal point, so none is left out.
    EXPECT_EQ(p.coinArray.size(), 8u);

    // The closing quote in the search text keeps it from matching three_skill_cost_coin. The
    // column is the last one, so cutting there and adding a brace leaves valid JSON. A column that
    // is absent throws, where one written as an integer is merely not stored.
    std::string withoutThreeSkill = row.substr(0, row.find(R"(,"three_skill")")) + "}";
    EXPECT_THROW(MstRoleProperty(parseJson(withoutThreeSkill)), ConfigFieldError);
}

TEST(ValueKinds, NestedShapesReadTheirKeysStrictly) {
    // A property object takes a big param3 (text allowed) and needs all three keys.
    std::string weapon = R"({"id":1,"type":1,"level":1,"name":"w","need_coin":50000,)"
                         R"("base_property_1":{"param1":1,"param2":1,"param3":"15"},)"
                         R"("base_property_2":{"param1":0,"param2":1,"param3":1},)"
                         R"("advance_property_1":{"param1":1,"param2":1,"param3":1},)"
                         R"("advance_property_2":{"param1":1,"param2":1,"param3":1},)"
                         R"("advance_property_3":{"param1":1,"param2":1,"param3":1},)"
                         R"("advance_property_4":{"param1":1,"param2":1,"param3":1}})";
    MstAncientWeapon w(parseJson(weapon));
    EXPECT_EQ(w.need_coin, BigInteger(0));  // float-big written as an integer
    EXPECT_EQ(w.base_property_1.value, BigInteger(15));

    std::string noParam3 = weapon;
    // The 14 characters are ,"param3":"15" in full. Only base_property_1 writes param3 as text, so
    // the search can hit no other property.
    noParam3.replace(noParam3.find(R"(,"param3":"15")"), 14, "");
    try {
        MstAncientWeapon bad(parseJson(noParam3));
        FAIL() << "a property object without param3 loaded";
    } catch (const ConfigFieldError& e) {
        // The key joins the outer column and the inner key with a dot, which tells the seven
        // property objects apart.
        EXPECT_EQ(e.key(), "base_property_1.param3");
    }

    // Goal params are long: a big integer stays whole, a text fails.
    std::string task = R"({"id":1,"task_type":1,"order_id":1,"name":"t","tips":"","finish_type":3,)"
                       R"("reward":[],"param":{"param1":PARAM}})";
    // Works on a copy, so the PARAM placeholder is still in the template for the next call. The
    // search is case-sensitive and passes over "param" and "param1".
    auto taskWith = [&](const std::string& param) {
        std::string t = task;
        t.replace(t.find("PARAM"), 5, param);
        return MstTask(parseJson(t));
    };
    // 8000000000 does not fit in 32 bits, so a narrower read would show here.
    EXPECT_EQ(taskWith("8000000000").param.longParam1, 8000000000LL);
    EXPECT_THROW(taskWith("\"10\""), ConfigFieldError);

    // Shop counts are long: 3.0 fails there.
    std::string shop = R"({"id":1,"order_id":1,"shop_id":1,"buy_limit":0,"cost":{"type":1,"model_id":6000,"count":3.0},)"
                       R"("reward":{"type":1,"model_id":1004,"count":1}})";
    try {
        MstShop bad(parseJson(shop));
        FAIL() << "a shop cost count of 3.0 loaded";
    } catch (const ConfigFieldError& e) {
        // The reward count is a valid 1, so the path must point to the cost.
        EXPECT_EQ(e.key(), "cost.count");
    }

    // An equipment type list element written 3.0 fails, naming its place.
    try {
        MstEquipDrop bad(parseJson(R"({"id":1,"equip_type":[1,3.0],"quality_pool":[]})"));
        FAIL() << "equip_type 3.0 loaded";
    } catch (const ConfigFieldError& e) {
        // The index counts from 0: the first element, 1, is accepted and the second is refused.
        EXPECT_EQ(e.key(), "equip_type[1]");
    }
}
