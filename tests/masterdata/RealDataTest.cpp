// The game's own tables load in full and hold the rows the rules depend on.

#include <gtest/gtest.h>

#include <filesystem>

#include "masterdata/MasterManager.h"
#include "platform/engine/Resources.h"

namespace {

// The directory above Config: table paths carry their own "Config/" part, so "Config/MstMapConfig"
// resolves to resources/Config/MstMapConfig.json.
const std::filesystem::path kResources = std::filesystem::path(VORNAKEL_SOURCE_DIR) / "resources";

// Checks the files only, not their content. One absent table is enough to turn the whole test into
// a skip instead of a failure.
bool allTablesPresent() {
    for (const std::string& path : MasterManager::tablePaths())
        if (!std::filesystem::exists(kResources / (path + ".json"))) return false;
    return true;
}

}  // namespace

TEST(RealData, LoadsInFullWithTheFixedRows) {
    if (!allTablesPresent()) {
        GTEST_SKIP() << "resources/Config is not complete yet";
    }
    engine::Resources::setRoot(kResources);
    MasterManager& mm = MasterManager::Instance();
    ASSERT_NO_THROW(mm.Init());

    for (int id : {6000, 6001, 6003}) {
        const MstItem* item = mm.getItem(id);
        // An ASSERT, because the next line dereferences the row; a null item ends the test here.
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->type, ItemType::value) << id;
    }
    ASSERT_NE(mm.getSkill(301001), nullptr);
    EXPECT_EQ(mm.getSkill(301001)->group, 1);
    EXPECT_NE(mm.getChallenge(40011), nullptr);
    EXPECT_NE(mm.getParam(), nullptr);
    EXPECT_NE(mm.getLevel(1), nullptr);
    EXPECT_NE(mm.getMap(1), nullptr);
    EXPECT_NE(mm.getEquipLevel(1), nullptr);
    EXPECT_NE(mm.GetUIConfig("UILobby"), nullptr);
    // 4 groups of 10 floors with 3 positions each: 120 lookups, and a gap is reported as, for
    // example, 2/7/3.
    for (int group = 1; group <= 4; ++group)
        for (int floor = 1; floor <= 10; ++floor)
            for (int pos = 1; pos <= 3; ++pos)
                EXPECT_NE(mm.getTalentByGroup(group, floor, pos), nullptr) << group << "/" << floor << "/" << pos;
    for (int quality = 1; quality <= 5; ++quality) EXPECT_NE(mm.getRandomEquipFirstName(quality), 0) << quality;
    EXPECT_FALSE(mm.getLotteryArrayByGroup(1, 1).empty());
    EXPECT_FALSE(mm.getShopArrayByType(1).empty());
    EXPECT_FALSE(mm.getTaskArrayByTaskType(1).empty());

    // Level bands follow one another without gap or overlap.
    const MstLevel* previous = nullptr;
    // Relies on the bands coming in ascending order. A band with total_level 0 and level_range 10
    // must be followed by one with total_level 10; 9 would overlap and 11 would leave a gap. The
    // first band has nothing to compare with.
    for (const auto& [id, band] : mm.getLevelArray()) {
        if (previous) {
            EXPECT_EQ(band.total_level, previous->total_level + previous->level_range) << id;
        }
        EXPECT_GT(band.base_exp, BigInteger(0)) << id;  // an integer literal would have read as 0
        // Points at the element inside the container, which works because band is bound by
        // reference; bound by value, it would dangle on the next pass.
        previous = &band;
    }
    MasterManager::Release();
}
