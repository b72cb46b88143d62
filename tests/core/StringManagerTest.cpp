/*
 * Checks the texts that StringManager builds: signed property values, names looked up by number,
 * and level titles. Values and titles run from tables of cases, and the input is printed when one
 * fails. Level titles also need a table of names, which the fixture supplies through its recording
 * services; one test leaves the fixture out to show what remains of a title without it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/StringManager.h"
#include "masterdata/ConfigRecords.h"
#include "tests/support/Recorders.h"

namespace {

struct ValueCase {
    int type;
    int id;
    const char* value;
    const char* expected;
};

TEST(StringManagerTest, PropertyValueTexts) {
    // The id picks the format, and for some ids the type does too: with id 3, 123456 is an amount
    // for type 1 and a rate for type 2. Rates are in hundredths of a percent, so 250 gives 2.50%.
    // 10025 is 10.025K, and the half rounds up to 10.03K. Ids 0, -4 and 39 have no property name,
    // yet still give a rate text.
    const std::vector<ValueCase> cases = {
        {1, 3, "123456", "+123.46K"},    // flat health through the amount text
        {2, 3, "123456", "+1234.56%"},   // a health rate
        {0, 2, "10025", "+10.03K"},
        {1, 1, "5000", "+5000"},
        {1, 38, "250", "+2.50%"},        // the last id is a rate, not a count
        {1, 21, "3", "+3"},
        {2, 20, "3", "+3"},              // counts ignore the type
        {1, 37, "123456789", "+123456789"},
        {1, 19, "1500", "-1.500秒"},     // cool-downs in milliseconds
        {1, 36, "1", "-0.001秒"},
        {1, 23, "2345", "-2.345秒"},
        {1, 17, "100", "+1.00%"},
        {1, 0, "250", "+2.50%"},
        {1, -4, "250", "+2.50%"},
        {1, 39, "5", "+0.05%"},
    };
    for (const ValueCase& c : cases) {
        const Property property(c.type, c.id, BigInteger::parse(c.value));
        EXPECT_EQ(StringManager::GetPropertyValueStr(property), c.expected) << c.id << "/" << c.type;
    }
}

TEST(StringManagerTest, NameLookupsAndTheirRanges) {
    // The two quality scales are one step apart: 超神 is 7 here but 6 for super equipment, where 7
    // is already past the end and gives an empty text.
    EXPECT_EQ(StringManager::GetEquipQualityString(6), "神话");
    EXPECT_EQ(StringManager::GetEquipQualityString(7), "超神");
    EXPECT_EQ(StringManager::GetSuperEquipQualityString(6), "超神");
    EXPECT_EQ(StringManager::GetSuperEquipQualityString(7), "");
    EXPECT_EQ(StringManager::GetSuperEquipQualityColorString(1), "#FF4000");
    EXPECT_EQ(StringManager::GetSuperEquipQualityColorString(6), "#FF4000");
    EXPECT_EQ(StringManager::GetSuperEquipQualityColorString(0), "");
    EXPECT_EQ(StringManager::GetHaloString(7), "终伤光环");
    EXPECT_EQ(StringManager::GetHaloString(8), "");
    EXPECT_EQ(StringManager::GetChallengeLevelString(6), "创世");
    EXPECT_EQ(StringManager::GetJobString(3), "石头人");
    EXPECT_EQ(StringManager::GetHeroNameString(1), "玛斯1号");
    EXPECT_EQ(StringManager::GetNationString(4), "橙衣军团");
    EXPECT_EQ(StringManager::GetNationSubString(0), "");
    EXPECT_EQ(StringManager::GetPropertyString(1), "攻击");
    EXPECT_EQ(StringManager::GetPropertyString(38), "普攻增伤");
    EXPECT_EQ(StringManager::GetPropertyString(0), "");
    EXPECT_EQ(StringManager::GetPropertyString(39), "");
}

class LevelNameTest : public ::testing::Test {
protected:
    RecordingServices services;
    void SetUp() override {
        // Titles use name ids 1 to 100, one for every ten levels within a band of 1000.
        for (int32_t id = 1; id <= 100; ++id) services.levelNames[id] = "R" + std::to_string(id);
    }
};

TEST_F(LevelNameTest, TitleFromBandRowAndStep) {
    // For 1234 the thousands pick the prefix 星, the remaining 234 gives name id 234 / 10 + 1 = 24,
    // and the step is 234 % 10 + 1 = 5, so R24 and 5 read as R245. Levels 5500, 6999 and 13000
    // have no prefix.
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "R11层"},         {9, "R110层"},         {999, "R10010层"},     {1234, "星·R245层"},
        {2000, "月·R11层"},   {3999, "日·R10010层"}, {4500, "魔·R511层"},   {5500, "R511层"},
        {6999, "R10010层"},   {7000, "神·R11层"},    {8001, "灭·R12层"},    {9010, "雷·R21层"},
        {10000, "虚·R11层"},  {11000, "禁·R11层"},   {12999, "道·R10010层"}, {13000, "R11层"},
    };
    for (const auto& [level, expected] : cases) EXPECT_EQ(StringManager::getLevelName(level), expected) << level;
}

TEST(StringManagerLevelNameTest, WithoutTheTableTheNamePieceIsEmpty) {
    // Prefix and step come from the level number alone, so only the looked-up name drops out.
    EXPECT_EQ(StringManager::getLevelName(1234), "星·5层");
}

}  // namespace
