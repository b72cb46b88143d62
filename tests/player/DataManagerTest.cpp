// The data manager's clock base, switches and record identity.

#include <gtest/gtest.h>

#include "Fixture.h"
#include "app/AppServices.h"
#include "core/CommonUtil.h"
#include "platform/random/Random.h"

namespace {

// Drives the DataManager singleton, directly and through AppServices, against a real store in the
// test's own folder. The fixture has released the singleton, so a test initialises it before use;
// from then on the one player record, the game info and the clock base are shared state that the
// calls change in place. Saves go from that record to the store as text, and the tests read them
// back. To provoke a failing write, a test makes a folder where the database file should be and
// opens the store on it.
class PlayerData : public PlayerFixture {};

}  // namespace

TEST_F(PlayerData, ClockBaseAndFrameSeconds) {
    DataManager& dm = DataManager::Instance();
    dm.Init();
    dm.setServerTime(1800000000);
    // 13 frames of 0.2 s add up to 2.6 s, and the clock reads base + 2: the fraction is cut, not
    // rounded.
    for (int frame = 0; frame < 13; ++frame) dm.addSystemDeltaTime(0.2);
    EXPECT_EQ(CommonUtil::GetCurrentTime(), 1800000002);
    dm.setServerTime(1800000100);
    // A new server time also clears the summed frame seconds; with them kept, the clock would read
    // 1800000102.
    EXPECT_EQ(dm.systemDeltaTime, 0.0);
    EXPECT_EQ(CommonUtil::GetCurrentTime(), 1800000100);
}

TEST_F(PlayerData, SwitchesAreOnOnlyForOne) {
    DataManager& dm = DataManager::Instance();
    dm.Init();
    EXPECT_EQ(dm.platform, 1);
    EXPECT_TRUE(dm.token.empty());
    // 2 is neither off nor on: the switch compares with 1, and a test for non-zero would answer
    // true here.
    dm.gameInfo.is_gm = 2;
    dm.gameInfo.open_ad = 1;
    dm.gameInfo.qq_state_ios = 1;
    dm.gameInfo.qq_url = "https://example.org/group";
    EXPECT_FALSE(dm.isGm());
    EXPECT_TRUE(dm.isOpenAd());
    EXPECT_FALSE(dm.isOpenAdIos());
    EXPECT_FALSE(dm.isQQOpen());
    EXPECT_TRUE(dm.isQQOpenIos());
    EXPECT_EQ(dm.getQQUrl(), "https://example.org/group");
    EXPECT_EQ(&dm.getGameInfo(), &dm.gameInfo);
    EXPECT_EQ(&dm.getAdInfo(), &dm.adInfo);
}

TEST_F(PlayerData, TopOnShareDrawsOneRollFromOneToTenThousand) {
    DataManager& dm = DataManager::Instance();
    dm.Init();
    struct Case {
        int percent;
        int roll;
        bool expected;
    };
    // The result is true when the roll is above the percentage, given in ten-thousandths: 5000
    // against 4999 is true, 5000 against 5000 is false. With rolls from 1 to 10000, a share of 0
    // always gives true and 10000 never does.
    for (const Case& c : {Case{0, 1, true}, Case{10000, 10000, false}, Case{4999, 5000, true}, Case{5000, 5000, false}}) {
        platform::ScriptedRandom random{c.roll};
        platform::ScopedRandom scoped(random);
        dm.gameInfo.tapad_percent = c.percent;
        EXPECT_EQ(dm.isPlayToponAd(), c.expected) << c.percent << " vs " << c.roll;
        ASSERT_EQ(random.draws().size(), 1u);
        EXPECT_EQ(random.draws()[0], (platform::ScriptedRandom::Draw{1, 10000}));
    }
}

TEST_F(PlayerData, NewSaveReplacesThePlayerInPlace) {
    DataManager& dm = DataManager::Instance();
    dm.Init();
    // A reference taken before the reset must stay valid, so the reset has to assign into the
    // record and not build another one.
    PlyPlayer& held = dm.player;
    held.coin = 500;
    held.level = 40;
    dm.createNewSave();
    EXPECT_EQ(&held, &dm.player);
    EXPECT_EQ(held.coin, 0);
    EXPECT_EQ(held.level, 1);
    EXPECT_EQ(held.property_array.size(), 38u);

    held.level = 7;
    const std::string text = dm.getSaveContent();
    dm.createNewSave();
    EXPECT_TRUE(dm.loadFromCloud(text));
    EXPECT_EQ(held.level, 7);
    EXPECT_FALSE(dm.loadFromCloud("garbage"));
    EXPECT_EQ(held.level, 7) << "a failed cloud load leaves the player as it was";
}

TEST_F(PlayerData, GameServicesRunTheStartUpStepAndTheSave) {
    AppServices services;
    ASSERT_TRUE(services.initDataManager());
    DataManager::Instance().player.level = 33;
    EXPECT_TRUE(services.requestSave());
    services.setToken("token-1");
    EXPECT_EQ(DataManager::Instance().token, "token-1");
    EXPECT_EQ(services.platformNumber(), 1);

    // Releasing drops the record in memory, so level 33 can come back only from the store.
    DataManager::Release();
    services.initDataManager();
    EXPECT_EQ(DataManager::Instance().player.level, 33);

    // A write that does not reach the store is told at the next check, so the loop asks for it again.
    std::filesystem::create_directories(dir_ / "gone.db");
    platform::Store::openInstance(dir_ / "gone.db");
    EXPECT_TRUE(services.requestSave()) << "handed over";
    // The hand-over succeeds even though the store cannot write; the failure exists only once the
    // waiting write has been tried.
    services.waitForSaves();
    EXPECT_TRUE(services.takeSaveFailure());
    EXPECT_FALSE(services.takeSaveFailure()) << "told once";
}

TEST_F(PlayerData, NewSaveKeepsTheReplacedPlayersTextFirst) {
    DataManager& dm = DataManager::Instance();
    dm.Init();
    dm.player.level = 40;
    dm.player.coin = 500;
    const std::string before = dm.getSaveContent();
    platform::LogCapture log;
    dm.createNewSave();
    EXPECT_EQ(dm.player.level, 1);
    const std::string key = saveKey() + ".replaced.20260101T000000Z";
    EXPECT_EQ(platform::Store::instance().load(key).value, before);
    EXPECT_TRUE(log.contains("\"" + key + "\""));

    // Later saves leave it alone; a second reset in the same second gets a key of its own.
    ASSERT_TRUE(dm.save());
    const std::string fresh = dm.getSaveContent();
    // The fixed clock has not moved, so this reset would build the same key; the suffix .2 keeps
    // the first text from being overwritten.
    dm.createNewSave();
    EXPECT_EQ(platform::Store::instance().load(key).value, before);
    EXPECT_EQ(platform::Store::instance().load(key + ".2").value, fresh);

    // When the text cannot be kept, the reset is refused and the player stays.
    std::filesystem::create_directories(dir_ / "gone.db");
    platform::Store::openInstance(dir_ / "gone.db");
    dm.player.level = 7;
    dm.createNewSave();
    EXPECT_EQ(dm.player.level, 7);
    EXPECT_TRUE(log.contains("createNewSave refused"));
}
